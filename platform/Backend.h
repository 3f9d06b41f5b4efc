// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Cursor.h"
#include "platform/CursorDecoder.h"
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

// A file that the backend has opened for reading, and its size in bytes then.
struct OpenFile {
    std::intptr_t handle = -1;
    std::int64_t size = 0;
};
// Opens the file at `path` for reading at once, without waiting for a FIFO or a device, and keeps it open only where
// it is a regular file; else says why not, in the words below where they fit and in the system's own otherwise.
std::string openRegularFile(const std::string& path, OpenFile& file);
// Reads the file's next bytes, up to `count` of them, into `into` and sets how many (none at its end); or says why
// not.
std::string readFromFile(const OpenFile& file, unsigned char* into, std::size_t count, std::size_t& read);
void closeFile(const OpenFile& file);
// Every image of an icon file that the layer's own decoder leaves to the system's reader, in the file's order; or
// why that cannot read it. An image larger than the bound of PictureLimits.h is refused before its pixels are made.
std::string decodeSystemIcon(const unsigned char* bytes, std::size_t size, std::vector<Image>& images);
// The backend's picture of a decoded file, with that icon handle and path; or none, and why not.
std::shared_ptr<const Picture::Data> nativePicture(PictureFile file, Handle handle, const std::string& path,
                                                   std::string& problem);
// The backend's mouse pointer of a cursor file's shape; none where the system refuses it.
std::shared_ptr<const Cursor::Data> nativeCursor(const CursorShape& shape);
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
inline constexpr char NotDecoded[] = "The picture could not be decoded";
// What notAFolder says of a path that does not lead to a folder.
inline constexpr char FolderNotFound[] = "No such folder";
inline constexpr char NotAFolder[] = "Not a folder";

// Twips as the journal writes them: at most six digits, with no trailing zeros ("9502.5").
std::string journalTwips(float value);

} // namespace backend

} // namespace platform
