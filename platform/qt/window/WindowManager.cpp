// SPDX-License-Identifier: MIT
#include "platform/qt/window/WindowManager.h"

#include "platform/qt/app/X11Display.h"

#include <QWindow>

namespace platform {

namespace {

// Chooses between the window system's functions and a set installed by tests. The test set counts
// only while its place function is filled, so installing an empty one restores the system's at the
// next windowManager() call.
WindowManager& testManager()
{
    static WindowManager manager;
    return manager;
}

WindowManager windowSystemManager()
{
    return {ServerPlace, AdoptServerPlace, [](QWindow& window) { return window.startSystemMove(); }, AskUnchangedSize};
}

} // namespace

const WindowManager& windowManager()
{
    static const WindowManager system = windowSystemManager();
    return testManager().place ? testManager() : system;
}

void setWindowManagerForTesting(WindowManager manager) { testManager() = std::move(manager); }

} // namespace platform
