// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Journal.h"

#include <QStringList>

// The journal's entries as Qt's strings, for QtTest's comparisons.
inline QStringList journalEntries(const platform::Journal& journal)
{
    QStringList entries;
    for (const std::string& entry : journal.entries)
        entries << QString::fromStdString(entry);
    return entries;
}
