// SPDX-License-Identifier: MIT
// Prints the colour of a picture file at each X Y pair given, as "#rrggbb", one line each.
//
// usage: zs_pixel FILE X Y [X Y]...

#include <QColor>
#include <QImage>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QTextStream err(stderr);
    if (argc < 4 || argc % 2 != 0) {
        err << "usage: zs_pixel FILE X Y [X Y]...\n";
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        err << "zs_pixel: cannot read " << argv[1] << '\n';
        return 2;
    }
    QTextStream out(stdout);
    for (int i = 2; i < argc; i += 2) {
        const QPoint point(QString::fromLatin1(argv[i]).toInt(), QString::fromLatin1(argv[i + 1]).toInt());
        if (!image.rect().contains(point)) {
            err << "zs_pixel: " << point.x() << ',' << point.y() << " is outside the " << image.width() << 'x'
                << image.height() << " picture\n";
            return 1;
        }
        out << QColor(image.pixel(point)).name() << '\n';
    }
    return 0;
}
