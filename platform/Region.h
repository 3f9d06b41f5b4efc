// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Handles.h"
#include "platform/PixelRegion.h"
#include "platform/VBTypes.h"

namespace platform {

// Regions are handles of ours to pixel sets; boxes are left, top, right, bottom with the right
// and bottom edges outside, as in GDI.
using HRGN = Handle;

inline constexpr int RGN_AND = 1;
inline constexpr int RGN_OR = 2;
inline constexpr int RGN_XOR = 3;
inline constexpr int RGN_DIFF = 4;

// The pixels whose centres lie inside the ellipse inscribed in the box.
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgn(int left, int top, int right, int bottom);
// dest = src1 <mode> src2; dest may be one of the sources.
void CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);
// The pixels of a region, for looking at an outline without a window.
PixelRegion RegionPixels(HRGN region);
// The window takes the region as its outline and owns it from then on: the handle is gone.
void SetWindowRgn(Handle hWnd, HRGN region, Boolean redraw);

} // namespace platform
