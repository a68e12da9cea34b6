/*
 * Ties each export filter to its renderer: the base constructor and destructor keep the registered
 * list in step with the filter's life, and ExportTo passes on the report, the file name and the
 * caller's Progress.
 */
#include "QRExport.h"

#include "ClassRegistry.h"
#include "Graphics.h"

Z_REGISTER_CLASS(TQRTextFilter);
Z_REGISTER_CLASS(TQRHTMLFilter);
Z_REGISTER_CLASS(TQRCommaSeparatedFilter);

TQRExportFilter::TQRExportFilter(TComponent* owner) : TComponent(owner) { RegisterExportFilter(this); }

// Must leave the list here, or it would keep a dangling pointer.
TQRExportFilter::~TQRExportFilter() { UnregisterExportFilter(this); }

void TQRTextFilter::ExportTo(const TPreparedReport& report, const QString& fileName) { ExportText(report, fileName, Progress); }

TQRHTMLFilter::TQRHTMLFilter(TComponent* owner) : TQRExportFilter(owner), FLinkFont(new TFont(this))
{
    FLinkFont->SetName(QStringLiteral("Arial"));
    FLinkFont->SetSize(12);
}

void TQRHTMLFilter::ExportTo(const TPreparedReport& report, const QString& fileName) { ExportHtml(report, fileName, Progress); }

void TQRCommaSeparatedFilter::ExportTo(const TPreparedReport& report, const QString& fileName)
{
    ExportCsv(report, fileName, Progress);
}
