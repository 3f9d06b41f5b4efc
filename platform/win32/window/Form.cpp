// SPDX-License-Identifier: MIT
#include "platform/Form.h"

#include "platform/App.h"
#include "platform/Backend.h"
#include "platform/Fatal.h"
#include "platform/Twips.h"
#include "platform/win32/Colors.h"
#include "platform/win32/Wide.h"
#include "platform/win32/picture/CursorData.h"
#include "platform/win32/picture/PictureData.h"
#include "platform/win32/window/DisplayScale.h"
#include "platform/win32/window/FormWindow.h"
#include "platform/win32/window/InputCodes.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

constexpr wchar_t formClassName[] = L"Zorplet2Form";

// Double-clicks are told apart by the window class.
void registerFormClass(WNDPROC procedure)
{
    static const bool registered = [procedure] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = formClassName;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

// The region's rows as GDI rectangles, one for each run, each pixel `scale` device pixels square, in a region of
// Windows' own.
::HRGN windowsRegion(const PixelRegion& region, int scale)
{
    std::vector<RECT> rects;
    region.forEachRow([&](int y, const PixelRegion::Span* first, const PixelRegion::Span* last) {
        for (const PixelRegion::Span* span = first; span != last; ++span)
            rects.push_back({span->first * scale, y * scale, span->last * scale, (y + 1) * scale});
    });
    std::vector<unsigned char> bytes(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
    auto* data = reinterpret_cast<RGNDATA*>(bytes.data());
    const Rect bounds = region.boundingRect();
    data->rdh = {sizeof(RGNDATAHEADER),
                 RDH_RECTANGLES,
                 static_cast<DWORD>(rects.size()),
                 static_cast<DWORD>(rects.size() * sizeof(RECT)),
                 {bounds.left * scale, bounds.top * scale, bounds.right() * scale, bounds.bottom() * scale}};
    std::copy(rects.begin(), rects.end(), reinterpret_cast<RECT*>(data->Buffer));
    return ExtCreateRegion(nullptr, static_cast<DWORD>(bytes.size()), data);
}

} // namespace

std::unique_ptr<FormWindow, Form::WindowDeleter> Form::openWindow(Form& form)
{
    return std::unique_ptr<FormWindow, WindowDeleter>(new FormWindow(form));
}

void Form::WindowDeleter::operator()(FormWindow* window) const { delete window; }

bool backend::windowShows(const Form& form) { return IsWindowVisible(form.window()->hwnd()) != FALSE; }

void backend::showWindow(Form& form, bool visible)
{
    const HWND window = form.window()->hwnd();
    if (visible)
        form.window()->showIcon();
    ShowWindow(window, visible ? SW_SHOW : SW_HIDE);
    if (visible) {
        BringWindowToTop(window);
        SetForegroundWindow(window);
    }
}

// The window icon is also the taskbar button's. A hidden window takes it when it is shown: setting an icon costs
// the start-up, before the tray icon, a round to the display for each of its sizes (bench.sh's wine_exec_to_tray).
void backend::showWindowIcon(Form& form)
{
    if (windowShows(form))
        form.window()->showIcon();
}

namespace {
RECT windowRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}
} // namespace

float backend::windowLeft(const Form& form)
{
    return form.window()->toTwips(windowRect(form.window()->hwnd()).left - ScreenOrigin().x);
}
float backend::windowTop(const Form& form)
{
    return form.window()->toTwips(windowRect(form.window()->hwnd()).top - ScreenOrigin().y);
}

