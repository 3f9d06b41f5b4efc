// SPDX-License-Identifier: MIT
// Each step of the device next to the bare work it cannot do without: the decodes of the files it reads, or
// the repaint it causes. bench.sh divides the first by the second.

#include "bench/device/DeviceRig.h"

#include <QApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Made at first use and gone before the application is.
std::unique_ptr<DeviceRig> sharedRig;

DeviceRig& rig()
{
    if (!sharedRig)
        sharedRig = std::make_unique<DeviceRig>();
    return *sharedRig;
}

void decodeAll(benchmark::State& state, const QStringList& files)
{
    for (const QString& file : files)
        if (!DeviceRig::bareDecode(file))
            state.SkipWithError("a picture file did not decode");
}

void PressRelease(benchmark::State& state)
{
    for (auto _ : state)
        rig().pressAndRelease();
}

void PressReleaseDecodes(benchmark::State& state)
{
    const QStringList files = rig().pressFiles();
    for (auto _ : state)
        decodeAll(state, files);
}

void Tick(benchmark::State& state)
{
    for (auto _ : state)
        rig().tick();
}

void TickCharacterRepaint(benchmark::State& state)
{
    for (auto _ : state)
        rig().bareRepaintCharacter();
}

// Two schemes in turn, so that every change shows other pictures; the default scheme comes back at the end.
constexpr int SchemeSteps[] = {2, 3};

void SchemeChange(benchmark::State& state)
{
    int step = 0;
    for (auto _ : state)
        rig().changeScheme(SchemeSteps[step++ % 2]);
    rig().changeScheme(1);
}

void SchemeChangeDecodes(benchmark::State& state)
{
    const QStringList files[] = {DeviceRig::schemeFiles(SchemeSteps[0]), DeviceRig::schemeFiles(SchemeSteps[1])};
    int step = 0;
    for (auto _ : state)
        decodeAll(state, files[step++ % 2]);
}

void LoadSequence(benchmark::State& state)
{
    LoadRig load;
    for (auto _ : state) {
        state.PauseTiming();
        load.create();
        state.ResumeTiming();
        load.load();
        state.PauseTiming();
        load.destroy();
        state.ResumeTiming();
    }
}

void LoadSequenceDecodes(benchmark::State& state)
{
    const QStringList files = DeviceRig::loadFiles();
    for (auto _ : state)
        decodeAll(state, files);
}

} // namespace

BENCHMARK(PressRelease)->Unit(benchmark::kMicrosecond);
BENCHMARK(PressReleaseDecodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(Tick)->Unit(benchmark::kMicrosecond);
BENCHMARK(TickCharacterRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(SchemeChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(SchemeChangeDecodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadSequence)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadSequenceDecodes)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Qt's tray icon connects to a signal the offscreen platform lacks and warns of it at every load sequence; on a
    // desktop there is no such warning, so its writing is not part of the load.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qobject.connect.warning=false"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    sharedRig.reset();
    benchmark::Shutdown();
    return 0;
}
