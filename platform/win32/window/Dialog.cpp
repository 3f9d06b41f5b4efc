// SPDX-License-Identifier: MIT
#include "platform/Dialog.h"

#include "platform/App.h"
#include "platform/Twips.h"
#include "platform/win32/Colors.h"
#include "platform/win32/Wide.h"
#include "platform/win32/app/ProgramWindow.h"
#include "platform/win32/picture/PictureData.h"
#include "platform/win32/window/DialogWindow.h"
#include "platform/win32/window/DisplayScale.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace platform {

namespace {

constexpr wchar_t dialogClassName[] = L"Zorplet2Dialog";
constexpr wchar_t pictureBoxClassName[] = L"Zorplet2PictureBox";
// A picture box's dots per inch: its picture, made for 96, is drawn in proportion.
constexpr wchar_t dpiProperty[] = L"Zorplet2Dpi";

// A window is in this set from the end of DialogWindow's constructor to the start of its
// destructor; HandleDialogMessage goes by it. The set is built at the first call.
std::set<HWND>& dialogWindows()
{
    static std::set<HWND> windows;
    return windows;
}

// Each edge of the layout's rectangle in its place on the device, so that neighbours stay neighbours.
RECT onDevice(const DialogWindow& dialog, const RECT& rect)
{
    return {dialog.toDevice(rect.left), dialog.toDevice(rect.top), dialog.toDevice(rect.right),
            dialog.toDevice(rect.bottom)};
}

RECT boxInPixels(const DialogWindow& dialog, const TwipsBox& box)
{
    const int left = twipsToPixels(box.left);
    const int top = twipsToPixels(box.top);
    return onDevice(dialog, {left, top, left + twipsToPixels(box.width), top + twipsToPixels(box.height)});
}

// A line one pixel of the dialog thick from its first end point up to, not including, its second.
RECT lineInPixels(const DialogWindow& dialog, float x1, float y1, float x2, float y2)
{
    const POINT from{twipsToPixels(x1), twipsToPixels(y1)};
    const POINT to{twipsToPixels(x2), twipsToPixels(y2)};
    const int left = std::min(from.x, to.x);
    const int top = std::min(from.y, to.y);
    const int width = std::max<int>(std::abs(to.x - from.x), 1);
    const int height = std::max<int>(std::abs(to.y - from.y), 1);
    RECT line = onDevice(dialog, {left, top, left + width, top + height});
    // One pixel of the layout stays at least one of the device.
    line.right = std::max(line.right, line.left + 1);
    line.bottom = std::max(line.bottom, line.top + 1);
    return line;
}

// A picture box draws its picture from the top-left over the face colour, in proportion to its dialog's layout
// (GDI stretches blends nearest-neighbour, so whole factors keep each pixel square), and takes the focus when
// clicked or tabbed to.
LRESULT CALLBACK pictureBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        RECT whole;
        GetClientRect(window, &whole);
        FillRect(dc, &whole, GetSysColorBrush(COLOR_BTNFACE));
        if (const auto* picture = reinterpret_cast<const Picture::Data*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
            const int dpi = static_cast<int>(reinterpret_cast<INT_PTR>(GetPropW(window, dpiProperty)));
            const HDC source = CreateCompatibleDC(dc);
            const HGDIOBJ kept = SelectObject(source, picture->bitmap);
            const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
            GdiAlphaBlend(dc, 0, 0, MulDiv(picture->width, dpi, USER_DEFAULT_SCREEN_DPI),
                          MulDiv(picture->height, dpi, USER_DEFAULT_SCREEN_DPI), source, 0, 0, picture->width,
                          picture->height, blend);
            SelectObject(source, kept);
            DeleteDC(source);
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_LBUTTONDOWN:
        SetFocus(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The buttons and labels of common controls 6, which the manifest asks for, loaded at the first dialog.
void loadCommonControls()
{
    // The static runs this once. The library is never freed, so its window classes stay available,
    // and a missing library or function just leaves the call out.
    static const bool loaded = [] {
        using Init = BOOL WINAPI(const INITCOMMONCONTROLSEX*);
        const HMODULE library = LoadLibraryW(L"comctl32.dll");
        auto* init = library
            ? reinterpret_cast<Init*>(reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")))
            : nullptr;
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
        return init && init(&controls);
    }();
    (void)loaded;
}

void registerClasses(WNDPROC dialogProcedure)
{
    loadCommonControls();
    static const bool registered = [dialogProcedure] {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSW windowClass{};
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpfnWndProc = dialogProcedure;
        windowClass.lpszClassName = dialogClassName;
        RegisterClassW(&windowClass);
        windowClass.hbrBackground = nullptr;
        windowClass.lpfnWndProc = pictureBoxProcedure;
        windowClass.lpszClassName = pictureBoxClassName;
        RegisterClassW(&windowClass);
        return true;
    }();
    (void)registered;
}

// Each control is made above those before it.
HWND child(DialogWindow& dialog, const wchar_t* className, const std::wstring& text, DWORD style, DWORD extendedStyle,
           const RECT& place, int id = 0)
{
    // For a child window the menu argument carries the control's number, which comes back in
    // WM_COMMAND. Controls that send no commands keep 0.
    const HWND window =
        CreateWindowExW(extendedStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                        place.left, place.top, place.right - place.left, place.bottom - place.top, dialog.hwnd(),
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    // Without this, buttons and labels would use the old system font. The control only borrows the
    // handle, so the font must outlive it.
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(dialog.font()), FALSE);
    ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return window;
}

// The boxes were laid out for a narrower dialog font than most desktops have: a line that would be cut off is set
// in a slightly smaller size of the same font instead.
HFONT fontFittingBox(DialogWindow& dialog, const std::wstring& text, int width)
{
    constexpr int smallestTenths = 60;
    const HDC dc = GetDC(dialog.hwnd());
    LOGFONTW face{};
    GetObjectW(dialog.font(), sizeof face, &face);
    const int dpi = static_cast<int>(dialog.dpi());
    const int tenths = MulDiv(std::abs(face.lfHeight), 720, dpi);
    HFONT font = dialog.font();
    for (int smaller = 0;; smaller += 5) {
        const HGDIOBJ kept = SelectObject(dc, font);
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        SelectObject(dc, kept);
        if (extent.cx <= width || tenths - smaller - 5 < smallestTenths)
            break;
        font = dialog.smallerFont(smaller + 5);
    }
    ReleaseDC(dialog.hwnd(), dc);
    return font;
}

// Labels and lines have no window: the dialog draws them.
std::unique_ptr<DialogControlWindow> labelDrawing(DialogWindow& dialog, const TwipsBox& box, const std::string& text,
                                                  std::optional<Color> color)
{
    DialogWindow::Drawing label;
    label.place = boxInPixels(dialog, box);
    label.text = win32::widen(text);
    label.font = fontFittingBox(dialog, label.text, label.place.right - label.place.left);
    label.color = color;
    dialog.addDrawing(std::move(label));
    return std::make_unique<DialogControlWindow>(nullptr);
}

std::unique_ptr<DialogControlWindow> lineDrawing(DialogWindow& dialog, float x1, float y1, float x2, float y2,
                                                 Color color)
{
    DialogWindow::Drawing line;
    line.place = lineInPixels(dialog, x1, y1, x2, y2);
    line.color = color;
    dialog.addDrawing(std::move(line));
    return std::make_unique<DialogControlWindow>(nullptr);
}

// The dialog window keeps the picture as long as its box shows it.
std::unique_ptr<DialogControlWindow> pictureBoxWindow(DialogWindow& dialog, const TwipsBox& box, const Picture& picture)
{
    dialog.keep(picture);
    const HWND shown = child(dialog, pictureBoxClassName, L"", WS_TABSTOP, WS_EX_CLIENTEDGE, boxInPixels(dialog, box));
    SetWindowLongPtrW(shown, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(picture.native()));
    SetPropW(shown, dpiProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(dialog.dpi())));
    return std::make_unique<DialogControlWindow>(shown);
}

std::unique_ptr<DialogControlWindow> buttonWindow(DialogWindow& dialog, const TwipsBox& box, const std::string& caption,
                                                  int id)
{
    return std::make_unique<DialogControlWindow>(
        child(dialog, L"BUTTON", win32::widen(caption), BS_PUSHBUTTON | WS_TABSTOP, 0, boxInPixels(dialog, box), id));
}

// The desktop's font of message boxes, as dialogs use, at the dialog's dots per inch.
HFONT messageFont(unsigned dpi, int tenthsSmaller)
{
    LOGFONTW face = win32::messageFontAtDpi(dpi);
    if (tenthsSmaller > 0) {
        // Works in tenths of a point and back to pixels: at 96 dpi a height of 12 is 90 tenths, 5
        // less is 85, which gives 11 pixels. The negative height asks for the size of the letters,
        // without the leading of the line.
        const int tenths = MulDiv(std::abs(face.lfHeight), 720, static_cast<int>(dpi)) - tenthsSmaller;
        face.lfHeight = -MulDiv(tenths, static_cast<int>(dpi), 720);
    }
    return CreateFontIndirectW(&face);
}

} // namespace

DialogControl::DialogControl(std::string name, std::unique_ptr<DialogControlWindow> native)
    : controlName(std::move(name))
    , native(std::move(native))
{
}

DialogControl::~DialogControl()
{
    if (native && native->hwnd())
        DestroyWindow(native->hwnd());
}

Label::Label(DialogWindow& dialog, std::string name, const TwipsBox& box, const std::string& text,
             std::optional<Color> color)
    : DialogControl(std::move(name), labelDrawing(dialog, box, text, color))
{
}

Line::Line(DialogWindow& dialog, std::string name, float x1, float y1, float x2, float y2, Color color)
    : DialogControl(std::move(name), lineDrawing(dialog, x1, y1, x2, y2, color))
{
}

PictureBox::PictureBox(DialogWindow& dialog, std::string name, const TwipsBox& box, const Picture& picture)
    : DialogControl(std::move(name), pictureBoxWindow(dialog, box, picture))
{
}

CommandButton::CommandButton(DialogWindow& dialog, std::string name, const TwipsBox& box, const std::string& caption)
    : DialogControl(std::move(name), buttonWindow(dialog, box, caption, dialog.nextControlId()))
{
    // Numbers start at 101, clear of IDOK and IDCANCEL. The dialog window stores this object's
    // address, so a button must not move in memory once it is made.
    dialog.addButton(GetDlgCtrlID(window()->hwnd()), *this);
}

// The dialog opens on the primary monitor, laid out and lettered at its dots per inch.
DialogWindow::DialogWindow(Dialog& dialog, const std::string& caption, int width, int height)
    : dialog(&dialog)
    , layoutDpi(std::max<unsigned>(win32::primaryDpi(), USER_DEFAULT_SCREEN_DPI))
    , dialogFont(messageFont(dpi(), 0))
{
    registerClasses(procedure);
    // The dialog paints its face and its labels and lines beneath its windows.
    constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    constexpr DWORD extendedStyle = WS_EX_CONTROLPARENT;
    const RECT outer = win32::outerRectAtDpi(onDevice(*this, {0, 0, width, height}), style, extendedStyle, dpi());
    window = CreateWindowExW(extendedStyle, dialogClassName, win32::widen(caption).c_str(), style, CW_USEDEFAULT,
                             CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top, win32::OwnerWindow(),
                             nullptr, GetModuleHandleW(nullptr), this);
    dialogWindows().insert(window);
}

DialogWindow::~DialogWindow()
{
    dialogWindows().erase(window);
    // Cuts the link first: messages sent during DestroyWindow then go to the default procedure
    // rather than to a half-destroyed object.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
    // Fonts go after the windows that draw with them. The kept pictures go later still, as
    // members, when this body has ended.
    DeleteObject(dialogFont);
    for (const auto& [tenths, font] : smallerFonts)
        DeleteObject(font);
}

HFONT DialogWindow::smallerFont(int tenths)
{
    // The first request for a size adds an empty entry and fills it through the reference; later
    // labels of the same size share that font.
    HFONT& font = smallerFonts[tenths];
    if (!font)
        font = messageFont(dpi(), tenths);
    return font;
}

LRESULT CALLBACK DialogWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The object's pointer arrives with this message, while CreateWindowExW is still running, so
    // `window` is set here for the messages that follow. Earlier ones find no object and get the
    // default treatment.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<DialogWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

void DialogWindow::addDrawing(Drawing drawing)
{
    drawings.push_back(std::move(drawing));
    InvalidateRect(window, &drawings.back().place, TRUE);
}

// Labels are transparent over what lies below them, in their own colour or the desktop's colour of text; the
// colours of the desktop are looked up at each painting.
void DialogWindow::paint()
{
    PAINTSTRUCT painting;
    const HDC dc = BeginPaint(window, &painting);
    SetBkMode(dc, TRANSPARENT);
    for (const Drawing& drawing : drawings) {
        const COLORREF color = drawing.color ? win32::toColorRef(*drawing.color) : GetSysColor(COLOR_WINDOWTEXT);
        if (drawing.text.empty()) {
            const HBRUSH brush = CreateSolidBrush(color);
            FillRect(dc, &drawing.place, brush);
            DeleteObject(brush);
            continue;
        }
        const HGDIOBJ kept = SelectObject(dc, drawing.font);
        SetTextColor(dc, color);
        RECT box = drawing.place;
        DrawTextW(dc, drawing.text.c_str(), static_cast<int>(drawing.text.size()), &box,
                  DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc, kept);
    }
    EndPaint(window, &painting);
}

LRESULT DialogWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case DM_GETDEFID:
        if (defaultButton)
            return MAKELRESULT(GetDlgCtrlID(defaultButton->window()->hwnd()), DC_HASDEFID);
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
            clicked(LOWORD(wParam));
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && focusControl)
            SetFocus(focusControl);
        return 0;
    case WM_CLOSE:
        if (!dialog)
            return 0;
        inClose = true;
        if (const std::function<void()> unload = dialog->Unload)
            unload();
        inClose = false;
        if (dialog)
            ShowWindow(window, SW_HIDE);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Esc comes as IDCANCEL and presses the cancel button; Enter comes as the default button's number. The handler
// may close the dialog and with it the button: it runs from a copy.
void DialogWindow::clicked(int id)
{
    CommandButton* button = nullptr;
    if (id == IDCANCEL)
        button = cancelButton;
    else if (const auto found = buttons.find(id); found != buttons.end())
        button = found->second;
    if (!button)
        return;
    if (const std::function<void()> click = button->Click)
        click();
}

// The size is that of the inside of the window, in twips; DialogWindow applies the scale and adds
// the frame.
Dialog::Dialog(const std::string& caption, float widthTwips, float heightTwips)
    : native(std::make_unique<DialogWindow>(*this, caption, twipsToPixels(widthTwips), twipsToPixels(heightTwips)))
{
}

// A dialog discarded from its own close goes once that close is over.
Dialog::~Dialog()
{
    // The controls destroy their own windows, so they go before the dialog's window does.
    controls.clear();
    native->detach();
    if (native->closing()) {
        // Taken out of the unique_ptr, which would otherwise delete the object at the end of this
        // destructor, with its WM_CLOSE still being handled.
        DialogWindow* const closing = native.release();
        ShowWindow(closing->hwnd(), SW_HIDE);
        win32::Post([closing] { delete closing; });
    }
}

void Dialog::setIcon(const Picture& picture)
{
    native->keep(picture);
    // This is the monitor's real resolution, not the dialog's rounded one: at 144 dpi the letters
    // are made for 96, but the icons for 144.
    const unsigned dpi = win32::windowDpi(native->hwnd());
    SendMessageW(native->hwnd(), WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(win32::iconOf(picture, win32::systemMetricAtDpi(SM_CXSMICON, dpi))));
    SendMessageW(native->hwnd(), WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(win32::iconOf(picture, win32::systemMetricAtDpi(SM_CXICON, dpi))));
}

void Dialog::setDefaultButton(CommandButton& button)
{
    native->setDefaultButton(button);
    // This draws the button as the default one; what Enter presses is decided by the answer to
    // DM_GETDEFID.
    SendMessageW(button.window()->hwnd(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void Dialog::setCancelButton(CommandButton& button) { native->setCancelButton(button); }

// IsDialogMessage tabs through the controls in their stacking order, top first.
void Dialog::setTabOrder(const std::vector<DialogControl*>& order)
{
    // Each tab stop is put directly behind the one before it. For a button, a label and a second
    // button, the first goes to the top, the label is passed over and the second button goes
    // behind the first.
    HWND previous = HWND_TOP;
    for (const DialogControl* control : order) {
        const HWND next = control->window()->hwnd();
        if (!(GetWindowLongW(next, GWL_STYLE) & WS_TABSTOP))
            continue;
        ::SetWindowPos(next, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = next;
    }
}

void Dialog::setFocus(DialogControl& control)
{
    native->focusControl = control.window()->hwnd();
    // In an inactive dialog the control is just remembered, and WM_ACTIVATE or show() focuses it
    // later; SetFocus at this point would activate the dialog.
    if (GetActiveWindow() == native->hwnd())
        SetFocus(native->focusControl);
}

void Dialog::centreOnScreen()
{
    RECT outer;
    GetWindowRect(native->hwnd(), &outer);
    // The screen's twips are the device's, in whole factors.
    const int scale = win32::scaleOfDpi(native->dpi());
    const float left = (ScreenWidth() - pixelsToTwips(static_cast<double>(outer.right - outer.left) / scale)) / 2;
    const float top = (ScreenHeight() - pixelsToTwips(static_cast<double>(outer.bottom - outer.top) / scale)) / 2;
    ::SetWindowPos(native->hwnd(), nullptr,
                   ScreenOrigin().x + static_cast<int>(std::lround(left * scale / TwipsPerPixel)),
                   ScreenOrigin().y + static_cast<int>(std::lround(top * scale / TwipsPerPixel)), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Dialog::show()
{
    const HWND window = native->hwnd();
    // SW_SHOW would leave a minimized window minimized.
    ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
    BringWindowToTop(window);
    SetForegroundWindow(window);
    if (native->focusControl)
        SetFocus(native->focusControl);
}

// Takes the same path as the title bar's close button and returns after the Unload handler has
// run, so the dialog may no longer exist by then.
void Dialog::close() { SendMessageW(native->hwnd(), WM_CLOSE, 0, 0); }

namespace win32 {

bool HandleDialogMessage(MSG& message)
{
    // Messages posted to the thread have no window and cannot belong to a dialog.
    if (dialogWindows().empty() || !message.hwnd)
        return false;
    // Keys arrive at the focused control, so the search climbs to its top-level window. GA_ROOT
    // follows parents, not owners, and so stops at the dialog.
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    // On true the message has been dealt with, and the loop must not translate or dispatch it
    // again.
    return dialogWindows().count(root) && IsDialogMessageW(root, &message);
}

} // namespace win32

} // namespace platform
