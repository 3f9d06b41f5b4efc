# SPDX-License-Identifier: MIT
# Run by cpack once it has installed a package's tree into CPACK_TEMPORARY_DIRECTORY, before it packs it.
#
# CPack stamps the members of its archives (the zip, the .deb and its tars) with SOURCE_DATE_EPOCH where that is
# set, and the clock's time where not: it is set here to the source's time unless the caller set it. The installer
# keeps each file's own time, which the tree's files and folders take here too; the folders, made as the umask let
# them, become 0755 like an installed tree's.
#
# The uninstaller's list of what to remove, which CPack writes in the order the file system lists the tree, comes
# in the order of the files' names instead, the folders deepest first.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_ZORPLET_SOURCE_DATE_EPOCH})
endif()

file(GLOB_RECURSE files RELATIVE ${CPACK_TEMPORARY_DIRECTORY} ${CPACK_TEMPORARY_DIRECTORY}/*)
file(GLOB_RECURSE entries RELATIVE ${CPACK_TEMPORARY_DIRECTORY} LIST_DIRECTORIES true ${CPACK_TEMPORARY_DIRECTORY}/*)
set(folders ${entries})
list(REMOVE_ITEM folders ${files})

list(TRANSFORM folders PREPEND ${CPACK_TEMPORARY_DIRECTORY}/ OUTPUT_VARIABLE folder_paths)
if(folder_paths)
  file(CHMOD ${folder_paths} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
endif()
list(TRANSFORM entries PREPEND ${CPACK_TEMPORARY_DIRECTORY}/ OUTPUT_VARIABLE entry_paths)
execute_process(COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} ${entry_paths}
  ${CPACK_TEMPORARY_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)

set(CPACK_NSIS_DELETE_FILES "")
foreach(file IN LISTS files)
  string(REPLACE "/" "\\" file "${file}")
  string(APPEND CPACK_NSIS_DELETE_FILES "  Delete \"$INSTDIR\\${file}\"\n")
endforeach()
set(CPACK_NSIS_DELETE_DIRECTORIES "")
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" folder "${folder}")
  string(APPEND CPACK_NSIS_DELETE_DIRECTORIES "  RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()

# The installer also keeps the time of the page options file that CPack writes beside its script just before it
# runs makensis, the clock's time. CPack leaves a file that already holds the same text as it is, so the same
# text, from CPack's own template, is written here first with the source's time. The pictures of its pages go in as
# files of their own too, with the time they were drawn.
if(CPACK_GENERATOR MATCHES "NSIS")
  set(options ${CPACK_TOPLEVEL_DIRECTORY}/NSIS.InstallOptions.ini)
  configure_file(${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.InstallOptions.ini.in ${options} @ONLY)
  set(pictures "")
  foreach(picture IN ITEMS CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP
      CPACK_NSIS_MUI_HEADERIMAGE)
    if(${picture})
      list(APPEND pictures ${${picture}})
    endif()
  endforeach()
  execute_process(COMMAND touch --date=@$ENV{SOURCE_DATE_EPOCH} ${options} ${pictures} COMMAND_ERROR_IS_FATAL ANY)
endif()
