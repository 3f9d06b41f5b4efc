# SPDX-License-Identifier: MIT
# The Windows program zorplet2.exe: a windowed program whose entry takes the command line in UTF-16
# (platform/win32/app/Entry.cpp calls main.cpp's main under another name); and its console twin zorplet2.com, which a
# command prompt runs for "zorplet2": it answers the command line itself and starts zorplet2.exe for the device
# (platform/win32/app/ConsoleEntry.cpp). Both with the device's icon, the manifest (common controls 6, the supported
# Windows versions, per-monitor DPI awareness) and the version record, and with the C++ runtime linked in, so that
# they import only Windows' own DLLs. And the baseline tray program and the tools of the Wine tests.
include(packaging/identity.cmake)
set(ZORPLET_VERSION_QUAD ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
set(ZORPLET_VERSION_COMMAS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)
set(ZORPLET_MANIFEST ${CMAKE_BINARY_DIR}/zorplet2.exe.manifest)
configure_file(platform/win32/resources/zorplet2.exe.manifest ${ZORPLET_MANIFEST} @ONLY)
# Both program files carry the icon, the manifest and the version record, each under its own file name.
set(ZORPLET_CONSOLE_SUFFIX .com)
foreach(ZORPLET_RESOURCE_FILE zorplet2.exe zorplet2${ZORPLET_CONSOLE_SUFFIX})
  configure_file(platform/win32/resources/zorplet2.rc.in ${CMAKE_BINARY_DIR}/${ZORPLET_RESOURCE_FILE}.rc @ONLY)
  set_source_files_properties(${CMAKE_BINARY_DIR}/${ZORPLET_RESOURCE_FILE}.rc PROPERTIES
    OBJECT_DEPENDS "${ZORPLET_DESIGN_ICON};${ZORPLET_MANIFEST}")
endforeach()

target_sources(zorplet2 PRIVATE platform/win32/app/Entry.cpp ${CMAKE_BINARY_DIR}/zorplet2.exe.rc)
set_source_files_properties(main.cpp PROPERTIES COMPILE_DEFINITIONS main=ZorpletMain)
set_target_properties(zorplet2 PROPERTIES WIN32_EXECUTABLE ON)
target_compile_definitions(zorplet2 PRIVATE UNICODE _UNICODE NOMINMAX)
target_link_options(zorplet2 PRIVATE -municode)
add_dependencies(zorplet2 zorplet_asset_files)

add_executable(zorplet2_console platform/win32/app/ConsoleEntry.cpp
  ${CMAKE_BINARY_DIR}/zorplet2${ZORPLET_CONSOLE_SUFFIX}.rc)
target_link_libraries(zorplet2_console PRIVATE zorplet_command_line)
set_target_properties(zorplet2_console PROPERTIES OUTPUT_NAME zorplet2 SUFFIX ${ZORPLET_CONSOLE_SUFFIX})
target_compile_definitions(zorplet2_console PRIVATE UNICODE _UNICODE NOMINMAX
  ZORPLET_PROGRAM_NAME="$<TARGET_FILE_BASE_NAME:zorplet2>" ZORPLET_PROGRAM_FILE="$<TARGET_FILE_NAME:zorplet2>")
target_link_options(zorplet2_console PRIVATE -municode -mconsole)
add_dependencies(zorplet2_console zorplet2)

include(cmake/WindowsImports.cmake)
zorplet_windows_imports_only(zorplet2)
zorplet_windows_imports_only(zorplet2_console)
add_subdirectory(bench/minimal_win32_tray)
add_subdirectory(tests/system/tools_win32)

# Its zip and installer (cpack -G ZIP, cpack -G NSIS).
add_subdirectory(packaging/windows)
