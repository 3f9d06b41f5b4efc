# SPDX-License-Identifier: MIT
# The same source gives the same bytes, whenever and wherever it is built.
#
# ZORPLET_SOURCE_DATE_EPOCH is the time that every time stamp the build writes takes (archive members, the man page's
# date, the installed files' times in the installer): SOURCE_DATE_EPOCH where it is set (the reproducible-builds.org
# convention), else the time of the last commit of the source's git checkout, else, without git, the time of the
# release in the change log (as dpkg takes it from a Debian change log). Never the build's clock.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ZORPLET_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE ZORPLET_SOURCE_DATE_EPOCH
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
    if(status EQUAL 0)
      # A new commit or checkout configures again, for the time of the commit now built.
      execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
      foreach(moved IN ITEMS HEAD logs/HEAD)
        if(EXISTS ${git_dir}/${moved})
          set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/${moved})
        endif()
      endforeach()
    else()
      unset(ZORPLET_SOURCE_DATE_EPOCH)
    endif()
  endif()
  if(NOT DEFINED ZORPLET_SOURCE_DATE_EPOCH)
    file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog.in release REGEX "^ -- " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*  " "" release "${release}")
    execute_process(COMMAND date -u -d "${release}" +%s OUTPUT_VARIABLE ZORPLET_SOURCE_DATE_EPOCH
      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endif()
endif()
if(NOT ZORPLET_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH must be a number of seconds since 1970, not '${ZORPLET_SOURCE_DATE_EPOCH}'")
endif()

# zorplet_source_date(FORMAT variable): ZORPLET_SOURCE_DATE_EPOCH in UTC as string(TIMESTAMP) formats it.
function(zorplet_source_date format variable)
  set(clock "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${ZORPLET_SOURCE_DATE_EPOCH})
  string(TIMESTAMP date "${format}" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${clock}")
  set(${variable} ${date} PARENT_SCOPE)
endfunction()

# No output names the folders of the source or of the build: __FILE__ and the debug information of a Release build
# name the source files by their paths in the source tree, the generated ones below "build", and the linker's build
# id, a hash of the program, follows.
add_compile_options("$<$<CONFIG:Release>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=>"
  "$<$<CONFIG:Release>:-ffile-prefix-map=${CMAKE_BINARY_DIR}/=build/>")
