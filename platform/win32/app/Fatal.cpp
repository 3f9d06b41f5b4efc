// SPDX-License-Identifier: MIT
#include "platform/Backend.h"

#include "platform/App.h"
#include "platform/win32/Wide.h"
#include "platform/win32/window/FormWindow.h"

#include "platform/win32/WindowsApi.h"

namespace platform::backend {

// Supplies the executable's file name and shows a fatal message in a box that blocks until it is
// dismissed.
std::string programName()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::wstring file(path, length);
    // With no separator, npos + 1 wraps to 0 and the whole text is kept.
    return win32::narrow(file.substr(file.find_last_of(L"\\/") + 1));
}

// Owned by the form's window, the box stands above it, in the topmost group too.
void showFatalMessage(const std::string& message)
{
    const Form* form = shownForm();
    MessageBoxW(form ? form->window()->hwnd() : nullptr, win32::widen(message).c_str(),
                win32::widen(ProgramTitle()).c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

} // namespace platform::backend
