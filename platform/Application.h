// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// The program's connection to the desktop, made once at start from the command line, which may still hold the
// platform's own options (on Linux Qt's -platform, -display, ...): they are taken here. Without a display to run
// on the program ends with a message that says so. The device lives in the tray, so closing its last window does
// not end the program; End does. `desktopId` names the program to the desktop (its desktop entry).
class Application {
public:
    Application(int& argc, char** argv, const std::string& desktopId);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the events until the program ends, and gives its exit status.
    int exec();

    struct Native;

private:
    std::unique_ptr<Native> native;
};

// What the program needs of the platform to read pictures and sounds without a display (the check of the asset
// folders), for as long as it lives.
class Headless {
public:
    Headless(int& argc, char** argv);
    ~Headless();
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    struct Native;

private:
    std::unique_ptr<Native> native;
};

// An option of the command line that the platform takes out of it itself: its name after a dash or two, and
// whether a value follows it. The program's own reading of the command line leaves these to the platform.
struct PlatformOption {
    const char* name;
    bool takesValue;
};
std::span<const PlatformOption> PlatformOptions();
// The word with which the platform's users ask a program for its help, beside -h and --help: "/?" on Windows; empty
// where a word of that form could be a path.
std::string_view PlatformHelpWord();

// Runs `task` once from the event loop, `milliseconds` from now.
void RunLater(int milliseconds, std::function<void()> task);

} // namespace platform
