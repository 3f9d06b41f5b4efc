// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace platform {

// A record of the platform calls whose order matters (picture loads, sounds, tray calls,
// window changes). Nothing is recorded unless a test installs a journal.
class Journal {
public:
    std::vector<std::string> entries;

    static void install(Journal* journal);

    // Records the entry that `describe` gives; it is built only while a journal is installed.
    template <typename Describe>
    static void write(Describe&& describe)
    {
        if (Journal* journal = current())
            journal->entries.push_back(describe());
    }

private:
    static Journal* current();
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
