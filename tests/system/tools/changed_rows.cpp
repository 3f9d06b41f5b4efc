// SPDX-License-Identifier: MIT
// Prints, for each row of a box, the runs of pixels that differ between two pictures of the same screen, in the
// format of zs_shape_rows: "ROW FIRST-LAST ...", columns relative to the box; a row without a change prints only
// its number. Exits with 2 on a usage error or a picture that cannot be read.
//
// usage: zs_changed_rows BEFORE AFTER X Y WIDTH HEIGHT

#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: zs_changed_rows BEFORE AFTER X Y WIDTH HEIGHT\n");
        return 2;
    }
    const QImage before(QString::fromLocal8Bit(argv[1]));
    const QImage after(QString::fromLocal8Bit(argv[2]));
    if (before.isNull() || after.isNull() || before.size() != after.size()) {
        std::fprintf(stderr, "zs_changed_rows: cannot read two pictures of one size\n");
        return 2;
    }
    const int x0 = std::atoi(argv[3]), y0 = std::atoi(argv[4]), width = std::atoi(argv[5]), height = std::atoi(argv[6]);
    for (int y = 0; y < height; ++y) {
        std::printf("%d", y);
        int first = -1;
        for (int x = 0; x <= width; ++x) {
            const bool changed = x < width && before.pixel(x0 + x, y0 + y) != after.pixel(x0 + x, y0 + y);
            if (changed && first < 0)
                first = x;
            if (!changed && first >= 0) {
                std::printf(" %d-%d", first, x - 1);
                first = -1;
            }
        }
        std::printf("\n");
    }
    return 0;
}
