#include "about/Form2.h"

#include "about/TaskbarButton.h"
#include "face/StoredImages.h"
#include "platform/App.h"
#include "platform/Picture.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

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

QString controlName(const char* name, int index)
{
    const QString plain = QString::fromLatin1(name);
    return index < 0 ? plain : plain + QStringLiteral("(%1)").arg(index);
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

Form2::Form2()
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint)
    , controlsAdded(addControls())
    , Picture1(control<QLabel>("Picture1"))
    , cmdOK(control<QPushButton>("cmdOK"))
    , Label4(control<QLabel>("Label4"))
    , Line2(control<QWidget>("Line2"))
    , Line1(control<QWidget>("Line1"))
    , Label3(control<QLabel>("Label3"))
    , Label2(control<QLabel>("Label2"))
    , Label1(control<QLabel>("Label1"))
    , lblTitle(control<QLabel>("lblTitle"))
{
    for (int i = 0; i < 2; ++i)
        descriptions[i] = &control<QLabel>("lblDescription", i);
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString::fromLatin1(Form2Caption));
    setWindowIcon(DesignIcon().icon());
    setFixedSize(twipsToPixels(Form2Width), twipsToPixels(Form2Height));
    cmdOK.setDefault(true);
    connect(&cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    chainTabOrder();
    cmdOK.setFocus();

    CentreWindow();
    // The native window exists from here on, placed and marked before it is first shown.
    create();
    HideTaskbarButton(*this);
    windowHandle()->installEventFilter(this);
}

bool Form2::addControls()
{
    // Later siblings lie above earlier ones, so the controls go in from the bottom of the stack up.
    for (auto design = Form2Controls.rbegin(); design != Form2Controls.rend(); ++design)
        addControl(*design);
    return true;
}

void Form2::addControl(const AboutControlDesign& design)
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

void Form2::chainTabOrder()
{
    QWidget* previous = nullptr;
    for (const AboutTabStop& stop : Form2TabOrder) {
        QWidget& next = control<QWidget>(stop.name, stop.index);
        if (!(next.focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, &next);
        previous = &next;
    }
}

template <typename Control>
Control& Form2::control(const char* name, int index) const
{
    if (auto* found = findChild<Control*>(controlName(name, index), Qt::FindDirectChildrenOnly))
        return *found;
    throw std::logic_error(std::string("no control ") + name);
}

void Form2::cmdOK_Click() { close(); }

void Form2::reject() { cmdOK.click(); }

void Form2::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (Unload)
        Unload();
}

// Left and top in twips from the window's outer size, frame included.
void Form2::CentreWindow()
{
    const QSize outer = frameGeometry().size();
    const float left = (platform::ScreenWidth() - platform::pixelsToTwips(outer.width())) / 2;
    const float top = (platform::ScreenHeight() - platform::pixelsToTwips(outer.height())) / 2;
    move(twipsToPixels(left), twipsToPixels(top));
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && !centredInFrame &&
        frameGeometry().size() != size()) {
        centredInFrame = true;
        CentreWindow();
    }
    return QDialog::eventFilter(watched, event);
}
