// Runs heartbeat ticks or presses and releases of button B with callgrind collecting only the COUNT measured
// steps, so that the collected instructions divided by COUNT are one step's.
// Usage: valgrind --tool=callgrind --collect-atstart=no device_instructions tick|press COUNT

#include "bench/device/DeviceRig.h"

#include <QApplication>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstring>
#include <cstdlib>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3 || (std::strcmp(argv[1], "tick") != 0 && std::strcmp(argv[1], "press") != 0)) {
        std::fprintf(stderr, "usage: %s tick|press COUNT\n", argv[0]);
        return 2;
    }
    const bool ticks = std::strcmp(argv[1], "tick") == 0;
    const int count = std::atoi(argv[2]);

    DeviceRig rig;
    auto step = [&] { ticks ? rig.tick() : rig.pressAndRelease(); };
    // The first steps fill Qt's caches; what is measured is the steady state.
    for (int i = 0; i < 4; ++i)
        step();
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < count; ++i)
        step();
    CALLGRIND_TOGGLE_COLLECT;
    return 0;
}
