#include "core/Form1.h"

#include "platform/App.h"
#include "platform/Region.h"
#include "shell/Outline.h"

namespace {

platform::HRGN createPart(const OutlinePart& part)
{
    return part.kind == OutlinePart::Ellipse
        ? platform::CreateEllipticRgn(part.left, part.top, part.right, part.bottom)
        : platform::CreateRectRgn(part.left, part.top, part.right, part.bottom);
}

} // namespace

void Form1::ShapeWindow()
{
    // Each part is made just before it joins the base, and the window ends up owning the base.
    const platform::HRGN base = createPart(Form1Outline.front());
    for (auto part = Form1Outline.begin() + 1; part != Form1Outline.end(); ++part)
        platform::CombineRgn(base, base, createPart(*part), part->mode);
    platform::SetWindowRgn(hWnd(), base, platform::True);
}

void Form1::CentreWindow()
{
    setLeft((platform::ScreenWidth() - width()) / 2);
    setTop((platform::ScreenHeight() - height()) / 2);
}
