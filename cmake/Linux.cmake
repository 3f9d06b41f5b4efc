# SPDX-License-Identifier: MIT
# The Linux build's libraries (Qt 6, giflib, libsndfile, libpulse, xcb), its sanitizer build and its asset generator.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets DBus Test)
find_package(GIF REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(PULSE REQUIRED IMPORTED_TARGET libpulse)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
pkg_check_modules(XCB_SHAPE REQUIRED IMPORTED_TARGET xcb-shape)

# The build in which the tests run under AddressSanitizer, leaks included, and UndefinedBehaviorSanitizer.
option(ZORPLET_SANITIZED "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ZORPLET_SANITIZED)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${sanitizers})
  add_link_options(${sanitizers})
  add_library(zorplet_leak_suppressions OBJECT tests/sanitizer/LeakSuppressions.cpp)
  link_libraries(zorplet_leak_suppressions)
endif()

add_subdirectory(assets)
