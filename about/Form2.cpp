// SPDX-License-Identifier: MIT
#include "about/Form2.h"

#include "face/StoredImages.h"
#include "platform/App.h"
#include "platform/TaskbarButton.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

using platform::twipsToPixels;

Form2::Form2()
    : Picture1(control<QLabel>("Picture1"))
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
    move(platform::ScreenOrigin() + QPoint(twipsToPixels(left), twipsToPixels(top)));
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && !centredInFrame
        && frameGeometry().size() != size()) {
        centredInFrame = true;
        CentreWindow();
    }
    return QDialog::eventFilter(watched, event);
}
