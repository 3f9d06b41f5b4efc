// SPDX-License-Identifier: MIT
// A hidden window and a tray icon: a double-click on the icon shows the window, the icon's menu quits.
// Every tray activation is written to standard output with the milliseconds since start, so a test
// can see how a click arrives. What happens once the window shows comes from the file linked with this
// one (nothing, or a short tone).

#include "bench/minimal_tray/WhenShown.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTextStream>
#include <QWidget>

namespace {

QIcon makeEggIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(0xf0, 0xd0, 0x40));
    painter.drawEllipse(QRectF(6, 2, 20, 28));
    return QIcon(pixmap);
}

const char* activationName(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Context:
        return "Context";
    case QSystemTrayIcon::DoubleClick:
        return "DoubleClick";
    case QSystemTrayIcon::Trigger:
        return "Trigger";
    case QSystemTrayIcon::MiddleClick:
        return "MiddleClick";
    case QSystemTrayIcon::Unknown:
        break;
    }
    return "Unknown";
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle("minimal tray");
    window.setFixedSize(140, 173);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(QColor(0x20, 0x60, 0xc0)));

    QMenu menu;
    menu.addAction("Quit", &app, &QCoreApplication::quit);

    QSystemTrayIcon tray(makeEggIcon());
    tray.setToolTip("minimal tray");
    tray.setContextMenu(&menu);
    QTextStream out(stdout);
    QObject::connect(&tray, &QSystemTrayIcon::activated, [&](QSystemTrayIcon::ActivationReason reason) {
        out << "activated " << activationName(reason) << ' ' << sinceStart.elapsed() << " ms" << Qt::endl;
        if (reason == QSystemTrayIcon::DoubleClick) {
            window.show();
            window.raise();
            whenShown(&window);
        }
    });
    tray.show();
    return app.exec();
}
