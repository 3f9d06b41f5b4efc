# SPDX-License-Identifier: MIT
# Run after the other install rules: makes every folder that holds an installed file 0755, up to the
# installation's top (the prefix, or below DESTDIR all of them), since the folders that an install makes
# get their default permissions only as far as the installer's umask lets them.
if("$ENV{DESTDIR}" STREQUAL "")
  cmake_path(GET CMAKE_INSTALL_PREFIX PARENT_PATH top)
else()
  set(top /)
endif()
set(folders)
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  cmake_path(GET file PARENT_PATH folder)
  cmake_path(IS_PREFIX top "${folder}" NORMALIZE below_top)
  while(below_top AND NOT folder STREQUAL top)
    list(APPEND folders "$ENV{DESTDIR}${folder}")
    cmake_path(GET folder PARENT_PATH folder)
    cmake_path(IS_PREFIX top "${folder}" NORMALIZE below_top)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)
if(folders)
  file(CHMOD ${folders} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
endif()
