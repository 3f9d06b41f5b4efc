# SPDX-License-Identifier: MIT
# The Windows build: the seven asset folders beside the program and the stored images, drawn by the generator.
# Nothing here needs Qt, giflib, libpulse or xcb for Windows.

# The generator runs on the build machine, so it is built for it as a project of its own (assets/host) with the
# build machine's compiler; its build runs it. It is built again at each build of this one, which rebuilds and
# reruns only what changed.
include(ExternalProject)
ExternalProject_Add(zorplet_asset_files
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/assets/host
  PREFIX ${CMAKE_BINARY_DIR}/host
  BINARY_DIR ${CMAKE_BINARY_DIR}/host/build
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DZORPLET_PROGRAM_DIR=${ZORPLET_PROGRAM_DIR}
             -DZORPLET_STORED_DIR=${ZORPLET_STORED_DIR}
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${ZORPLET_STORED_IMAGES}
  INSTALL_COMMAND "")

# Every program and DLL the build links carries no time of its own in its PE header (GNU ld writes the clock's
# time there by default), so that the same source links to the same bytes.
add_link_options(-Wl,--no-insert-timestamp)
