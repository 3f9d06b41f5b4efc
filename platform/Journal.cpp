#include "platform/Journal.h"

namespace platform {

namespace {
Journal* current = nullptr;
}

void Journal::install(Journal* journal) { current = journal; }

void Journal::write(const QString& entry)
{
    if (current)
        current->entries.append(entry);
}

bool Journal::installed() { return current != nullptr; }

} // namespace platform
