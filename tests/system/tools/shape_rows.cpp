// SPDX-License-Identifier: MIT
// Prints the rows of a window's bounding shape, or with --input its input shape, one line a row: "ROW FIRST-LAST
// ..." with the first and last column of each run of pixels, in window coordinates; a row outside the shape prints
// only its number. Exits with 1 when the window has no bounding shape of its own, 2 on a usage or display error.
//
// usage: zs_shape_rows [--input] WINDOW ROW...

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

int main(int argc, char* argv[])
{
    const bool input = argc > 1 && std::strcmp(argv[1], "--input") == 0;
    if (input) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: zs_shape_rows [--input] WINDOW ROW...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "zs_shape_rows: cannot open the display\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    Bool bounding = False;
    Bool clip = False;
    int x = 0, y = 0, xClip = 0, yClip = 0;
    unsigned width = 0, height = 0, widthClip = 0, heightClip = 0;
    XShapeQueryExtents(display, window, &bounding, &x, &y, &width, &height, &clip, &xClip, &yClip, &widthClip,
                       &heightClip);
    if (!bounding && !input) {
        XCloseDisplay(display);
        return 1;
    }
    int count = 0;
    int ordering = 0;
    XRectangle* rectangles =
        XShapeGetRectangles(display, window, input ? ShapeInput : ShapeBounding, &count, &ordering);
    for (int arg = 2; arg < argc; ++arg) {
        const int row = std::atoi(argv[arg]);
        std::vector<std::pair<int, int>> runs;
        for (int i = 0; i < count; ++i) {
            const XRectangle& r = rectangles[i];
            if (row >= r.y && row < r.y + r.height)
                runs.emplace_back(r.x, r.x + r.width - 1);
        }
        std::sort(runs.begin(), runs.end());
        std::vector<std::pair<int, int>> merged;
        for (const auto& run : runs) {
            if (!merged.empty() && run.first <= merged.back().second + 1)
                merged.back().second = std::max(merged.back().second, run.second);
            else
                merged.push_back(run);
        }
        std::printf("%d", row);
        for (const auto& [first, last] : merged)
            std::printf(" %d-%d", first, last);
        std::printf("\n");
    }
    XFree(rectangles);
    XCloseDisplay(display);
    return 0;
}
