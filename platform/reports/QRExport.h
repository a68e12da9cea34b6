#pragma once
// The banded report pack's export filters: components that, while they
// exist, offer the preview their format (text, HTML, comma-separated values).
// The files are written from the prepared report by the file renderers, in
// UTF-8, the system's default encoding here.

#include "Classes.h"
#include "ReportExport.h"

#include "Graphics.h"

class TQRExportFilter : public TComponent, public TReportExportFilter {
    Q_OBJECT
    Q_PROPERTY(TQRTextEncoding TextEncoding MEMBER FTextEncoding)

public:
    enum TQRTextEncoding { DefaultEncoding, ANSIEncoding, UTF8Encoding };
    Q_ENUM(TQRTextEncoding)

    explicit TQRExportFilter(TComponent* owner);
    ~TQRExportFilter() override;

private:
    TQRTextEncoding FTextEncoding = DefaultEncoding;
};

class TQRTextFilter : public TQRExportFilter {
    Q_OBJECT
public:
    explicit TQRTextFilter(TComponent* owner) : TQRExportFilter(owner) {}
    QString FilterCaption() const override { return QStringLiteral("Archivo de texto"); }
    QString FilterExtension() const override { return QStringLiteral("txt"); }
    void ExportTo(const TPreparedReport& report, const QString& fileName) override;
};

// The whole report in one file; the page-link settings are kept as set.
class TQRHTMLFilter : public TQRExportFilter {
    Q_OBJECT
    Q_PROPERTY(bool MultiPage MEMBER FMultiPage)
    Q_PROPERTY(bool PageLinks MEMBER FPageLinks)
    Q_PROPERTY(bool FirstLastLinks MEMBER FFirstLastLinks)
    Q_PROPERTY(bool ConcatPages MEMBER FConcatPages)
    Q_PROPERTY(int ConcatCount MEMBER FConcatCount)
    Q_PROPERTY(int FinalPage MEMBER FFinalPage)
    Q_PROPERTY(TFont* LinkFont READ LinkFont)

public:
    explicit TQRHTMLFilter(TComponent* owner);
    TFont* LinkFont() const { return FLinkFont; }
    QString FilterCaption() const override { return QStringLiteral("Documento HTML"); }
    QString FilterExtension() const override { return QStringLiteral("html"); }
    void ExportTo(const TPreparedReport& report, const QString& fileName) override;

private:
    bool FMultiPage = false;
    bool FPageLinks = false;
    bool FFirstLastLinks = false;
    bool FConcatPages = false;
    int FConcatCount = 1;
    int FFinalPage = 0;
    TFont* FLinkFont;
};

class TQRCommaSeparatedFilter : public TQRExportFilter {
    Q_OBJECT
    Q_PROPERTY(QString Separator MEMBER FSeparator)

public:
    explicit TQRCommaSeparatedFilter(TComponent* owner) : TQRExportFilter(owner) {}
    QString Separator() const { return FSeparator; }
    QString FilterCaption() const override { return QStringLiteral("Valores separados por comas"); }
    QString FilterExtension() const override { return QStringLiteral("csv"); }
    void ExportTo(const TPreparedReport& report, const QString& fileName) override;

private:
    QString FSeparator = QStringLiteral(",");
};
