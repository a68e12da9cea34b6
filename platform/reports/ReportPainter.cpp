/*
 * Turns report items measured in millimetres into QPainter calls at a given number of dots per
 * millimetre. PaintReportPage walks the items in list order, so later ones cover earlier ones, and
 * PaintReportItem scales each rectangle and draws it by kind with the pen, font and side helpers.
 * The page size and page layout functions give callers a matching image or sheet to paint on.
 */
#include "ReportPainter.h"

#include <QPainter>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace {

QRectF ToPx(const QRectF& mm, double k) { return {mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k}; }

QPen LinePen(const TReportItem& item, double k)
{
    QPen pen(item.LineColor);
    // Thin lines keep at least one device pixel: 0.1 mm at 3.78 dots per millimetre would be only
    // 0.38 pixels wide.
    pen.setWidthF(std::max(item.LineWidthMm * k, 1.0));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QFont ItemFont(const QPainter& painter, const TReportFont& f, double k)
{
    QFont font(f.Family);
    // Points relative to the device's own resolution, so the text keeps its
    // size in millimetres at any dots-per-millimetre.
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    // For example, 10 pt at 300 dpi (k = 11.81) on a device reporting 96 dpi becomes 31.25 pt,
    // which that device draws 41.7 pixels high, the same 10/72 inch. The 0.5 floor is there
    // because Qt rejects point sizes of zero or less.
    font.setPointSizeF(std::max(f.SizePt * k * 25.4 / std::max(dpi, 1), 0.5));
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    font.setUnderline(f.Underline);
    return font;
}

int AlignFlags(const TReportItem& item)
{
    int flags = 0;
    switch (item.HAlign) {
    case THAlign::Left: flags |= Qt::AlignLeft; break;
    case THAlign::Center: flags |= Qt::AlignHCenter; break;
    case THAlign::Right: flags |= Qt::AlignRight; break;
    case THAlign::Justify: flags |= Qt::AlignJustify; break;
    }
    switch (item.VAlign) {
    case TVAlign::Top: flags |= Qt::AlignTop; break;
    case TVAlign::Center: flags |= Qt::AlignVCenter; break;
    case TVAlign::Bottom: flags |= Qt::AlignBottom; break;
    }
    if (item.WordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

void PaintSides(QPainter& painter, const QRectF& r, int sides, const QPen& pen)
{
    if (sides == fsNone)
        return;
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // One rectangle gives mitred corners, which separate flat-capped lines would not.
    if (sides == fsAll) {
        painter.drawRect(r);
        return;
    }
    if (sides & fsLeft) painter.drawLine(r.topLeft(), r.bottomLeft());
    if (sides & fsTop) painter.drawLine(r.topLeft(), r.topRight());
    if (sides & fsRight) painter.drawLine(r.topRight(), r.bottomRight());
    if (sides & fsBottom) painter.drawLine(r.bottomLeft(), r.bottomRight());
}

} // namespace

QSize ReportPageSizePx(const TReportPage& page, double dotsPerMm)
{
    return {std::max(1, int(std::lround(page.SizeMm.width() * dotsPerMm))),
            std::max(1, int(std::lround(page.SizeMm.height() * dotsPerMm)))};
}

QRectF FitPictureRect(const QSizeF& picture, const QRectF& box)
{
    if (picture.isEmpty() || box.isEmpty())
        return {};
    // A 400 x 200 picture in a 100 x 100 box becomes 100 x 50, moved down by 25.
    const QSizeF size = picture.scaled(box.size(), Qt::KeepAspectRatio);
    return {box.x() + (box.width() - size.width()) / 2, box.y() + (box.height() - size.height()) / 2,
            size.width(), size.height()};
}

void PaintReportItem(QPainter& painter, const TReportItem& item, double k)
{
    const QRectF r = ToPx(item.Rect, k);
    switch (item.Kind) {
    case TItemKind::Text: {
        if (item.Fill.isValid())
            painter.fillRect(r, item.Fill);
        painter.setFont(ItemFont(painter, item.Font, k));
        painter.setPen(item.Font.Color);
        // A framed text keeps off its frame lines.
        const double inset = item.FrameSides != fsNone ? 0.5 * k : 0.0;
        painter.drawText(r.adjusted(inset, 0, -inset, 0), AlignFlags(item), item.Text);
        // Drawn after the fill, which would otherwise cover the inner half of the lines.
        PaintSides(painter, r, item.FrameSides, LinePen(item, k));
        break;
    }
    case TItemKind::Line:
        painter.setPen(LinePen(item, k));
        // Rect serves as two end points here, so a zero width gives a vertical line.
        painter.drawLine(QPointF(item.Rect.left() * k, item.Rect.top() * k),
                         QPointF(item.Rect.right() * k, item.Rect.bottom() * k));
        break;
    case TItemKind::Frame:
        if (item.Fill.isValid())
            painter.fillRect(r, item.Fill);
        PaintSides(painter, r, item.FrameSides, LinePen(item, k));
        break;
    case TItemKind::Image:
        if (!item.Picture.isNull()) {
            const QRectF target = FitPictureRect(QSizeF(item.Picture.size()), r);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, item.Picture);
        }
        if (item.FrameSides != fsNone)
            PaintSides(painter, r, item.FrameSides, LinePen(item, k));
        break;
    }
}

void PaintReportPage(QPainter& painter, const TReportPage& page, double dotsPerMm)
{
    // Items leave their pen, font, brush and render hints behind on the painter; the caller gets
    // its own back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const TReportItem& item : page.Items)
        PaintReportItem(painter, item, dotsPerMm);
    painter.restore();
}

QPageLayout ReportPageLayout(const TReportPage& page)
{
    // Portrait even for wide pages, since SizeMm already has width and height as seen: 297 x 210
    // stays wide. ExactMatch keeps Qt from replacing a near size with a standard one.
    return QPageLayout(QPageSize(page.SizeMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}
