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

#include <algorithm>
#include <string>
#include <vector>

// Our layer's types to Qt's and back.
namespace platform::qt {

inline QString toQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string toStd(const QString& text) { return text.toStdString(); }

inline QPoint toQPoint(Point point) { return {point.x, point.y}; }
inline Point fromQPoint(QPoint point) { return {point.x(), point.y()}; }
inline QRect toQRect(const Rect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }
inline Rect fromQRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// Rows that follow each other with the same runs make one band of rectangles, as Qt keeps a region itself.
inline QRegion toQRegion(const PixelRegion& region)
{
    std::vector<QRect> rects;
    std::size_t bandStart = 0; // the first rectangle of the band being built
    int bandTop = 0;
    region.forEachRow([&](int y, const PixelRegion::Span* first, const PixelRegion::Span* last) {
        const std::size_t runs = static_cast<std::size_t>(last - first);
        const bool continues = rects.size() - bandStart == runs && y == bandTop + rects.back().height()
            && std::equal(first, last, rects.begin() + static_cast<std::ptrdiff_t>(bandStart),
                          [](const PixelRegion::Span& span, const QRect& rect) {
                              return span.first == rect.left() && span.last == rect.left() + rect.width();
                          });
        if (continues) {
            for (std::size_t k = bandStart; k < rects.size(); ++k)
                rects[k].setHeight(rects[k].height() + 1);
            return;
        }
        bandStart = rects.size();
        bandTop = y;
        for (const PixelRegion::Span* span = first; span != last; ++span)
            rects.emplace_back(span->first, y, span->last - span->first, 1);
    });
    QRegion result;
    result.setRects(rects.data(), static_cast<int>(rects.size()));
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
