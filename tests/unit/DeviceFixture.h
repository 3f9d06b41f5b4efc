// SPDX-License-Identifier: MIT
#pragma once

#include "JournalEntries.h"
#include "ProgramAssets.h"
#include "StdStrings.h"

#include "core/Form1.h"
#include "platform/App.h"
#include "platform/Fatal.h"
#include "platform/Journal.h"
#include "platform/KeyRepeatFilter.h"
#include "platform/ShellNotify.h"
#include "platform/qt/window/FormWindow.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

// What the program would have shown the user before ending. It is thrown only where the test itself called
// the device: an exception must not cross Qt's event dispatch (runInChild serves there).
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs a step that is to end the program with a fatal error, and gives what the user would have been told:
// empty when the step went on without one.
template <typename Step>
QString fatalMessageOf(Step step)
{
    try {
        step();
    } catch (const FatalError& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

// A device running from a private copy of the generated asset folders, with the platform's
// journal recording and the program's end and fatal errors turned into observable events.
class DeviceFixture {
public:
    DeviceFixture()
    {
        if (!folder.isValid())
            throw std::runtime_error("no temporary folder");
        // A test that asked for the offscreen screen of offscreen-1024x768.json places windows on it.
        if (qEnvironmentVariable("QT_QPA_PLATFORM").contains(QLatin1String("offscreen-1024x768.json"))
            && QGuiApplication::primaryScreen()->geometry() != QRect(0, 0, 1024, 768))
            throw std::runtime_error("the offscreen screen is not the configured 1024 x 768 one");
        if (!copyProgramAssets(folder.path()))
            throw std::runtime_error("the asset folders could not be copied");
        platform::setProgramDirectoryForTesting(folder.path().toStdString());
        platform::KeyRepeatFilter::setDelayForTesting(0);
        platform::setFatalHandlerForTesting([](const std::string& message) { throw FatalError(message); });
        platform::setEndHandlerForTesting([this] { ++ends; });
        // The device runs on a desktop with a notification area unless a test says otherwise.
        platform::setNotificationAreaForTesting(true);
        platform::Journal::install(&journal);
    }

    ~DeviceFixture()
    {
        device.reset();
        platform::Journal::install(nullptr);
        platform::setNotificationAreaForTesting({});
        platform::setEndHandlerForTesting({});
        platform::setFatalHandlerForTesting({});
        platform::setProgramDirectoryForTesting({});
    }

    // The full path of a file in the private asset folders ("front/red.gif").
    QString path(const QString& relative) const { return folder.path() + QLatin1Char('/') + relative; }

    // Creates the device window and runs its load sequence; the journal's entries of the load
    // sequence begin at `loadFrom`.
    Form1& start()
    {
        device = std::make_unique<Form1>();
        loadFrom = journal.entries.size();
        device->Form_Load();
        return *device;
    }

    // The journal's entries from `from` on, with the asset folder written as "$".
    QStringList entries(qsizetype from = 0) const
    {
        QStringList result;
        const QStringList all = journalEntries(journal);
        for (qsizetype i = from; i < all.size(); ++i)
            result << QString(all[i]).replace(folder.path(), QStringLiteral("$"));
        return result;
    }

    // The pictures read and the cues played from `from` on, by file name without its ending:
    // "yellow1 beep".
    QString readsAndCues(qsizetype from) const
    {
        QStringList names;
        for (const QString& entry : entries(from))
            if (entry.startsWith(QLatin1String("LoadPicture ")) || entry.startsWith(QLatin1String("sndPlaySoundA ")))
                names << entry.section(QLatin1Char(' '), 1, 1)
                             .section(QLatin1Char('/'), -1)
                             .section(QLatin1Char('.'), 0, 0);
        return names.join(QLatin1Char(' '));
    }

    // The started device's control of that name and index (-1 for one outside an array), or none.
    platform::PictureControl* control(const QString& name, int index = -1) const
    {
        for (const auto& control : device->controls())
            if (control->name() == name.toStdString() && control->index() == index)
                return control.get();
        return nullptr;
    }

    QStringList entriesStartingWith(const QString& prefix, qsizetype from = 0) const
    {
        return entries(from).filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(prefix)));
    }

    platform::Journal journal;
    std::unique_ptr<Form1> device;
    qsizetype loadFrom = 0;
    int ends = 0;

private:
    QTemporaryDir folder;
};
