// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace platform {

// SIGTERM, SIGINT and SIGHUP (the session ending, kill, Ctrl+C in a terminal) no longer kill the program at once:
// each runs `end` from the event loop. While a fatal error's message is up, a signal finishes that ending instead.
// Called once, after the application is made.
void EndOnTerminationSignals(std::function<void()> end);

} // namespace platform
