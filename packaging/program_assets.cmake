# SPDX-License-Identifier: MIT
# Run at install time: the asset folders, file for file, as the list that the generator wrote at build time
# names them (ZORPLET_PROGRAM_ASSET_LIST, paths below ZORPLET_PROGRAM_DIR), into ZORPLET_PRIVATE_DIR.
file(STRINGS ${ZORPLET_PROGRAM_ASSET_LIST} assets)
cmake_path(ABSOLUTE_PATH ZORPLET_PRIVATE_DIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE destination)
foreach(asset IN LISTS assets)
  cmake_path(GET asset PARENT_PATH folder)
  file(INSTALL ${ZORPLET_PROGRAM_DIR}/${asset} DESTINATION ${destination}/${folder}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
