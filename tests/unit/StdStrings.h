// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QTest>

#include <string>
#include <vector>

// The device keeps its texts as UTF-8 strings: QCOMPARE compares them with Qt's strings as text, and prints
// both when they differ.
namespace QTest {

inline bool qCompare(const std::string& actual, const QString& expected, const char* actualText,
                     const char* expectedText, const char* file, int line)
{
    return qCompare(QString::fromStdString(actual), expected, actualText, expectedText, file, line);
}

inline bool qCompare(const std::vector<std::string>& actual, const QStringList& expected, const char* actualText,
                     const char* expectedText, const char* file, int line)
{
    QStringList entries;
    for (const std::string& entry : actual)
        entries << QString::fromStdString(entry);
    return qCompare(entries, expected, actualText, expectedText, file, line);
}

} // namespace QTest
