// SPDX-License-Identifier: MIT
// Presses and releases the Down key through the XTEST extension, once for each line it reads, and prints for each
// the wall clock in milliseconds at which the press went to the X server, once the server has taken both. One
// connection for all presses: the time is that of the press itself, without a process start before it.
//
// usage: press_keys

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

constexpr xcb_keysym_t downKey = 0xff54;

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

double wallMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

// The first key code that the keyboard's mapping gives the key symbol, or 0.
xcb_keycode_t keyCodeOf(xcb_connection_t* connection, xcb_keysym_t symbol)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const ReplyPtr<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, std::uint8_t(count)), nullptr),
        &std::free);
    if (!mapping || mapping->keysyms_per_keycode == 0)
        return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int length = xcb_get_keyboard_mapping_keysyms_length(mapping.get());
    for (int i = 0; i < length; ++i)
        if (symbols[i] == symbol)
            return xcb_keycode_t(setup->min_keycode + i / mapping->keysyms_per_keycode);
    return 0;
}

} // namespace

int main()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "press_keys: no X display\n");
        return 1;
    }
    const ReplyPtr<xcb_test_get_version_reply_t> version(
        xcb_test_get_version_reply(connection, xcb_test_get_version(connection, 2, 2), nullptr), &std::free);
    const xcb_keycode_t down = keyCodeOf(connection, downKey);
    if (!version || down == 0) {
        std::fprintf(stderr, "press_keys: no XTEST extension, or no Down key\n");
        return 1;
    }
    for (std::string line; std::getline(std::cin, line);) {
        const double pressed = wallMs();
        xcb_test_fake_input(connection, XCB_KEY_PRESS, down, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(connection);
        xcb_test_fake_input(connection, XCB_KEY_RELEASE, down, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        std::printf("%.3f\n", pressed);
        std::fflush(stdout);
    }
    xcb_disconnect(connection);
    return 0;
}
