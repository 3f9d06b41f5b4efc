// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FaceCanvas.h"
#include "platform/Form.h"
#include "platform/FormMouse.h"
#include "platform/qt/window/KeyEvents.h"
#include "platform/qt/window/WindowMoves.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

namespace platform {

// The native window behind a form: it draws the form's controls and hands its events to them.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form);

    void setOutline(const PixelRegion& region);
    // Gives the outline to the window system again, as each showing needs.
    void applyOutline();
    // Gives the window the form's icon.
    void showIcon();
    // Composes the area anew, repaints it and follows the pointer's shape.
    void controlsChanged(const Rect& area);
    // The program's moves of the window, and the window manager's where it does not honour them.
    WindowMoves& moves() { return windowMoves; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PictureControl* controlAt(QPointF position) const;
    QPointF pointer(const QMouseEvent* event) const;
    void endLostCapture(Qt::MouseButtons held, QPointF position);
    void keyDown(int qtKey, Qt::KeyboardModifiers modifiers);
    void keyUp(int qtKey, Qt::KeyboardModifiers modifiers);
    void updateCursor(QPointF position);

    Form& form;
    QRegion outlineRegion;
    FaceCanvas canvas;
    QtKeyFilter keys;
    WindowMoves windowMoves;
    FormMouse mouse;
};

} // namespace platform
