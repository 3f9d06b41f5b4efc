# SPDX-License-Identifier: MIT
# zorplet_windows_imports_only(target): after each link, the program's import table must name only DLLs that come
# with Windows itself (cmake/check_windows_imports.cmake); a DLL of MinGW's runtime or of a library fails the build.
function(zorplet_windows_imports_only target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DPROGRAM=$<TARGET_FILE:${target}>
            -P ${CMAKE_SOURCE_DIR}/cmake/check_windows_imports.cmake
    VERBATIM)
endfunction()
