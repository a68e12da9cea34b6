#pragma once
// An export filter over one of the file renderers, for the report components
// that offer an output in the preview (a PDF, RTF or BMP export component).

#include "ReportExport.h"

#include <functional>

class TReportFileFilter : public TReportExportFilter {
public:
    using TWriter = std::function<void(const TPreparedReport&, const QString&, const TExportProgress&)>;
    TReportFileFilter(QString caption, QString extension, TWriter writer)
        : FCaption(std::move(caption)), FExtension(std::move(extension)), FWriter(std::move(writer))
    {
    }
    QString FilterCaption() const override { return FCaption; }
    QString FilterExtension() const override { return FExtension; }
    void ExportTo(const TPreparedReport& report, const QString& fileName) override
    {
        FWriter(report, fileName, Progress);
    }

private:
    QString FCaption;
    QString FExtension;
    TWriter FWriter;
};
