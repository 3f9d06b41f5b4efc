// SPDX-License-Identifier: MIT
// Prints the window that owns an X selection (for example _NET_SYSTEM_TRAY_S0) on $DISPLAY, in hex.
// Exits with 1 when nobody owns it, 2 when the display cannot be reached.
//
// usage: zs_selection_owner SELECTION

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zs_selection_owner SELECTION\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "zs_selection_owner: cannot open the display\n");
        xcb_disconnect(connection);
        return 2;
    }
    const auto atomCookie = xcb_intern_atom(connection, 0, std::strlen(argv[1]), argv[1]);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection, atomCookie, nullptr);
    xcb_window_t owner = XCB_NONE;
    if (atom) {
        const auto ownerCookie = xcb_get_selection_owner(connection, atom->atom);
        if (xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(connection, ownerCookie, nullptr)) {
            owner = reply->owner;
            std::free(reply);
        }
        std::free(atom);
    }
    xcb_disconnect(connection);
    if (owner == XCB_NONE)
        return 1;
    std::printf("0x%x\n", owner);
    return 0;
}
