#pragma once
// The file renderers: each writes one output from a prepared report, and
// raises (a Spanish message naming the file) when the file cannot be written,
// so no export reports success while writing nothing. An existing file is
// overwritten.

#include "ReportModel.h"

#include <QString>
#include <QStringList>

struct TPdfExportOptions {
  int ImageQuality = 95;
};

void ExportPdf(const TPreparedReport& report, const QString& fileName, const TPdfExportOptions& options = {});
// One image per page; "x.bmp" becomes "x.bmp" for one page, "x.1.bmp", "x.2.bmp", ... for more.
// Returns the files written.
QStringList ExportImages(const TPreparedReport& report, const QString& fileName, const char* format = "BMP",
                         int dpi = 96);
void ExportText(const TPreparedReport& report, const QString& fileName);
void ExportHtml(const TPreparedReport& report, const QString& fileName);
void ExportCsv(const TPreparedReport& report, const QString& fileName);
void ExportRtf(const TPreparedReport& report, const QString& fileName);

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
};

void RegisterExportFilter(TReportExportFilter* filter);
void UnregisterExportFilter(TReportExportFilter* filter);
QList<TReportExportFilter*> RegisteredExportFilters();
