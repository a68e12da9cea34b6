#pragma once
// The export components of the scripted-template engine: while one exists it
// is an export filter that the preview offers (RegisterExportFilter), and it
// writes through the file renderers of ReportExport.h with its own settings.
// The document properties name this system's report engine as the maker.

#include "Classes.h"
#include "ReportExport.h"

class TfrxCustomExportFilter : public TComponent, public TReportExportFilter {
    Q_OBJECT
    Q_PROPERTY(QString FileName MEMBER FFileName)
    Q_PROPERTY(bool ShowDialog MEMBER FShowDialog)
    Q_PROPERTY(bool ShowProgress MEMBER FShowProgress)
    Q_PROPERTY(bool UseFileCache MEMBER FUseFileCache)
    Q_PROPERTY(bool OverwritePrompt MEMBER FOverwritePrompt)
    Q_PROPERTY(bool DataOnly MEMBER FDataOnly)

public:
    explicit TfrxCustomExportFilter(TComponent* owner);
    ~TfrxCustomExportFilter() override;
    // Writes the report to FileName.
    void Export(const TPreparedReport& report) { ExportTo(report, FFileName); }

    QString FFileName;
    bool FShowDialog = true;
    bool FShowProgress = true;
    bool FUseFileCache = true;
    bool FOverwritePrompt = false;
    bool FDataOnly = false;
};

// The maker that the files of this engine name.
extern const QString kFrxEngineName;

class TfrxPDFExport : public TfrxCustomExportFilter {
    Q_OBJECT
    Q_PROPERTY(int Quality MEMBER FQuality)
    Q_PROPERTY(bool HTMLTags MEMBER FHTMLTags)
    Q_PROPERTY(bool Outline MEMBER FOutline)
    Q_PROPERTY(bool Background MEMBER FBackground)
    Q_PROPERTY(bool Transparency MEMBER FTransparency)
    Q_PROPERTY(bool PrintOptimized MEMBER FPrintOptimized)
    Q_PROPERTY(bool PDFA MEMBER FPDFA)
    Q_PROPERTY(QStringList ProtectionFlags MEMBER FProtectionFlags)
    Q_PROPERTY(bool HideToolbar MEMBER FHideToolbar)
    Q_PROPERTY(bool HideMenubar MEMBER FHideMenubar)
    Q_PROPERTY(bool HideWindowUI MEMBER FHideWindowUI)
    Q_PROPERTY(bool FitWindow MEMBER FFitWindow)
    Q_PROPERTY(bool CenterWindow MEMBER FCenterWindow)
    Q_PROPERTY(bool PrintScaling MEMBER FPrintScaling)
    Q_PROPERTY(QString Author MEMBER FAuthor)
    Q_PROPERTY(QString Subject MEMBER FSubject)
    Q_PROPERTY(QString Creator MEMBER FCreator)

public:
    Q_INVOKABLE explicit TfrxPDFExport(TComponent* owner);
    QString FilterCaption() const override { return QStringLiteral("Archivo PDF"); }
    QString FilterExtension() const override { return QStringLiteral("pdf"); }
    void ExportTo(const TPreparedReport& report, const QString& fileName) override;

    int FQuality = 95;
    bool FHTMLTags = true;
    bool FOutline = false, FBackground = false, FTransparency = false, FPrintOptimized = false, FPDFA = false;
    // What a reader may do: ePrint, eModify, eCopy, eAnnot. The renderer
    // encrypts nothing, so all four are always permitted.
    QStringList FProtectionFlags = {QStringLiteral("ePrint"), QStringLiteral("eModify"), QStringLiteral("eCopy"),
                                    QStringLiteral("eAnnot")};
    bool FHideToolbar = false, FHideMenubar = false, FHideWindowUI = false;
    bool FFitWindow = false, FCenterWindow = false, FPrintScaling = false;
    QString FAuthor = kFrxEngineName;
    QString FSubject = kFrxEngineName + QStringLiteral(" - exportación PDF");
    QString FCreator = kFrxEngineName;
};

class TfrxRTFExport : public TfrxCustomExportFilter {
    Q_OBJECT
    Q_PROPERTY(TfrxPictureType PictureType MEMBER FPictureType)
    Q_PROPERTY(bool Wysiwyg MEMBER FWysiwyg)
    Q_PROPERTY(bool ExportPageBreaks MEMBER FExportPageBreaks)
    Q_PROPERTY(TfrxHeaderFooterMode HeaderFooterMode MEMBER FHeaderFooterMode)
    Q_PROPERTY(bool AutoSize MEMBER FAutoSize)
    Q_PROPERTY(QString Creator MEMBER FCreator)

public:
    enum TfrxPictureType { gpPNG };
    Q_ENUM(TfrxPictureType)
    enum TfrxHeaderFooterMode { hfText };
    Q_ENUM(TfrxHeaderFooterMode)

    Q_INVOKABLE explicit TfrxRTFExport(TComponent* owner) : TfrxCustomExportFilter(owner) {}
    QString FilterCaption() const override { return QStringLiteral("Archivo RTF"); }
    QString FilterExtension() const override { return QStringLiteral("rtf"); }
    void ExportTo(const TPreparedReport& report, const QString& fileName) override;

    TfrxPictureType FPictureType = gpPNG;
    bool FWysiwyg = true;
    bool FExportPageBreaks = true;
    TfrxHeaderFooterMode FHeaderFooterMode = hfText;
    bool FAutoSize = false;
    QString FCreator = kFrxEngineName;
};

class TfrxBMPExport : public TfrxCustomExportFilter {
    Q_OBJECT
    Q_PROPERTY(int Resolution MEMBER FResolution)

public:
    Q_INVOKABLE explicit TfrxBMPExport(TComponent* owner) : TfrxCustomExportFilter(owner) {}
    QString FilterCaption() const override { return QStringLiteral("Imagen BMP"); }
    QString FilterExtension() const override { return QStringLiteral("bmp"); }
    // One file per page (see ExportImages).
    void ExportTo(const TPreparedReport& report, const QString& fileName) override;

    int FResolution = 96;
};