void backend::placeWindow(Form& form, float left, float top)
{
    const FormWindow& window = *form.window();
    ::SetWindowPos(window.hwnd(), nullptr, ScreenOrigin().x + window.toDevice(left),
                   ScreenOrigin().y + window.toDevice(top), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Windows carries out every move the program makes itself: a drag needs no window manager's help here.
void backend::dragWindow(Form& form, float left, float top) { placeWindow(form, left, top); }

void backend::beginWindowDrag(Form&) { }

void backend::closeWindow(Form& form) { SendMessageW(form.window()->hwnd(), WM_CLOSE, 0, 0); }

void backend::setWindowOutline(Form& form, const PixelRegion& region, bool redraw)
{
    form.window()->setOutline(region, redraw);
}

void backend::repaintControls(Form& form, const Rect& area) { form.window()->controlsChanged(area); }

namespace {

// The back colour as the opaque pixel the face is composed over.
std::uint32_t groundPixelOf(const Form& form)
{
    const COLORREF colour = win32::toColorRef(form.backColor());
    return 0xFF000000u | GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

} // namespace

FormWindow::FormWindow(Form& form)
    : form(form)
    , canvas({twipsToPixels(form.width()), twipsToPixels(form.height())}, groundPixelOf(form))
    , mouse(
          form, [this] { SetCapture(window); },
          [this] {
              if (GetCapture() == window)
                  ReleaseCapture();
          })
{
    registerFormClass(procedure);
    // Made on the primary monitor, at its scale.
    scale = win32::scaleOfDpi(win32::primaryDpi());
    window = CreateWindowExW(WS_EX_APPWINDOW, formClassName, win32::widen(form.caption()).c_str(),
                             WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, toDevice(form.width()),
                             toDevice(form.height()), nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window)
        Fatal("Cannot make the window: " + win32::errorText(GetLastError()) + ".");
    if (const int own = win32::scaleOfDpi(win32::windowDpi(window)); own != scale) {
        scale = own;
        ::SetWindowPos(window, nullptr, 0, 0, toDevice(form.width()), toDevice(form.height()),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

int FormWindow::toDevice(double twips) const { return static_cast<int>(std::lround(twips * scale / TwipsPerPixel)); }

float FormWindow::toTwips(int devicePixels) const { return pixelsToTwips(static_cast<double>(devicePixels) / scale); }

// Windows' own elliptic regions have other rows than ours: the window takes our rows as they are, at its scale.
void FormWindow::setOutline(const PixelRegion& region, bool redraw)
{
    outline = region;
    canvas.setOutline(region);
    if (const ::HRGN shape = windowsRegion(region, scale); shape && !::SetWindowRgn(window, shape, redraw))
        DeleteObject(shape);
}

// The icons of the sizes that Windows asks for at the window's scale, the small one for the title and taskbar.
void FormWindow::showIcon()
{
    const unsigned dpi = win32::windowDpi(window);
    const Picture& picture = form.icon();
    SendMessageW(window, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(win32::iconOf(picture, win32::systemMetricAtDpi(SM_CXSMICON, dpi))));
    SendMessageW(window, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(win32::iconOf(picture, win32::systemMetricAtDpi(SM_CXICON, dpi))));
}

// On a monitor of another scale the window takes Windows' suggested place and its own size at that scale.
void FormWindow::dpiChanged(unsigned dpi, const RECT& suggested)
{
    scale = win32::scaleOfDpi(dpi);
    ::SetWindowPos(window, nullptr, suggested.left, suggested.top, toDevice(form.width()), toDevice(form.height()),
                   SWP_NOZORDER | SWP_NOACTIVATE);
    if (!outline.isEmpty())
        setOutline(outline, false);
    showIcon();
    InvalidateRect(window, nullptr, FALSE);
}

FormWindow::~FormWindow()
{
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
}

LRESULT CALLBACK FormWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_DPICHANGED:
        dpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_LBUTTONDOWN:
        pressed(LeftButton, wParam, false);
        return 0;
    case WM_RBUTTONDOWN:
        pressed(RightButton, wParam, false);
        return 0;
    case WM_MBUTTONDOWN:
        pressed(MiddleButton, wParam, false);
        return 0;
    case WM_LBUTTONDBLCLK:
        pressed(LeftButton, wParam, true);
        return 0;
    case WM_RBUTTONDBLCLK:
        pressed(RightButton, wParam, true);
        return 0;
    case WM_MBUTTONDBLCLK:
        pressed(MiddleButton, wParam, true);
        return 0;
    case WM_MOUSEMOVE:
        moved(wParam);
        return 0;
    case WM_LBUTTONUP:
        released(LeftButton, wParam);
        return 0;
    case WM_RBUTTONUP:
        released(RightButton, wParam);
        return 0;
    case WM_MBUTTONUP:
        released(MiddleButton, wParam);
        return 0;
    // A popup menu or a dialog that opens during a press takes the mouse and with it the release: that press is
    // over.
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != window)
            mouse.drop();
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) != HTCLIENT)
            break;
        setControlCursor();
        return TRUE;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        key(true, wParam);
        if (message == WM_KEYDOWN)
            return 0;
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        key(false, wParam);
        if (message == WM_KEYUP)
            return 0;
        break;
    case WM_CLOSE:
        backend::windowClosed(form);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A hidden window is painted whole when it is shown, and has no pointer over it.
void FormWindow::controlsChanged(const Rect& area)
{
    canvas.invalidate(area);
    if (!IsWindowVisible(window))
        return;
    if (!area.isEmpty()) {
        const RECT rect{area.left * scale, area.top * scale, area.right() * scale, area.bottom() * scale};
        InvalidateRect(window, &rect, FALSE);
    }
    POINT at;
    if (!mouse.captured() && GetCursorPos(&at) && WindowFromPoint(at) == window)
        setControlCursor();
}

// Paints and exposures copy from the composed face, each pixel made `scale` device pixels square.
void FormWindow::paint()
{
    PAINTSTRUCT paintInfo;
    const HDC screen = BeginPaint(window, &paintInfo);
    if (canvas.stale())
        canvas.compose(form.controls());
    const RECT device = paintInfo.rcPaint;
    const int left = std::max(0, static_cast<int>(device.left) / scale);
    const int top = std::max(0, static_cast<int>(device.top) / scale);
    const int width = std::min(canvas.width(), static_cast<int>(device.right + scale - 1) / scale) - left;
    const int height = std::min(canvas.height(), static_cast<int>(device.bottom + scale - 1) / scale) - top;
    if (width > 0 && height > 0) {
        // The rows to copy as a picture of their own.
        const BITMAPINFO rows = win32::topDownBitmapInfo(canvas.width(), height);
        SetStretchBltMode(screen, COLORONCOLOR);
        StretchDIBits(screen, left * scale, top * scale, width * scale, height * scale, left, 0, width, height,
                      canvas.pixels() + static_cast<std::size_t>(top) * canvas.width(), &rows, DIB_RGB_COLORS, SRCCOPY);
    }
    EndPaint(window, &paintInfo);
}

PointerPlace FormWindow::pointer() const
{
    const DWORD at = GetMessagePos();
    const RECT rect = windowRect(window);
    return {static_cast<double>(GET_X_LPARAM(at) - rect.left) / scale,
            static_cast<double>(GET_Y_LPARAM(at) - rect.top) / scale};
}

namespace {
constexpr WPARAM buttonFlag(int button)
{
    return button == LeftButton ? MK_LBUTTON : button == RightButton ? MK_RBUTTON : MK_MBUTTON;
}
constexpr WPARAM anyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;
} // namespace

// On a control with a DblClick route a double-click's second press is that alone; elsewhere it is an ordinary press.
void FormWindow::pressed(int button, WPARAM held, bool doubleClick)
{
    if (ending())
        return;
    const PointerPlace at = pointer();
    if (doubleClick && mouse.doubleClick(button, at))
        return;
    mouse.press(button, (held & anyButton) == buttonFlag(button), win32::shiftState(), at, at);
}

void FormWindow::moved(WPARAM held)
{
    if (ending())
        return;
    const PointerPlace at = pointer();
    const int buttons = win32::buttonCode(held);
    mouse.move(buttons, buttons != 0, win32::shiftState(), at, at);
}

void FormWindow::released(int button, WPARAM held)
{
    if (ending())
        return;
    mouse.release(button, (held & anyButton) == 0, win32::shiftState(), pointer());
}

// A held key repeats its WM_KEYDOWN with no release between: the repeated presses pass, and the device's held flags
// make them harmless.
void FormWindow::key(bool down, WPARAM virtualKey)
{
    backend::keyReached(form, down, win32::virtualKeyCode(virtualKey), win32::shiftState());
}

// The cursor of the control under the pointer, or the arrow; a held press keeps the cursor it began with.
void FormWindow::setControlCursor()
{
    if (mouse.captured())
        return;
    POINT at;
    GetCursorPos(&at);
    ScreenToClient(window, &at);
    const PictureControl* over = form.controlAt({at.x / scale, at.y / scale});
    SetCursor(over && over->cursor() ? over->cursor()->native().cursor : LoadCursorW(nullptr, IDC_ARROW));
}

} // namespace platform
