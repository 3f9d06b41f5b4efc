// SPDX-License-Identifier: MIT
#include "platform/win32/app/ProgramWindow.h"

#include <map>
#include <memory>

namespace platform::win32 {

namespace {

// Runs the program's timers, deferred tasks and tray callbacks through two windows that are never
// shown. Timers sit in a table keyed by id: start() fills it and arms the Windows timer, and
// WM_TIMER looks the id up to run the handler. Post instead sends a heap-allocated task as a
// message's lParam. Each window is made at its first use and belongs to the thread that makes it,
// which must be the one running the event loop.
constexpr UINT RunTaskMessage = WM_APP + 2;

struct Ticks {
    std::function<void()> tick;
    bool once;
};

std::map<UINT_PTR, Ticks>& timers()
{
    static std::map<UINT_PTR, Ticks> table;
    return table;
}

std::function<void(WPARAM, LPARAM)>& trayCallback()
{
    static std::function<void(WPARAM, LPARAM)> handler;
    return handler;
}

std::function<void()>& taskbarCreated()
{
    static std::function<void()> handler;
    return handler;
}

LRESULT CALLBACK programProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER: {
        // A WM_TIMER already queued when its timer is stopped still arrives; its id has left the
        // table by then, so it is dropped.
        const auto found = timers().find(wParam);
        if (found == timers().end())
            return 0;
        // The handler may stop or start timers: it runs from a copy.
        const std::function<void()> tick = found->second.tick;
        // Removed before the task runs, so a task that pumps messages itself is not run again by
        // the same timer.
        if (found->second.once) {
            KillTimer(window, wParam);
            timers().erase(found);
        }
        if (tick)
            tick();
        return 0;
    }
    case RunTaskMessage: {
        // Takes back the ownership that Post gave up, so the task is freed once it has run.
        const std::unique_ptr<std::function<void()>> task(reinterpret_cast<std::function<void()>*>(lParam));
        (*task)();
        return 0;
    }
    case TrayCallbackMessage:
        if (trayCallback())
            trayCallback()(wParam, lParam);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The shell broadcasts its TaskbarCreated to the top-level windows, so the owner window hears it, not the program's.
LRESULT CALLBACK ownerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    static const UINT taskbarCreatedMessage = RegisterWindowMessageW(L"TaskbarCreated");
    // A failed registration gives 0, which is also WM_NULL and must not pass for the broadcast.
    if (message == taskbarCreatedMessage && taskbarCreatedMessage != 0) {
        if (taskbarCreated())
            taskbarCreated()();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

UINT_PTR start(int milliseconds, std::function<void()> tick, bool once)
{
    static UINT_PTR last = 0;
    // Ids count up from 1, so a late message of a stopped timer is not taken for a newer timer's.
    const UINT_PTR id = ++last;
    timers()[id] = {std::move(tick), once};
    SetTimer(ProgramWindow(), id, static_cast<UINT>(milliseconds), nullptr);
    return id;
}

// A window of its own class that is never shown.
HWND unshownWindow(const wchar_t* className, WNDPROC procedure, DWORD extendedStyle, DWORD style, HWND parent)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassW(&windowClass);
    // Windows sends WM_NCCREATE and others to the procedure before this returns: they must reach
    // DefWindowProcW, or the creation fails.
    return CreateWindowExW(extendedStyle, className, L"", style, 0, 0, 0, 0, parent, nullptr, windowClass.hInstance,
                           nullptr);
}

} // namespace

// A window for messages alone costs the start-up no window of the desktop's (bench.sh's wine_exec_to_tray).
HWND ProgramWindow()
{
    static const HWND window = unshownWindow(L"Zorplet2Program", programProcedure, 0, 0, HWND_MESSAGE);
    return window;
}

HWND OwnerWindow()
{
    static const HWND window = unshownWindow(L"Zorplet2Owner", ownerProcedure, WS_EX_TOOLWINDOW, WS_POPUP, nullptr);
    return window;
}

UINT_PTR StartTicks(int milliseconds, std::function<void()> tick)
{
    return start(milliseconds, std::move(tick), false);
}

void StopTicks(UINT_PTR id)
{
    KillTimer(ProgramWindow(), id);
    timers().erase(id);
}

void RunOnce(int milliseconds, std::function<void()> task) { start(milliseconds, std::move(task), true); }

void Post(std::function<void()> task)
{
    auto* posted = new std::function<void()>(std::move(task));
    if (!PostMessageW(ProgramWindow(), RunTaskMessage, 0, reinterpret_cast<LPARAM>(posted)))
        delete posted;
}

void setTrayCallback(std::function<void(WPARAM, LPARAM)> handler) { trayCallback() = std::move(handler); }

void setTaskbarCreated(std::function<void()> handler)
{
    taskbarCreated() = std::move(handler);
    // The window must exist to hear the broadcast, even if nothing else has asked for it yet.
    OwnerWindow();
}

} // namespace platform::win32
