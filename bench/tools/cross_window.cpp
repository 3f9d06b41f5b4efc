// SPDX-License-Identifier: MIT
// Moves a small window of its own by steps across another window, so that each step exposes a strip of that
// window: three passes from left to right, over the top, the middle and the bottom of it, the same path relative
// to any window. The small window is override-redirect, so that no window manager frames or restacks it, and is
// raised at every step, also above windows kept on top. Each step waits until the server has done it, then a
// little while for the window below to repaint.
//
// usage: cross_window WINDOW_ID STEPS

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

constexpr int side = 40;
constexpr int passes = 3;

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: cross_window WINDOW_ID STEPS\n");
        return 2;
    }
    const auto target = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    const int steps = std::atoi(argv[2]);
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cross_window: no display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t& screen = *screens.data;

    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, target), nullptr), &std::free);
    const ReplyPtr<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, target, screen.root, 0, 0),
                                        nullptr),
        &std::free);
    if (!geometry || !origin || steps < passes) {
        std::fprintf(stderr, "cross_window: no window %s, or fewer steps than %d\n", argv[1], passes);
        return 1;
    }

    const xcb_window_t mover = xcb_generate_id(connection);
    const uint32_t values[] = {screen.black_pixel, 1};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, mover, screen.root, origin->dst_x - side, origin->dst_y, side,
                      side, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(connection, mover);
    xcb_flush(connection);

    const int perPass = steps / passes;
    const int width = geometry->width;
    const int height = geometry->height;
    for (int step = 0; step < perPass * passes; ++step) {
        const int pass = step / perPass;
        const int along = step % perPass;
        const int x = origin->dst_x - side + (width + side) * along / (perPass - 1);
        const int y = origin->dst_y + (height - side) * (2 * pass + 1) / (2 * passes);
        const uint32_t place[] = {uint32_t(x), uint32_t(y), XCB_STACK_MODE_ABOVE};
        xcb_configure_window(connection, mover,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_STACK_MODE, place);
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    xcb_destroy_window(connection, mover);
    xcb_disconnect(connection);
    return 0;
}
