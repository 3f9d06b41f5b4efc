// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/PixelRegion.h"

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QRegion>
#include <QString>

#include <string>

// Our layer's types to Qt's and back.
namespace platform::qt {

inline QString toQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string toStd(const QString& text) { return text.toStdString(); }

inline QPoint toQPoint(Point point) { return {point.x, point.y}; }
inline Point fromQPoint(QPoint point) { return {point.x(), point.y()}; }
inline QRect toQRect(const Rect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }
inline Rect fromQRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

inline QRegion toQRegion(const PixelRegion& region)
{
    QRegion result;
    for (const auto& [y, row] : region.spans())
        for (const PixelRegion::Span& span : row)
            result += QRect(span.first, y, span.last - span.first, 1);
    return result;
}

// A desktop colour is looked up in the palette of the widget that shows it.
inline QColor toQColor(Color color, const QPalette& palette)
{
    if (color == ButtonShadowColor)
        return palette.color(QPalette::Dark);
    if (color == Highlight3DColor)
        return palette.color(QPalette::Light);
    return QColor(color.red(), color.green(), color.blue());
}

} // namespace platform::qt
