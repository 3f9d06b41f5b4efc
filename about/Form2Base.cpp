// SPDX-License-Identifier: MIT
#include "about/Form2Base.h"

#include "platform/Picture.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

using platform::twipsToPixels;

namespace {

// The boxes were laid out for a narrower dialog font than most desktops have: a line that
// would be cut off is set in a slightly smaller size of the same font instead.
void fitTextToBox(QLabel& label)
{
    constexpr qreal smallest = 6.0;
    QFont font = label.font();
    while (QFontMetrics(font).horizontalAdvance(label.text()) > label.width() && font.pointSizeF() - 0.5 >= smallest)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    if (font != label.font())
        label.setFont(font);
}

QColor colorOf(AboutColor color, const QPalette& palette)
{
    switch (color) {
    case AboutColor::Black:
        return Qt::black;
    case AboutColor::White:
        return Qt::white;
    case AboutColor::ButtonShadow:
        return palette.color(QPalette::Dark);
    case AboutColor::Highlight3D:
        return palette.color(QPalette::Light);
    case AboutColor::Default:
        break;
    }
    return {};
}

QRect boxInPixels(const AboutControlDesign& design)
{
    return {twipsToPixels(design.left), twipsToPixels(design.top), twipsToPixels(design.width),
            twipsToPixels(design.height)};
}

// A line one pixel thick from its first end point up to, not including, its second.
QRect lineInPixels(const AboutControlDesign& design)
{
    const QPoint from(twipsToPixels(design.left), twipsToPixels(design.top));
    const QPoint to(twipsToPixels(design.right), twipsToPixels(design.bottom));
    return {std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::max(std::abs(to.x() - from.x()), 1),
            std::max(std::abs(to.y() - from.y()), 1)};
}

void setForeground(QWidget& widget, QPalette::ColorRole role, AboutColor color)
{
    QPalette palette = widget.palette();
    palette.setColor(role, colorOf(color, palette));
    widget.setPalette(palette);
}

} // namespace

Form2Base::Form2Base()
    : QDialog(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    // Later siblings lie above earlier ones, so the controls go in from the bottom of the stack up.
    for (auto design = Form2Controls.rbegin(); design != Form2Controls.rend(); ++design)
        addControl(*design);
}

QString Form2Base::controlName(const char* name, int index)
{
    const QString plain = QString::fromLatin1(name);
    return index < 0 ? plain : plain + QStringLiteral("(%1)").arg(index);
}

void Form2Base::addControl(const AboutControlDesign& design)
{
    const QString name = controlName(design.name, design.index);
    switch (design.kind) {
    case AboutKind::PictureBox: {
        auto* box = new QLabel(this);
        box->setObjectName(name);
        box->setGeometry(boxInPixels(design));
        box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box->setPixmap(QPixmap::fromImage(platform::LoadPicture(QString::fromLatin1(AboutPicturePath)).image()));
        // A picture box is a window of its own and takes the focus like one.
        box->setFocusPolicy(Qt::StrongFocus);
        break;
    }
    case AboutKind::PushButton: {
        auto* button = new QPushButton(QString::fromLatin1(design.text), this);
        button->setObjectName(name);
        button->setGeometry(boxInPixels(design));
        break;
    }
    case AboutKind::Label: {
        auto* label = new QLabel(QString::fromLatin1(design.text), this);
        label->setObjectName(name);
        label->setGeometry(boxInPixels(design));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setForeground(*label, QPalette::WindowText, design.color);
        fitTextToBox(*label);
        break;
    }
    case AboutKind::Line: {
        auto* line = new QWidget(this);
        line->setObjectName(name);
        line->setGeometry(lineInPixels(design));
        line->setAutoFillBackground(true);
        setForeground(*line, QPalette::Window, design.color);
        break;
    }
    }
}
