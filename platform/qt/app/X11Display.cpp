// SPDX-License-Identifier: MIT
#include "platform/qt/app/X11Display.h"

#include "platform/Fatal.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// The value of one of Qt's own options on the command line (-name VALUE, or --name VALUE), or none.
const char* qtOption(int argc, char** argv, const char* name)
{
    // The loop stops one short of the end because an option needs a value after it. For "--display
    // :1" one dash is skipped, so both spellings compare as "-display" and ":1" is returned.
    for (int i = 1; i + 1 < argc; ++i) {
        const char* arg = argv[i];
        if (std::strncmp(arg, "--", 2) == 0)
            ++arg;
        if (arg[0] == '-' && std::strcmp(arg + 1, name) == 0)
            return argv[i + 1];
    }
    return nullptr;
}

xcb_connection_t* qtConnection()
{
    // Null before the application is made or when it runs on another platform than xcb; the
    // callers then leave the window alone. The connection belongs to Qt and must not be closed
    // here.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The request of AskUnchangedSize and the wait for its answer, as long as the window lives.
class UnchangedRequest : public QObject, public QAbstractNativeEventFilter {
public:
    // The window is the parent and deletes this object with itself; the filter's destructor then
    // takes it off the application.
    UnchangedRequest(QWindow& window, xcb_connection_t* connection, std::function<void()> sent,
                     std::function<void()> answered)
        : QObject(&window)
        , connection(connection)
        , id(static_cast<xcb_window_t>(window.winId()))
        , sent(std::move(sent))
        , answered(std::move(answered))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        // A window that is already mapped may send no further map event, so its request goes out
        // at once.
        if (mapped())
            send();
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        // The filter is offered the events of whichever platform Qt runs on; the casts below hold
        // only for xcb's.
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // A window manager maps a window once it manages it: only then is a request of the window its to answer.
        if (event->response_type == XCB_MAP_NOTIFY
            && reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == id)
            send();
        // The server marks the events that a client sent with the top bit.
        else if (event->response_type == (XCB_CONFIGURE_NOTIFY | 0x80) && requested
                 && reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == id) {
            // The filter goes first, so that events handled inside answered cannot report a second
            // answer. Deletion waits for the event loop because this object's own method is still
            // running.
            QCoreApplication::instance()->removeNativeEventFilter(this);
            answered();
            deleteLater();
        }
        // False lets Qt handle the event as well, the answer included.
        return false;
    }

private:
    bool mapped() const
    {
        // This waits for the server's reply. No reply, as for a window already destroyed, counts
        // as not mapped.
        xcb_get_window_attributes_reply_t* const reply =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
        const bool shown = reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
        std::free(reply);
        return shown;
    }

    void send()
    {
        // A window can be hidden and mapped again before the answer comes; it is still asked only
        // once.
        if (requested)
            return;
        xcb_get_geometry_reply_t* const geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
        // Nothing is marked as requested yet, so the next map event tries again.
        if (!geometry)
            return;
        requested = true;
        // The size is the server's own, so the request changes nothing. A window manager that
        // follows the ICCCM answers such a request with a ConfigureNotify it sends itself, and
        // that is the event the filter waits for.
        const uint32_t size[] = {geometry->width, geometry->height};
        std::free(geometry);
        xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        // The request has to leave the local buffer before sent reports it as sent.
        xcb_flush(connection);
        sent();
    }

    xcb_connection_t* const connection;
    const xcb_window_t id;
    const std::function<void()> sent;
    const std::function<void()> answered;
    // Also keeps the filter from taking a ConfigureNotify sent before the request for its answer.
    bool requested = false;
};

} // namespace

