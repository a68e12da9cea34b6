#include "FrxExports.h"

#include "ClassRegistry.h"

Z_REGISTER_CLASS(TfrxPDFExport);
Z_REGISTER_CLASS(TfrxRTFExport);
Z_REGISTER_CLASS(TfrxBMPExport);

const QString kFrxEngineName = QStringLiteral("ZNmVemdo - motor de reportes de plantilla");

TfrxCustomExportFilter::TfrxCustomExportFilter(TComponent* owner) : TComponent(owner) { RegisterExportFilter(this); }

TfrxCustomExportFilter::~TfrxCustomExportFilter() { UnregisterExportFilter(this); }

TfrxPDFExport::TfrxPDFExport(TComponent* owner) : TfrxCustomExportFilter(owner) {}

void TfrxPDFExport::ExportTo(const TPreparedReport& report, const QString& fileName)
{
    TPreparedReport copy = report;
    copy.Author = FAuthor;
    copy.Subject = FSubject;
    copy.Creator = FCreator;
    TPdfExportOptions options;
    options.ImageQuality = FQuality;
    ExportPdf(copy, fileName, options);
}

void TfrxRTFExport::ExportTo(const TPreparedReport& report, const QString& fileName)
{
    TPreparedReport copy = report;
    copy.Creator = FCreator;
    ExportRtf(copy, fileName);
}

void TfrxBMPExport::ExportTo(const TPreparedReport& report, const QString& fileName)
{
    ExportImages(report, fileName, "BMP", FResolution);
}
