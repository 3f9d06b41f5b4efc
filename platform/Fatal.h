// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

namespace platform {

// Ends the program because of an error the user must hear about: the message goes to stderr,
// the program's tray icons leave the tray and, when there is a display, the message goes to a
// message box in front of the device; the program exits with status 1 once the box is closed.
// From the moment this is called no further event reaches the device.
[[noreturn]] void Fatal(const std::string& message);

// True once Fatal has been called.
bool ending();

// Tests replace the ending with a handler of their own, which must not return (it throws).
void setFatalHandlerForTesting(std::function<void(const std::string&)> handler);

} // namespace platform