void RequireX11Display(int argc, char** argv)
{
    const char* const platformOption = qtOption(argc, argv, "platform");
    // An option on the command line wins over the environment, and an empty variable counts as
    // unset. Qt reads the variable when the application is made, so it must be set before that.
    if (!platformOption && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    const QByteArray chosen = platformOption ? QByteArray(platformOption) : qgetenv("QT_QPA_PLATFORM");
    // Qt allows parameters after a colon, hence the prefix test. With another platform, such as
    // offscreen, no display is looked for.
    if (chosen != "xcb" && !chosen.startsWith("xcb:"))
        return;
    // Qt's own attempt ends in an abort; a look of ours first ends plainly.
    xcb_connection_t* const connection = xcb_connect(qtOption(argc, argv, "display"), nullptr);
    // xcb_connect returns a connection object even on failure, so the error has to be asked for
    // and the object released in both cases.
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (reachable)
        return;
    // The message names the program as Qt would once it runs: by its file name.
    QCoreApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
    Fatal("needs an X11 display; on Wayland, XWayland");
}

// Turns off shared memory for the pictures that Qt's xcb platform sends to the server. It must run
// before the application connects; a value already in the environment is kept, whatever it is.
void SendWindowPixelsOverSocket()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

// XWayland names its outputs XWAYLAND0 and on; from version 23 it also offers an extension of that name.
bool OnXWayland()
{
    // Worked out at the first call and kept for the rest of the run. The application must exist by
    // then, since without a connection the kept answer is false.
    static const bool xwayland = [] {
        xcb_connection_t* const connection = qtConnection();
        if (!connection)
            return false;
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (std::any_of(screens.begin(), screens.end(),
                        [](const QScreen* screen) { return screen->name().startsWith(QLatin1String("XWAYLAND")); }))
            return true;
        // The server is asked only when no screen's name has settled it, which saves waiting for a
        // reply.
        static constexpr char name[] = "XWAYLAND";
        xcb_query_extension_reply_t* const reply =
            xcb_query_extension_reply(connection, xcb_query_extension(connection, std::strlen(name), name), nullptr);
        const bool present = reply && reply->present;
        std::free(reply);
        return present;
    }();
    return xwayland;
}

// Asks the server where the top left corner of the window's content lies on the root window,
// independently of the position Qt has stored.
std::optional<QPoint> ServerPlace(QWindow& window)
{
    xcb_connection_t* const connection = qtConnection();
    // The handle is checked before winId, which would create the native window if there were none
    // yet.
    if (!connection || !window.handle())
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_translate_coordinates_reply_t* const reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window.winId()), root, 0, 0),
        nullptr);
    if (!reply)
        return std::nullopt;
    const QPoint place(reply->dst_x, reply->dst_y);
    std::free(reply);
    return place;
}

// Tells Qt, through an event sent to its own window, that the window lies at this place. The
// window itself is not moved; the event only looks like the notice a window manager sends, with
// the position counted from the root window.
void AdoptServerPlace(QWindow& window, QPoint place)
{
    xcb_connection_t* const connection = qtConnection();
    if (!connection || !window.handle())
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_configure_notify_event_t event{};
    event.response_type = XCB_CONFIGURE_NOTIFY;
    event.event = id;
    event.window = id;
    event.above_sibling = XCB_NONE;
    event.x = static_cast<int16_t>(place.x());
    event.y = static_cast<int16_t>(place.y());
    event.width = static_cast<uint16_t>(window.width());
    event.height = static_cast<uint16_t>(window.height());
    // The server takes every event sent as 32 bytes.
    char sent[32] = {};
    static_assert(sizeof event <= sizeof sent);
    // The event is shorter than the 32 bytes that are read, so it is copied into a zeroed buffer;
    // passing it directly would read past its end.
    std::memcpy(sent, &event, sizeof event);
    xcb_send_event(connection, false, id, XCB_EVENT_MASK_STRUCTURE_NOTIFY, sent);
    xcb_flush(connection);
}

// The request object belongs to the window, so nothing is returned to release. Without an X11
// connection or a native window, neither function is called.
void AskUnchangedSize(QWindow& window, std::function<void()> sent, std::function<void()> answered)
{
    if (xcb_connection_t* const connection = qtConnection(); connection && window.handle())
        new UnchangedRequest(window, connection, std::move(sent), std::move(answered));
}

std::uint32_t InternAtom(const char* name)
{
    xcb_connection_t* const connection = qtConnection();
    if (!connection)
        return XCB_ATOM_NONE;
    // The 0 has the server create the atom if it does not exist yet. The call waits for the reply,
    // so callers do well to keep the result.
    xcb_intern_atom_reply_t* const reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// As Qt's xcb platform does: without a flush, which the toolkit's next round of requests makes, and a request too
// long for the server leaves the icon as it was.
bool SetWindowIconProperty(QWindow& window, const std::vector<std::uint32_t>& values)
{
    xcb_connection_t* const connection = qtConnection();
    if (!connection || !window.handle())
        return false;
    static const xcb_atom_t icon = InternAtom("_NET_WM_ICON");
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (values.empty())
        xcb_delete_property(connection, id, icon);
    else if (values.size() <= xcb_get_maximum_request_length(connection))
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, icon, XCB_ATOM_CARDINAL, 32,
                            static_cast<std::uint32_t>(values.size()), values.data());
    // True means there was an X11 window to work on, not that the icon was changed.
    return true;
}

// Limits where the window takes the mouse; what it shows stays the same. Clicks outside the region
// go to whatever lies beneath, and an empty region lets them all through.
void SetInputShape(QWindow& window, const QRegion& region)
{
    xcb_connection_t* const connection = qtConnection();
    if (!connection)
        return;
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& rect : region)
        rectangles.push_back({static_cast<int16_t>(rect.x()), static_cast<int16_t>(rect.y()),
                              static_cast<uint16_t>(rect.width()), static_cast<uint16_t>(rect.height())});
    // The new rectangles replace the earlier input shape instead of adding to it.
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                         static_cast<xcb_window_t>(window.winId()), 0, 0, static_cast<uint32_t>(rectangles.size()),
                         rectangles.data());
    xcb_flush(connection);
}

} // namespace platform
