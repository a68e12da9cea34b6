// Pictures of the pages, one file per page, painted by the page painter on a
// white sheet.
#include "ReportExport.h"
#include "ReportPainter.h"
#include "ReportWriting.h"

#include "SysUtils.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

#include <cmath>

namespace {

// Takes a page index from 0 and numbers the files from 1, before the last suffix: out.png with
// three pages gives out.1.png, out.2.png and out.3.png, and a name without a suffix gives out.1. A
// single page keeps the name as it is.
QString PageFileName(const QString& fileName, int page, int pageCount)
{
    if (pageCount <= 1)
        return fileName;
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1);
    return suffix.isEmpty() ? QStringLiteral("%1.%2").arg(base).arg(page + 1)
                            : QStringLiteral("%1.%2.%3").arg(base).arg(page + 1).arg(suffix);
}

} // namespace

QImage RenderReportPage(const TReportPage& page, int dpi)
{
    const double dotsPerMm = dpi / 25.4;
    QImage image(ReportPageSizePx(page, dotsPerMm), QImage::Format_RGB32);
    // Stores the resolution in the picture so that it can be shown at its real size; 96 dpi gives
    // 3780 dots per metre.
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    // A new QImage has undefined pixels, so the sheet must be filled before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintReportPage(painter, page, dotsPerMm);
    return image;
}

// Returns the names in page order, and an empty list for a report without pages. Each page is
// committed by itself, so an error on a later page comes after the earlier files are done.
QStringList ExportImages(const TPreparedReport& report, const QString& fileName, const char* format, int dpi,
                         const TExportProgress& progress)
{
    QStringList written;
    const int total = int(report.Pages.size());
    for (int i = 0; i < total; ++i) {
        const QString name = PageFileName(fileName, i, total);
        TReportFileWriter file(name);
        QImageWriter writer(file.Device(), format);
        if (!writer.write(RenderReportPage(report.Pages[i], dpi)))
            throw EInOutError(CannotWriteMessage(name));
        file.Commit();
        written << name;
        if (progress)
            progress(i + 1, total);
    }
    return written;
}
