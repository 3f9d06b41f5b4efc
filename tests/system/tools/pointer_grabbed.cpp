// SPDX-License-Identifier: MIT
// Tells whether another client holds an active grab of the pointer on $DISPLAY, by trying one: exits with 0 (and
// prints "grabbed") when the server answers AlreadyGrabbed or GrabFrozen, 1 when the pointer was free (the trial
// grab is let go at once), 2 when the display cannot be reached.
//
// usage: zs_pointer_grabbed

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

int main()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "zs_pointer_grabbed: cannot open the display\n");
        xcb_disconnect(connection);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto cookie = xcb_grab_pointer(connection, 0, root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                                         XCB_NONE, XCB_CURRENT_TIME);
    xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(connection, cookie, nullptr);
    const int status = reply ? reply->status : -1;
    std::free(reply);
    if (status == XCB_GRAB_STATUS_SUCCESS) {
        xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
    xcb_disconnect(connection);
    if (status == XCB_GRAB_STATUS_ALREADY_GRABBED || status == XCB_GRAB_STATUS_FROZEN) {
        std::printf("grabbed\n");
        return 0;
    }
    if (status != XCB_GRAB_STATUS_SUCCESS) {
        std::fprintf(stderr, "zs_pointer_grabbed: the trial grab failed (%d)\n", status);
        return 2;
    }
    return 1;
}
