// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Cursor.h"
#include "platform/CursorDecoder.h"
#include "platform/Geometry.h"
#include "platform/Handles.h"
#include "platform/Picture.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Form;
class MenuItem;
class PixelRegion;
struct NotifyIconData;

// Where the layer's shared sources and its backend meet. A call of the interface keeps its checks, its journal line,
// its test hooks and its state in the shared sources, and asks the backend through the hooks below to carry it out
// natively; the backend hands the window system's events back through the calls marked "shared". Only the layer's
// own sources include this.
namespace backend {

// The program file's name, as the message of Fatal on standard error starts.
std::string programName();
// The full path of the folder that holds the running program file, without a trailing separator.
std::string programFolder();
// Hides every window of the program and leaves the event loop, with status 0.
void endEventLoop();
// Runs `arrived` from the event loop each time the program is asked to end from outside: SIGTERM, SIGINT and SIGHUP
// on Linux; Ctrl+C, Ctrl+Break and the closing of the starting console on Windows. Called once.
void onTerminationSignal(std::function<void()> arrived);
// Shows Fatal's message in a box, where there is a display to show it on, and returns once it is closed. The box
// stands in front of the form that shows (shownForm), topmost or not.
void showFatalMessage(const std::string& message);

// The form's native window. Places are in twips from the screen's top-left corner (ScreenOrigin).
bool windowShows(const Form& form);
// Shows the window in front of the others, active and cut to its outline, with the form's icon; or hides it.
void showWindow(Form& form, bool visible);
// Gives the window the form's icon.
void showWindowIcon(Form& form);
float windowLeft(const Form& form);
float windowTop(const Form& form);
// Moves the window at once.
void placeWindow(Form& form, float left, float top);
// A drag's move: carried out by the program, or by the window manager where it does not honour the program's moves.
void dragWindow(Form& form, float left, float top);
// A press that drags the window begins.
void beginWindowDrag(Form& form);
// Asks the window to close, as the window manager's close button does.
void closeWindow(Form& form);
// Cuts the window to the region, in the form's pixels.
void setWindowOutline(Form& form, const PixelRegion& region, bool redraw);
// Shows the area of the form's controls anew and follows the pointer's shape.
void repaintControls(Form& form, const Rect& area);
// Shared: the first form whose window shows now, or none.
const Form* shownForm();
// Shared: the window system closes the form's window; its Unload runs, then the program ends.
void windowClosed(Form& form);
// Shared: a key of the window goes down or up; the form's handler takes it, unless the program is ending or the key
// is none of ours (code 0).
void keyReached(const Form& form, bool down, int keyCode, int shift);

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
// The backend's own part of a tray icon, which goes with the icon.
struct NativeTrayIcon;
struct NativeTrayIconDeleter {
    void operator()(NativeTrayIcon* icon) const;
};
// One icon in the tray: what its records said last, and the backend's part. The picture is held so that its icon
// lives as long as the tray shows it.
struct TrayIcon {
    Handle iconHandle = 0;
    Picture picture;
    std::string tip;
    std::optional<std::uint32_t> callbackMessage;
    std::unique_ptr<NativeTrayIcon, NativeTrayIconDeleter> native;
};
// Puts a new icon into the tray, its native part made here; returns whether the tray took it. The icon is kept
// either way.
bool showTrayIcon(const TrayIconKey& key, TrayIcon& icon);
// Shows what a record changed: `named` are the flags (NIF_*) the record carries, `changed` those of them whose field
// took another value. Returns whether the tray took the change.
bool updateTrayIcon(const TrayIconKey& key, TrayIcon& icon, std::uint32_t named, std::uint32_t changed);
// Takes the icon out of the tray before it goes; returns whether the tray let it go.
bool hideTrayIcon(const TrayIconKey& key, TrayIcon& icon);
// Whether the desktop has a notification area right now.
bool desktopHasNotificationArea();
// Shared: every icon the program has in the tray, by key.
std::map<TrayIconKey, TrayIcon>& trayIcons();
// Shared: the icon of that key, or none.
TrayIcon* findTrayIcon(const TrayIconKey& key);
// Shared: takes every icon the program put in the tray out of it, for an end that runs no unload handler.
void removeAllTrayIcons();
// Shared: a tray icon's mouse message reaches its window as the record's callback message asks; the window takes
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
// Plays the WAV file at `path` asynchronously in place of the sound still playing, which stops also when this one
// cannot be played; `flags` are sndPlaySoundA's. Returns false, silently, when nothing plays.
bool playSoundFile(const char* path, unsigned flags);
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

} // namespace backend

} // namespace platform
