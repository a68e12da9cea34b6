#pragma once
// The one painter of report pages: screen, printer, PDF and images all draw a
// page through it, so every output shows the same page.

#include "ReportModel.h"

#include <QPageLayout>
#include <QSize>

class QPainter;

// Draws page with its top-left corner at the painter's origin, at dotsPerMm
// device pixels a millimetre. Paints no background: the caller fills the sheet
// where the device has none of its own (images, screen).
void PaintReportPage(QPainter& painter, const TReportPage& page, double dotsPerMm);

// One item, as PaintReportPage draws it.
void PaintReportItem(QPainter& painter, const TReportItem& item, double dotsPerMm);

// The page's size in device pixels at dotsPerMm.
QSize ReportPageSizePx(const TReportPage& page, double dotsPerMm);

// A picture placed into box keeping its aspect, centred.
QRectF FitPictureRect(const QSizeF& picture, const QRectF& box);

// The sheet of a page for a PDF writer or a printer: its size, no margins.
QPageLayout ReportPageLayout(const TReportPage& page);
