// SPDX-License-Identifier: MIT
// Moves and presses the compositor's own pointer on $WAYLAND_DISPLAY, as a mouse would, through wlroots' virtual
// pointer protocol (sway): X11's XTEST input moves only XWayland's pointer, and the drags that the compositor carries
// out follow its own. Each step is sent as one frame and waited for, until the compositor has handled it.
//
// usage: zs_virtual_pointer WIDTH HEIGHT STEP...
//   WIDTH, HEIGHT  the size of the compositor's whole layout in pixels, over which places are given
//   to X Y         moves the pointer to X,Y of the layout
//   down, up       presses or releases the left button
//   pause MS       waits MS milliseconds
// Exits with 0 once every step is done, 1 when the compositor offers no virtual pointers, 2 on a wrong command line.

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr uint32_t LeftButton = 0x110; // BTN_LEFT

struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* manager = nullptr;

    Globals() = default;
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;
    ~Globals()
    {
        if (manager)
            zwlr_virtual_pointer_manager_v1_destroy(manager);
        if (seat)
            wl_seat_destroy(seat);
    }
};

void announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void removed(void*, wl_registry*, uint32_t) { }

const wl_registry_listener registryListener = {announced, removed};

uint32_t milliseconds()
{
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int usage()
{
    std::fprintf(stderr, "usage: zs_virtual_pointer WIDTH HEIGHT [to X Y | down | up | pause MS]...\n");
    return 2;
}

bool number(const char* text, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= 0;
}

// Runs the steps over a layout of WIDTH x HEIGHT pixels; the status to exit with.
int drive(wl_display* display, long width, long height, int count, char** steps)
{
    Globals globals;
    wl_registry* const registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    if (!globals.manager) {
        std::fprintf(stderr, "zs_virtual_pointer: the compositor offers no virtual pointers\n");
        return 1;
    }
    zwlr_virtual_pointer_v1* const pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    int status = 0;
    for (int i = 0; i < count && status == 0; ++i) {
        const std::string step = steps[i];
        long x = 0;
        long y = 0;
        if (step == "to" && i + 2 < count && number(steps[i + 1], x) && number(steps[i + 2], y)) {
            zwlr_virtual_pointer_v1_motion_absolute(pointer, milliseconds(), static_cast<uint32_t>(x),
                                                    static_cast<uint32_t>(y), static_cast<uint32_t>(width),
                                                    static_cast<uint32_t>(height));
            i += 2;
        } else if (step == "down" || step == "up") {
            zwlr_virtual_pointer_v1_button(pointer, milliseconds(), LeftButton,
                                           step == "down" ? WL_POINTER_BUTTON_STATE_PRESSED
                                                          : WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (step == "pause" && i + 1 < count && number(steps[i + 1], x)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(x));
            ++i;
            continue;
        } else {
            status = usage();
            break;
        }
        zwlr_virtual_pointer_v1_frame(pointer);
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "zs_virtual_pointer: the compositor closed the connection\n");
            status = 1;
        }
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    long width = 0;
    long height = 0;
    if (argc < 3 || !number(argv[1], width) || !number(argv[2], height) || width == 0 || height == 0)
        return usage();
    wl_display* const display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "zs_virtual_pointer: cannot reach the Wayland display\n");
        return 1;
    }
    const int status = drive(display, width, height, argc - 3, argv + 3);
    wl_display_disconnect(display);
    return status;
}
