// SPDX-License-Identifier: MIT
#include "shell/Outline.h"

namespace {

platform::HRGN createPart(const OutlinePart& part)
{
    return part.kind == OutlinePart::Ellipse ? platform::CreateEllipticRgn(part.left, part.top, part.right, part.bottom)
                                             : platform::CreateRectRgn(part.left, part.top, part.right, part.bottom);
}

} // namespace

platform::HRGN CreateOutlineRgn()
{
    const platform::HRGN base = createPart(Form1Outline.front());
    // Order matters: BelowEggTop cuts rows 120 to 219 before EggBottom adds its own rows there,
    // and RingHole comes last so that no later part fills it.
    for (auto part = Form1Outline.begin() + 1; part != Form1Outline.end(); ++part)
        platform::CombineRgn(base, base, createPart(*part), part->mode);
    return base;
}
