// SPDX-License-Identifier: MIT
// Prints "FIRST LAST LEFT" for each line of text in a box of a picture, such as the items of a menu: a run of rows
// that hold ink, a pixel whose grey level differs by more than 48 from the box's most common one (its background),
// and the first column with ink in those rows; rows and columns relative to the box. Exits with 2 on a usage error
// or a picture that cannot be read.
//
// usage: zs_text_lines PICTURE X Y WIDTH HEIGHT

#include <QImage>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: zs_text_lines PICTURE X Y WIDTH HEIGHT\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    const QRect box(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if (picture.isNull() || box.isEmpty() || !picture.rect().contains(box)) {
        std::fprintf(stderr, "zs_text_lines: cannot read the picture, or the box is not inside it\n");
        return 2;
    }
    std::array<int, 256> count{};
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++count[std::size_t(qGray(picture.pixel(x, y)))];
    int background = 0;
    for (int grey = 1; grey < 256; ++grey)
        if (count[std::size_t(grey)] > count[std::size_t(background)])
            background = grey;

    int first = -1, left = box.width();
    for (int row = 0; row <= box.height(); ++row) {
        int ink = -1;
        for (int column = 0; row < box.height() && column < box.width() && ink < 0; ++column)
            if (std::abs(qGray(picture.pixel(box.left() + column, box.top() + row)) - background) > 48)
                ink = column;
        if (ink >= 0) {
            if (first < 0)
                first = row;
            left = std::min(left, ink);
        } else if (first >= 0) {
            std::printf("%d %d %d\n", first, row - 1, left);
            first = -1;
            left = box.width();
        }
    }
    return 0;
}
