// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Handles.h"
#include "platform/Picture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Form;
class MenuItem;
struct NotifyIconData;

// Where the layer's shared sources and its backend meet: what each backend gives the shared calls, and what those
// give back to each backend. Only the layer's own sources include this.
namespace backend {

// The program file's name, as the message of Fatal on standard error starts.
std::string programName();
// Shows Fatal's message in a box, where there is a display to show it on, and returns once it is closed. The box
// stands in front of the form that shows (shownForm), topmost or not.
void showFatalMessage(const std::string& message);
// The first form whose window shows now, or none.
const Form* shownForm();

// Pops up the items of `root` at the pointer; returns the item chosen, or none, once the menu closes.
MenuItem* popUpMenu(MenuItem& root);

// Puts the form's window into the topmost group (HWND_TOPMOST) or takes it out (HWND_NOTOPMOST).
void placeInStackingOrder(const Form& form, int insertAfter, int x, int y, int cx, int cy, unsigned flags);

// A native periodic timer of the backend, named by an id that is never 0.
using TimerId = std::uintptr_t;
// Starts a native timer that calls `tick` from the event loop every `milliseconds` (more than 0) until it is
// stopped.
TimerId startTimer(int milliseconds, std::function<void()> tick);
void stopTimer(TimerId timer);

// A tray icon is named by its window and its uID.
using TrayIconKey = std::pair<Handle, std::uint32_t>;
// The tray calls of a well-formed record; each returns whether it was carried out.
bool addTrayIcon(const TrayIconKey& key, const NotifyIconData& data);
bool modifyTrayIcon(const TrayIconKey& key, const NotifyIconData& data);
bool removeTrayIcon(const TrayIconKey& key);
// Whether the desktop has a notification area right now.
bool desktopHasNotificationArea();
// Takes every icon the program put in the tray out of it, for an end that runs no unload handler.
void removeAllTrayIcons();
// A tray icon's mouse message reaches its window as the record's callback message asks: the window takes
// WM_MOUSEMOVE on its MouseMove handler, with the mouse message as x in pixels.
void deliverTrayCallback(Handle window, std::uint32_t callbackMessage, std::uint32_t mouseMessage);

// A new icon handle for the picture, which finds it while something still holds it; the handles of pictures gone
// since are dropped.
Handle newPictureHandle(const std::shared_ptr<const Picture::Data>& data);
// Which image of an icon file, given their sizes in the file's order, stands for the file, as the system's large
// icons are: the first one of the size nearest to theirs.
std::size_t largeIconIndex(const std::vector<Size>& sizes);
// A picture's pixels as a face is composed of them, top row first, rows `stride` pixels apart: premultiplied 32-bit
// pixels (0xAARRGGBB), or indices into a palette of 256 such colours, each opaque or clear (0); neither for a null
// picture.
struct PicturePixels {
    const std::uint32_t* pixels = nullptr;
    const std::uint8_t* indices = nullptr;
    const std::uint32_t* palette = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};
PicturePixels picturePixels(const Picture& picture);
// Ends the program: the picture at `path` cannot be loaded, for `reason`.
[[noreturn]] void pictureNotLoaded(const std::string& path, const std::string& reason);
// What the readers of picture files say of a file they cannot read.
inline constexpr char FileNotFound[] = "File not found";
inline constexpr char FolderInPlace[] = "A folder stands where the file should be";
inline constexpr char DeviceInPlace[] = "A FIFO or a device stands where the file should be";
inline constexpr char FileTooLarge[] = "The file is far larger than any picture";
inline constexpr char FileEmpty[] = "The file is empty";
// What notAFolder says of a path that does not lead to a folder.
inline constexpr char FolderNotFound[] = "No such folder";
inline constexpr char NotAFolder[] = "Not a folder";

// Twips as the journal writes them: at most six digits, with no trailing zeros ("9502.5").
std::string journalTwips(float value);

} // namespace backend

} // namespace platform
