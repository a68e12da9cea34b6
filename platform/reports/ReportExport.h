#pragma once
// The file renderers: each writes one output from a prepared report, and
// raises (a Spanish message naming the file) when the file cannot be written,
// so no export reports success while writing nothing. An existing file is
// overwritten.

#include "ReportModel.h"

#include <QString>
#include <QStringList>

#include <functional>

// Told after each page written (done of total), so a long export can show a
// progress window.
using TExportProgress = std::function<void(int done, int total)>;

struct TPdfExportOptions {
  int ImageQuality = 95;  // JPEG quality of the pictures, 1..100; 100 keeps them lossless
  TExportProgress Progress;
};

// A page as a picture at dpi, on a white sheet.
QImage RenderReportPage(const TReportPage& page, int dpi = 96);

void ExportPdf(const TPreparedReport& report, const QString& fileName, const TPdfExportOptions& options = {});
// One image per page; "x.bmp" becomes "x.bmp" for one page, "x.1.bmp", "x.2.bmp", ... for more.
// Returns the files written.
QStringList ExportImages(const TPreparedReport& report, const QString& fileName, const char* format = "BMP",
                         int dpi = 96, const TExportProgress& progress = {});
// Text: each page's texts in reading order, a line per row, form feed between pages.
void ExportText(const TPreparedReport& report, const QString& fileName, const TExportProgress& progress = {});
// HTML: one well-formed document, every page a block with its items placed as printed.
void ExportHtml(const TPreparedReport& report, const QString& fileName, const TExportProgress& progress = {});
// CSV: a record per row of texts, a field per text, left to right (RFC 4180 quoting).
void ExportCsv(const TPreparedReport& report, const QString& fileName, const TExportProgress& progress = {});
// RTF: a section per page, texts in frames placed as on the page, pictures as
// PNG, the page header and footer items as the section's header and footer text.
void ExportRtf(const TPreparedReport& report, const QString& fileName, const TExportProgress& progress = {});

// The prepared report's own file: readable, versioned; LoadPreparedReport(SavePreparedReport(r)) == r.
void SavePreparedReport(const TPreparedReport& report, const QString& fileName);
TPreparedReport LoadPreparedReport(const QString& fileName);

// An export the preview offers (a component of a report form or data module
// registers itself while it exists).
class TReportExportFilter {
 public:
  virtual ~TReportExportFilter() = default;
  virtual QString FilterCaption() const = 0;   // e.g. "Archivo PDF"
  virtual QString FilterExtension() const = 0; // e.g. "pdf"
  virtual void ExportTo(const TPreparedReport& report, const QString& fileName) = 0;
  // Set by the caller (the preview) for the time of one ExportTo.
  TExportProgress Progress;
};

void RegisterExportFilter(TReportExportFilter* filter);
void UnregisterExportFilter(TReportExportFilter* filter);
QList<TReportExportFilter*> RegisteredExportFilters();
