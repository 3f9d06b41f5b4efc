// SPDX-License-Identifier: MIT
#include "platform/Fatal.h"

#include "platform/Backend.h"
#include "platform/StandardStreams.h"

#include <cstdlib>

namespace platform {

namespace {

bool isEnding = false;
std::function<void(const std::string&)> testHandler;

} // namespace

bool ending() { return isEnding; }

void setFatalHandlerForTesting(std::function<void(const std::string&)> handler) { testHandler = std::move(handler); }

void Fatal(const std::string& message)
{
    if (testHandler)
        testHandler(message);
    isEnding = true;
    WriteStandard(StandardStream::Error, backend::programName() + ": " + message + "\n");
    // No event reaches the device any more, so its tray icons would answer nothing; and no unload handler runs.
    backend::removeAllTrayIcons();
    backend::showFatalMessage(message);
    // Exit without running destructors: the event loop is still on the stack below us.
    std::_Exit(EXIT_FAILURE);
}

} // namespace platform
