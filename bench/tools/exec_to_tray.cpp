// SPDX-License-Identifier: MIT
// Starts a program and prints the milliseconds from just before its exec until its tray icon is embedded:
// reparented from the root window into the tray and mapped there. The icon is told by its _NET_WM_PID, or with
// --class by the instance name of its WM_CLASS: under Wine every tray icon is a window of the prefix's
// explorer.exe. The program is then ended with SIGTERM and waited for. Exits 1 if no icon is embedded within 20 s.
//
// usage: exec_to_tray [--class INSTANCE] PROGRAM [ARGS...]

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

template <typename T>
std::unique_ptr<T, decltype(&std::free)> owned(T* reply)
{
    return {reply, &std::free};
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool ownedBy(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom, pid_t pid)
{
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    return reply && xcb_get_property_value_length(reply.get()) == 4
        && *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) == static_cast<uint32_t>(pid);
}

bool ofClass(xcb_connection_t* connection, xcb_window_t window, const std::string& instance)
{
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64), nullptr));
    if (!reply)
        return false;
    const char* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
    // WM_CLASS holds the instance name, then the class name, each ended by a zero byte.
    const std::string_view classes(value, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    return classes.substr(0, classes.find('\0')) == instance;
}

bool mapped(xcb_connection_t* connection, xcb_window_t window)
{
    const auto reply =
        owned(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

void watch(xcb_connection_t* connection, xcb_window_t window, uint32_t mask)
{
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
}

} // namespace

int main(int argc, char** argv)
{
    std::string iconClass;
    int programArg = 1;
    if (argc > 2 && std::string_view(argv[1]) == "--class") {
        iconClass = argv[2];
        programArg = 3;
    }
    if (argc <= programArg) {
        std::fprintf(stderr, "usage: %s [--class INSTANCE] PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "exec_to_tray: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t pidAtom = atom(connection, "_NET_WM_PID");
    // An icon leaves the root window for the tray: the root's substructure sees the reparent.
    watch(connection, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    xcb_flush(connection);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(xcb_get_file_descriptor(connection));
        execvp(argv[programArg], argv + programArg);
        _exit(127);
    }

    xcb_window_t icon = XCB_WINDOW_NONE;
    bool embedded = false;
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    while (!embedded && Clock::now() < deadline) {
        xcb_generic_event_t* raw = xcb_poll_for_event(connection);
        if (!raw) {
            if (xcb_connection_has_error(connection))
                break;
            pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&wait, 1, 100);
            continue;
        }
        const auto event = owned(raw);
        switch (event->response_type & 0x7f) {
        case XCB_REPARENT_NOTIFY: {
            const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event.get());
            const bool ours = iconClass.empty() ? ownedBy(connection, reparent->window, pidAtom, child)
                                                : ofClass(connection, reparent->window, iconClass);
            if (icon == XCB_WINDOW_NONE && reparent->parent != root && ours) {
                icon = reparent->window;
                watch(connection, icon, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
                xcb_flush(connection);
                embedded = mapped(connection, icon);
            }
            break;
        }
        case XCB_MAP_NOTIFY:
            embedded =
                icon != XCB_WINDOW_NONE && reinterpret_cast<const xcb_map_notify_event_t*>(event.get())->window == icon;
            break;
        }
    }
    const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    xcb_disconnect(connection);
    if (!embedded) {
        std::fprintf(stderr, "exec_to_tray: %s put no icon in the tray\n", argv[programArg]);
        return 1;
    }
    std::printf("%.1f\n", elapsed);
    return 0;
}
