// SPDX-License-Identifier: MIT
#include "platform/App.h"

#include "platform/Backend.h"
#include "platform/Journal.h"

namespace platform {

namespace {
// Keeps the program's title and two test overrides as state of the whole process; folder lookups
// and the program's end go to the backend unless a test has set its override.
std::string programTitle;
std::string testDirectory;
std::function<void()> testEnd;
} // namespace

std::string ProgramDirectory() { return testDirectory.empty() ? backend::programFolder() : testDirectory; }

void setProgramDirectoryForTesting(const std::string& directory) { testDirectory = directory; }

std::string ProgramTitle() { return programTitle; }
void setProgramTitle(const std::string& title) { programTitle = title; }

void End()
{
    Journal::write([&] { return std::string("End"); });
    // The handler replaces the backend's end, so under test End returns to its caller.
    if (testEnd) {
        testEnd();
        return;
    }
    backend::endEventLoop();
}

void setEndHandlerForTesting(std::function<void()> handler) { testEnd = std::move(handler); }

} // namespace platform
