// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Dialog.h"

#include <QDialog>

namespace platform {

// The native window behind a dialog.
class DialogWindow : public QDialog {
public:
    explicit DialogWindow(Dialog& dialog);

    // The dialog goes: the window no longer reports to it.
    void detach() { dialog = nullptr; }
    bool closing() const { return inClose; }
    void centreOnScreen();
    void centreInFrame() { centredInFrame = false; }

protected:
    // Esc presses the cancel button.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Dialog;

    Dialog* dialog;
    CommandButton* cancel = nullptr;
    bool inClose = false;
    // The window manager's frame changes the outer size; the first showing inside it centres again.
    bool centredInFrame = true;
};

// The native widget of a dialog's control, which its dialog window owns.
class DialogControlWindow {
public:
    explicit DialogControlWindow(QWidget* widget)
        : widget(widget)
    {
    }

    QWidget* const widget;
};

} // namespace platform
