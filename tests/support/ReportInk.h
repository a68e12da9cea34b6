#pragma once
// Where a printed text's ink falls, in millimetres on its page: the item
// painted alone, in a box widened on every side so nothing of it is cut, on
// a sheet at print resolution. What a reader of the page sees, whatever the
// engine measured.

#include "ReportPainter.h"

#include <QImage>
#include <QPainter>

namespace ztest {

inline QRectF InkMm(TReportItem item, double dotsPerMm = 600 / 25.4)
{
    const double room = 60.0;
    const QRectF box = item.Rect;
    item.Rect = box.adjusted(0, 0, room, room);
    item.FrameSides = fsNone;
    item.Fill = QColor();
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
    const auto mm = [&](int px, double origin) { return px / dotsPerMm - room + origin; };
    return QRectF(QPointF(mm(left, box.left()), mm(top, box.top())),
                  QPointF(mm(right + 1, box.left()), mm(bottom + 1, box.top())));
}

} // namespace ztest
