// SPDX-License-Identifier: MIT
// The cursor-file reader on arbitrary files: no fault; a file it cannot read ends in its fatal error.
#include "platform/Cursor.h"
#include "platform/Fatal.h"
#include "platform/qt/picture/CursorData.h"

#include <QGuiApplication>

#include <cstdlib>

namespace {
struct FatalEnd { };
} // namespace

// The reader's fatal end comes back to the target here, instead of ending the program.
[[noreturn]] void platform::Fatal(const std::string&) { throw FatalEnd(); }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const platform::Cursor loaded = platform::LoadCursor("fuzz input", data, size);
        const QCursor& cursor = platform::qt::cursorOf(loaded);
        if (cursor.bitmap().isNull() || cursor.mask().isNull())
            std::abort();
    } catch (const FatalEnd&) {
    }
    return 0;
}
