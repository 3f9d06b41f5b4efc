# SPDX-License-Identifier: MIT
# Every package that cpack makes of this build is the same bytes from the same source: its time stamps are the
# source's time (ZORPLET_SOURCE_DATE_EPOCH, cmake/Reproducible.cmake), its members come in a fixed order with fixed
# owners and modes, whatever the folders, file system, umask, time zone or clock of the build. Included before
# include(CPack).
set(CPACK_ZORPLET_SOURCE_DATE_EPOCH ${ZORPLET_SOURCE_DATE_EPOCH})
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/reproducible_staging.cmake)
list(APPEND CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/reproducible_archives.cmake)
