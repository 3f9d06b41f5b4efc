#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// A record of the platform calls whose order matters (picture loads, sounds, tray calls,
// window changes). Nothing is recorded unless a test installs a journal.
class Journal {
public:
    QStringList entries;

    static void install(Journal* journal);
    static void write(const QString& entry);
    static bool installed();
};

// Installs a journal for the lifetime of the guard.
class JournalScope {
public:
    JournalScope() { Journal::install(&journal); }
    ~JournalScope() { Journal::install(nullptr); }
    JournalScope(const JournalScope&) = delete;
    JournalScope& operator=(const JournalScope&) = delete;

    Journal journal;
};

} // namespace platform
