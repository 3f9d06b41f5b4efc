// SPDX-License-Identifier: MIT
// Names the pointer's shape on $DISPLAY as the X server shows it now (XFixes GetCursorImage): the base name of the
// first cursor file given whose picture and hot spot it shows pixel for pixel, else "other WIDTHxHEIGHT hot X,Y".
// Exits with 2 on a usage, file or display error.
//
// usage: zs_cursor_shape CURSOR-FILE...

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPoint>
#include <QTextStream>

#include <optional>

// Xlib's macros (Bool, Status) clash with Qt's headers, so it comes after them.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace {

struct Shape {
    QImage image;
    QPoint hotSpot;
};

// A cursor file keeps its first picture's hot spot in the directory entry, at bytes 10 and 12 (little-endian).
std::optional<Shape> readCursorFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(14);
    const QImage image(path, "cur");
    if (head.size() < 14 || image.isNull())
        return std::nullopt;
    auto u16 = [&](int at) { return quint8(head[at]) | quint8(head[at + 1]) << 8; };
    return Shape{image.convertToFormat(QImage::Format_ARGB32), QPoint(u16(10), u16(12))};
}

// The server's pixels are premultiplied; a monochrome cursor's are opaque or clear, so only the clear ones differ.
bool shows(const XFixesCursorImage& pointer, const Shape& shape)
{
    if (int(pointer.width) != shape.image.width() || int(pointer.height) != shape.image.height()
        || QPoint(pointer.xhot, pointer.yhot) != shape.hotSpot)
        return false;
    for (int y = 0; y < shape.image.height(); ++y)
        for (int x = 0; x < shape.image.width(); ++x) {
            const QRgb seen = QRgb(pointer.pixels[y * pointer.width + x]);
            const QRgb wanted = shape.image.pixel(x, y);
            if (qAlpha(seen) != qAlpha(wanted) || (qAlpha(wanted) != 0 && seen != wanted))
                return false;
        }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QTextStream err(stderr);
    if (argc < 2) {
        err << "usage: zs_cursor_shape CURSOR-FILE...\n";
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        err << "zs_cursor_shape: cannot open the display\n";
        return 2;
    }
    XFixesCursorImage* pointer = XFixesGetCursorImage(display);
    if (!pointer) {
        err << "zs_cursor_shape: the display gave no cursor image\n";
        XCloseDisplay(display);
        return 2;
    }
    QString name = QStringLiteral("other %1x%2 hot %3,%4")
                       .arg(pointer->width)
                       .arg(pointer->height)
                       .arg(pointer->xhot)
                       .arg(pointer->yhot);
    int status = 0;
    for (int arg = 1; arg < argc; ++arg) {
        const QString path = QString::fromLocal8Bit(argv[arg]);
        const std::optional<Shape> shape = readCursorFile(path);
        if (!shape) {
            err << "zs_cursor_shape: cannot read the cursor file " << path << '\n';
            status = 2;
            break;
        }
        if (shows(*pointer, *shape)) {
            name = QFileInfo(path).completeBaseName();
            break;
        }
    }
    XFree(pointer);
    XCloseDisplay(display);
    if (status == 0)
        QTextStream(stdout) << name << '\n';
    return status;
}
