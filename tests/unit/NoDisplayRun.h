// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// What the program printed and how it ended, run from its command line with no display to open: a program that
// tried to open one would end at once with Qt's abort.
struct NoDisplayRun {
    int exitCode = -1; // -1 when it crashed or did not end
    QString out;
    QString errors;
};

inline NoDisplayRun runWithoutDisplay(const QStringList& arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZORPLET_BIN), arguments);
    NoDisplayRun run;
    // A bound for a program that hangs, not a measure: every run ends well within a second.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    if (program.exitStatus() == QProcess::NormalExit)
        run.exitCode = program.exitCode();
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}
