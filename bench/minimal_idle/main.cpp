// SPDX-License-Identifier: MIT
// The device's visible idle work and nothing else: a frameless 140 x 173 window shown at start, whose window
// icon and tray icon change between two pictures every 500 ms, with a 28 x 30 part of the window repainted
// at each change. The limit of the device's CPU time while it shows and nothing happens.

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include <array>

namespace {

constexpr QRect characterPlace(56, 60, 28, 30);

QImage character(QColor colour)
{
    QImage image(characterPlace.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(colour);
    painter.drawEllipse(image.rect().adjusted(2, 1, -2, -1));
    return image;
}

QIcon icon(QColor colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

class IdleWindow : public QWidget {
public:
    IdleWindow()
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setWindowTitle("minimal idle");
        setFixedSize(140, 173);
        setAutoFillBackground(true);
        setPalette(QPalette(QColor(0x20, 0x60, 0xc0)));
    }

    void showFrame(int index)
    {
        frame = index;
        update(characterPlace);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (event->rect().intersects(characterPlace))
            QPainter(this).drawImage(characterPlace.topLeft(), frames[frame]);
    }

private:
    const std::array<QImage, 2> frames{character(Qt::yellow), character(Qt::darkYellow)};
    int frame = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const std::array<QIcon, 2> icons{icon(Qt::yellow), icon(Qt::darkYellow)};
    IdleWindow window;
    window.setWindowIcon(icons[0]);
    QSystemTrayIcon tray(icons[0]);
    tray.show();
    window.show();

    int frame = 0;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        frame = 1 - frame;
        window.showFrame(frame);
        window.setWindowIcon(icons[frame]);
        tray.setIcon(icons[frame]);
    });
    heartbeat.start(500);
    return app.exec();
}
