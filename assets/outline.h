#pragma once

// The window's visible outline: two ellipses of the egg, the key-ring loop on top,
// minus the loop's hole, clipped to the window.
namespace outline {

// True when the pixel centre lies inside the ellipse inscribed in the box
// (left, top, right-exclusive, bottom-exclusive).
bool inEllipse(int x, int y, int left, int top, int right, int bottom);

// The device's outline before the window clips it.
bool inDevice(double x, double y);
bool inWindow(int x, int y);

} // namespace outline
