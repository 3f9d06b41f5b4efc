// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace platform {

enum class StandardStream { Output, Error };

// Writes UTF-8 `text` to the program's standard output or standard error at once: to a console as the characters it
// holds, whatever the console's code page; to a file or a pipe as its bytes. Text of whole lines keeps each character
// whole.
void WriteStandard(StandardStream stream, std::string_view text);

} // namespace platform
