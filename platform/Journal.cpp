// SPDX-License-Identifier: MIT
#include "platform/Journal.h"

namespace platform {

namespace {
// Holds the one journal that writes go to; null means nothing is recorded.
Journal* installedJournal = nullptr;
}

void Journal::install(Journal* journal) { installedJournal = journal; }

Journal* Journal::current() { return installedJournal; }

} // namespace platform
