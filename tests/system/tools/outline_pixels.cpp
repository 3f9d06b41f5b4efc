// SPDX-License-Identifier: MIT
// Prints a digest of the colours of a picture's pixels inside an outline: the outline's rows are read, in the format
// of zs_shape_rows, from standard input, as columns and rows of a box whose top-left corner is at X,Y in the picture.
// Two pictures show the same thing inside the outline when their digests are equal. Exits with 2 on a usage error
// or a picture that cannot be read.
//
// usage: zs_outline_pixels PICTURE X Y < ROWS

#include <QCryptographicHash>
#include <QImage>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: zs_outline_pixels PICTURE X Y < ROWS\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "zs_outline_pixels: cannot read %s\n", argv[1]);
        return 2;
    }
    const int x0 = std::atoi(argv[2]), y0 = std::atoi(argv[3]);
    QCryptographicHash digest(QCryptographicHash::Sha1);
    QTextStream rows(stdin);
    QString line;
    while (rows.readLineInto(&line)) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.isEmpty())
            continue;
        const int y = fields[0].toInt();
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const QStringList run = fields[i].split(QLatin1Char('-'));
            for (int x = run.value(0).toInt(); x <= run.value(1).toInt(); ++x) {
                const QRgb colour = picture.pixel(x0 + x, y0 + y) & RGB_MASK;
                digest.addData(QByteArrayView(reinterpret_cast<const char*>(&colour), sizeof colour));
            }
        }
    }
    std::printf("%s\n", digest.result().toHex().constData());
    return 0;
}
