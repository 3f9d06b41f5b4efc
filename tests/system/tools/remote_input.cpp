// SPDX-License-Identifier: MIT
// zs_remote_input FIFO: input to a GNOME Shell through org.gnome.Mutter.RemoteDesktop on the session bus. It opens a
// remote desktop session, prints "started", and then reads commands from FIFO, again each time a writer closes it:
//   motion DX DY          moves the pointer by DX,DY pixels
//   button CODE 1|0       presses or releases the evdev button CODE (272 left, 273 right)
//   keysym SYM 1|0        presses or releases the key of the X keysym SYM (decimal, or hex with 0x)
//   sleep MS              waits MS milliseconds
//   sync TOKEN            prints TOKEN once everything before it is done
// The session lasts as long as this program: the shell ends it when its caller leaves the bus.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QThread>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const QString Service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString SessionInterface = QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session");

QDBusMessage callOrDie(const QDBusMessage& call)
{
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "zs_remote_input: %s failed: %s\n", call.member().toUtf8().constData(),
                     reply.errorMessage().toUtf8().constData());
        std::exit(1);
    }
    return reply;
}

QDBusMessage sessionCall(const QString& session, const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, session, SessionInterface, method);
    call.setArguments(arguments);
    return call;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zs_remote_input FIFO\n");
        return 2;
    }
    const QDBusMessage created = callOrDie(QDBusMessage::createMethodCall(
        Service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), Service, QStringLiteral("CreateSession")));
    const QString session = created.arguments().value(0).value<QDBusObjectPath>().path();
    callOrDie(sessionCall(session, QStringLiteral("Start")));
    std::printf("started\n");
    std::fflush(stdout);
    for (;;) {
        std::ifstream fifo(argv[1]);
        std::string line;
        while (std::getline(fifo, line)) {
            std::istringstream words(line);
            std::string command;
            words >> command;
            if (command == "motion") {
                double dx = 0, dy = 0;
                words >> dx >> dy;
                callOrDie(sessionCall(session, QStringLiteral("NotifyPointerMotionRelative"), {dx, dy}));
            } else if (command == "button") {
                int code = 0, pressed = 0;
                words >> code >> pressed;
                callOrDie(sessionCall(session, QStringLiteral("NotifyPointerButton"), {code, bool(pressed)}));
            } else if (command == "keysym") {
                std::string keysym;
                int pressed = 0;
                words >> keysym >> pressed;
                callOrDie(sessionCall(session, QStringLiteral("NotifyKeyboardKeysym"),
                                      {uint(std::stoul(keysym, nullptr, 0)), bool(pressed)}));
            } else if (command == "sleep") {
                int ms = 0;
                words >> ms;
                QThread::msleep(ulong(ms));
            } else if (command == "sync") {
                std::string token;
                words >> token;
                std::printf("%s\n", token.c_str());
                std::fflush(stdout);
            } else if (!command.empty()) {
                std::fprintf(stderr, "zs_remote_input: unknown command %s\n", command.c_str());
                return 2;
            }
        }
    }
}
