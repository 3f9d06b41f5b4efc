// SPDX-License-Identifier: MIT
#include "platform/Cursor.h"

#include "platform/Backend.h"
#include "platform/CursorDecoder.h"
#include "platform/Fatal.h"

namespace platform {

// Makes a mouse pointer in two steps: the decoder checks the bytes and fills a plain shape, then
// the backend builds its native pointer from that. A failure in either step ends the program with
// a message carrying the name.
Cursor LoadCursor(const std::string& name, const unsigned char* bytes, std::size_t size)
{
    const auto fail = [&](const std::string& problem) {
        Fatal("Cannot load the cursor \"" + name + "\": " + problem + ".");
    };
    CursorShape shape;
    if (const std::string problem = cur::decodeCursor(bytes, size, shape); !problem.empty())
        fail(problem);
    std::shared_ptr<const Cursor::Data> data = backend::nativeCursor(shape);
    if (!data)
        fail("not a cursor file");
    return Cursor(std::move(data));
}

} // namespace platform
