# SPDX-License-Identifier: MIT
# A call of the layer keeps its journal line and its messages to the user once, in the shared sources
# (platform/*.cpp): checks that no text of a journal entry, a fatal end or a line on standard error stands in both
# backends, each of which only carries the call out. The picture and cursor readers of platform/*/picture/ are left
# out while each backend keeps readers of its own. cmake -DSOURCE_DIR=... -P check_one_home.cmake
cmake_minimum_required(VERSION 3.25)

# The string literals of the lines of a backend's sources that write a journal entry or a message.
function(said_texts backend out)
  file(GLOB_RECURSE files ${SOURCE_DIR}/platform/${backend}/*.cpp ${SOURCE_DIR}/platform/${backend}/*.h)
  list(FILTER files EXCLUDE REGEX "/picture/")
  set(said "")
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "Journal::write|Fatal\\(|WriteStandard|stderr|perror|MessageBox")
    foreach(line IN LISTS lines)
      string(REGEX MATCHALL "\"([^\"\\\\]|\\\\.)+\"" literals "${line}")
      list(APPEND said ${literals})
    endforeach()
  endforeach()
  list(FILTER said INCLUDE REGEX "[A-Za-z]")
  list(REMOVE_DUPLICATES said)
  set(${out} "${said}" PARENT_SCOPE)
endfunction()

said_texts(qt qt_texts)
said_texts(win32 win32_texts)
if(NOT qt_texts OR NOT win32_texts)
  message(FATAL_ERROR "No journal entry or message found in a backend: the check reads the wrong sources")
endif()
set(both "")
foreach(text IN LISTS qt_texts)
  if(text IN_LIST win32_texts)
    list(APPEND both "${text}")
  endif()
endforeach()
if(both)
  list(JOIN both "\n" list)
  message(FATAL_ERROR "Written by both backends, where the shared call should write it once:\n${list}")
endif()
list(LENGTH qt_texts qt_count)
list(LENGTH win32_texts win32_count)
message(STATUS "${qt_count} texts of the Linux backend and ${win32_count} of the Windows backend, none in both")
