// SPDX-License-Identifier: MIT
#include "platform/StandardStreams.h"

#include <cstdio>

namespace platform {

// A terminal here takes UTF-8 as it is.
void WriteStandard(StandardStream which, std::string_view text)
{
    std::FILE* const stream = which == StandardStream::Output ? stdout : stderr;
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

} // namespace platform
