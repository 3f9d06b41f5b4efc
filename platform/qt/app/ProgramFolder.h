// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace platform::qt {

// The folder that holds the running program file, as the kernel reports it (/proc/self/exe, every link resolved),
// so that a renamed or moved program folder is seen at once; nothing where the kernel does not tell.
std::optional<std::string> programFolder();

} // namespace platform::qt
