# SPDX-License-Identifier: MIT
# The device speaks only our platform layer: checks that its code (core/, about/, face/, shell/, check/, main.cpp,
# CommandLine.*) and the layer's interface and shared logic (platform/*.h, platform/*.cpp) include nothing of a
# backend or its libraries and name no Qt type, and that the build compiles the device's library and the checker
# with no Qt include folder. cmake -DSOURCE_DIR=... -DBINARY_DIR=... -P check_layers.cmake
set(problems "")

file(GLOB device_files RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/core/* ${SOURCE_DIR}/about/* ${SOURCE_DIR}/face/* ${SOURCE_DIR}/shell/* ${SOURCE_DIR}/check/*
  ${SOURCE_DIR}/main.cpp ${SOURCE_DIR}/CommandLine.* ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp)
list(FILTER device_files INCLUDE REGEX "\\.(h|cpp)$")
set(forbidden_include "#[ \t]*include[ \t]*[<\"](Q|X11/|xcb/|dbus/|pulse/|sndfile|gif_lib|platform/qt/|platform/win32/)")
set(q_name "(^|[^A-Za-z0-9_])(Q[A-Z][A-Za-z0-9]*|Qt::|Q_[A-Z]+)")
foreach(file IN LISTS device_files)
  file(STRINGS ${SOURCE_DIR}/${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "${forbidden_include}")
      list(APPEND problems "${file}:${number}: includes a backend's header: ${line}")
    elseif(line MATCHES "${q_name}")
      list(APPEND problems "${file}:${number}: names ${CMAKE_MATCH_2}")
    endif()
  endforeach()
endforeach()

# Every source compiled for the device's library, the checker or the program itself, with its command line.
file(READ ${BINARY_DIR}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(checked 0)
foreach(index RANGE ${last})
  string(JSON source GET "${commands}" ${index} file)
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${source})
  string(JSON command GET "${commands}" ${index} command)
  if(NOT command MATCHES " -o CMakeFiles/(zorplet_device|zorplet_check|zorplet_command_line|zorplet_platform_shared|zorplet2)\\.dir/")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  if(command MATCHES "[^ ]*[Qq][Tt]6[^ ]*")
    list(APPEND problems "${relative}: compiled with ${CMAKE_MATCH_0}")
  endif()
endforeach()
if(checked EQUAL 0)
  list(APPEND problems "compile_commands.json holds no source of the device")
endif()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "The device reaches past the platform layer's interface:\n${text}")
endif()
message(STATUS "${checked} sources compiled without Qt; the device and the interface include nothing of a backend")
