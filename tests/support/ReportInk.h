#pragma once
// Where a printed text's ink falls, in millimetres on its page: the item
// painted alone on a sheet at print resolution, in a box grown so that
// nothing of it is cut (a wrapped text keeps its width, so it breaks as it
// prints, and grows downwards; a word wider than the box still shows whole).
// What a reader of the page sees, whatever the engine measured.

#include "ReportPainter.h"

#include <QImage>
#include <QPainter>

namespace ztest {

namespace detail {

inline QRectF Ink(const TReportItem& item, const QRectF& box, double dotsPerMm)
{
    const double room = 30.0;
    const QSize size(int((box.width() + 2 * room) * dotsPerMm), int((box.height() + 2 * room) * dotsPerMm));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate((room - box.left()) * dotsPerMm, (room - box.top()) * dotsPerMm);
        PaintReportItem(painter, item, dotsPerMm);
    }
    int left = size.width(), top = size.height(), right = -1, bottom = -1;
    for (int y = 0; y < size.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
            if (qGray(line[x]) < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    const auto x = [&](int px) { return px / dotsPerMm - room + box.left(); };
    const auto y = [&](int px) { return px / dotsPerMm - room + box.top(); };
    return QRectF(QPointF(x(left), y(top)), QPointF(x(right + 1), y(bottom + 1)));
}

} // namespace detail

inline QRectF InkMm(TReportItem item, double dotsPerMm = 400 / 25.4)
{
    const QRectF box = item.Rect;
    item.FrameSides = fsNone;
    item.Fill = QColor();
    if (!item.WordWrap) {
        item.Rect = box.adjusted(0, 0, 30, 30);
        return detail::Ink(item, box, dotsPerMm);
    }
    item.Rect = box.adjusted(0, 0, 0, 30);
    QRectF ink = detail::Ink(item, box, dotsPerMm);
    // Each word alone, unbroken: one wider than the box is cut where it prints.
    item.WordWrap = false;
    for (const QString& word : item.Text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        item.Text = word;
        item.Rect = QRectF(box.left(), box.top(), box.width() + 30, box.height() + 30);
        const QRectF alone = detail::Ink(item, box, dotsPerMm);
        if (alone.width() > box.width())
            ink.setRight(std::max(ink.right(), box.left() + alone.width()));
    }
    return ink;
}

} // namespace ztest
