// SPDX-License-Identifier: MIT
// Runs heartbeat ticks, presses and releases of button B, colour scheme changes, the bare decodes of a scheme
// change's five files or repaints of the whole face as an exposure asks for them, with callgrind collecting only
// the COUNT measured steps, so that the collected instructions divided by COUNT are one step's.
// Usage: valgrind --tool=callgrind --collect-atstart=no device_instructions STEP COUNT
//   STEP: tick, press, scheme, scheme-decodes or exposure

#include "bench/device/DeviceRig.h"

#include <QApplication>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DeviceRig rig;
    // Two schemes by turns, so that every change reads other files than the last.
    const QStringList schemeFiles[] = {DeviceRig::schemeFiles(2), DeviceRig::schemeFiles(3)};
    int turn = 0;
    const std::map<std::string, std::function<void()>> steps{
        {"tick", [&] { rig.tick(); }},
        {"press", [&] { rig.pressAndRelease(); }},
        {"scheme", [&] { rig.changeScheme(turn++ % 2 == 0 ? 2 : 3); }},
        {"scheme-decodes",
         [&] {
             for (const QString& file : schemeFiles[turn++ % 2])
                 DeviceRig::bareDecode(file);
         }},
        {"exposure", [&] { rig.exposeFace(); }},
    };
    const auto found = argc == 3 ? steps.find(argv[1]) : steps.end();
    if (found == steps.end()) {
        std::fprintf(stderr, "usage: %s tick|press|scheme|scheme-decodes|exposure COUNT\n", argv[0]);
        return 2;
    }
    const std::function<void()>& step = found->second;
    const int count = std::atoi(argv[2]);

    // The first steps fill Qt's caches; what is measured is the steady state.
    for (int i = 0; i < 4; ++i)
        step();
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < count; ++i)
        step();
    CALLGRIND_TOGGLE_COLLECT;
    return 0;
}
