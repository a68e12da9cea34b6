#pragma once
// The banded report engine: a report component on a form, its bands and the
// items placed on them. A run walks the report's dataset (or asks for data
// through the need-data event), prints the bands in the platform's order and
// produces a prepared report; it never paints. Preview and print hand the
// prepared report to the preview window and the printer.
//
// Positions and heights of bands and items are layout units: pixels at 96
// dots per inch, as the form descriptions store them (23 units = 6.1 mm).
// The page (paper, margins) is set in millimetres.

#include "Classes.h"
#include "ReportModel.h"

#include <QDateTime>
#include <QList>
#include <QPointer>

class TDataSet;
class TQuickRep;
class TQRBand;
class TQRPrintable;

using TQRReportBeforePrintEvent = TEvent<TQuickRep*, bool&>;
using TQRBandBeforePrintEvent = TEvent<TQRBand*, bool&>;
// Sender and the MoreData flag.
using TQRNeedDataEvent = TEvent<TObject*, bool&>;
Q_DECLARE_METATYPE(TQRReportBeforePrintEvent)
Q_DECLARE_METATYPE(TQRBandBeforePrintEvent)

// Layout units to millimetres and back.
constexpr double QRUnitsToMm(double units) { return units * 25.4 / 96.0; }
constexpr double QRMmToUnits(double mm) { return mm * 96.0 / 25.4; }

// Paper, orientation and margins of the report's pages, in millimetres.
class TQRPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(TQRPaperSize PaperSize READ PaperSize WRITE SetPaperSize)
    Q_PROPERTY(TPrinterOrientation Orientation MEMBER FOrientation)
    Q_PROPERTY(double Width MEMBER FWidth)
    Q_PROPERTY(double Length MEMBER FLength)
    Q_PROPERTY(double TopMargin MEMBER FTopMargin)
    Q_PROPERTY(double BottomMargin MEMBER FBottomMargin)
    Q_PROPERTY(double LeftMargin MEMBER FLeftMargin)
    Q_PROPERTY(double RightMargin MEMBER FRightMargin)
    Q_PROPERTY(int Columns MEMBER FColumns)
    Q_PROPERTY(double ColumnSpace MEMBER FColumnSpace)
    Q_PROPERTY(bool Continuous MEMBER FContinuous)

public:
    // Custom takes Width and Length as they are set.
    enum TQRPaperSize { A4, Letter, Legal, Custom };
    Q_ENUM(TQRPaperSize)
    enum TPrinterOrientation { poPortrait, poLandscape };
    Q_ENUM(TPrinterOrientation)

    explicit TQRPage(QObject* parent = nullptr) : QObject(parent) {}

    TQRPaperSize PaperSize() const { return FPaperSize; }
    // Sets Width and Length to the paper's (portrait) size.
    void SetPaperSize(TQRPaperSize size);
    TPrinterOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TPrinterOrientation orientation) { FOrientation = orientation; }
    // The sheet as it prints, orientation applied.
    QSizeF SheetMm() const;
    double TopMargin() const { return FTopMargin; }
    double BottomMargin() const { return FBottomMargin; }
    double LeftMargin() const { return FLeftMargin; }
    double RightMargin() const { return FRightMargin; }
    void SetMargins(double top, double bottom, double left, double right);
    int Columns() const { return FColumns; }
    double ColumnSpace() const { return FColumnSpace; }
    bool Continuous() const { return FContinuous; }

private:
    TQRPaperSize FPaperSize = A4;
    TPrinterOrientation FOrientation = poPortrait;
    double FWidth = 210.0;
    double FLength = 297.0;
    double FTopMargin = 10.0;
    double FBottomMargin = 10.0;
    double FLeftMargin = 10.0;
    double FRightMargin = 10.0;
    int FColumns = 1;
    double FColumnSpace = 0.0;
    bool FContinuous = false;
};

// What a print asks of the printer; kept with the report for the print.
class TQRPrinterSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Copies MEMBER FCopies)
    Q_PROPERTY(int FirstPage MEMBER FFirstPage)
    Q_PROPERTY(int LastPage MEMBER FLastPage)
    Q_PROPERTY(TQRBin OutputBin MEMBER FOutputBin)
    Q_PROPERTY(bool Duplex MEMBER FDuplex)

public:
    enum TQRBin { Auto, Manual, Upper, Lower };
    Q_ENUM(TQRBin)

    explicit TQRPrinterSettings(QObject* parent = nullptr) : QObject(parent) {}
    int Copies() const { return FCopies; }
    // 0: from the first page, to the last page.
    int FirstPage() const { return FFirstPage; }
    int LastPage() const { return FLastPage; }
    TQRBin OutputBin() const { return FOutputBin; }
    bool Duplex() const { return FDuplex; }

private:
    int FCopies = 1;
    int FFirstPage = 0;
    int FLastPage = 0;
    TQRBin FOutputBin = Auto;
    bool FDuplex = false;
};

// A band: a strip across the page that prints its items. A band nested in a
// report's block of a description belongs to that report.
class TQRBand : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TQRBandType BandType READ BandType WRITE SetBandType)
    Q_PROPERTY(int Left MEMBER FLeft)
    Q_PROPERTY(int Top MEMBER FTop)
    Q_PROPERTY(int Width MEMBER FWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TQRBandBeforePrintEvent BeforePrint MEMBER BeforePrint)

public:
    enum TQRBandType { rbTitle, rbPageHeader, rbColumnHeader, rbDetail, rbSummary, rbPageFooter };
    Q_ENUM(TQRBandType)

    explicit TQRBand(TComponent* owner);
    ~TQRBand() override;

    TQRBandType BandType() const { return FBandType; }
    void SetBandType(TQRBandType type) { FBandType = type; }
    int Height() const { return FHeight; }
    void SetHeight(int height) { FHeight = height; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled) { FEnabled = enabled; }

    TQuickRep* Report() const { return FReport; }
    void SetReport(TQuickRep* report);
    void SetParentComponent(TComponent* parent) override;

    // The band's items in the order they were placed on it.
    QList<TQRPrintable*> Items() const;
    void AddItem(TQRPrintable* item);
    void RemoveItem(TQRPrintable* item);

    // The height this band prints with now: its own, grown by the items that
    // stretch with their text.
    double PrintHeightMm() const;
    // The band's items at the band's top-left corner on the sheet.
    void Print(const QPointF& originMm, double widthMm, QList<TReportItem>& out) const;

    TQRBandBeforePrintEvent BeforePrint;

private:
    friend class TQuickRep;
    TQRBandType FBandType = rbTitle;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 40;
    bool FEnabled = true;
    QPointer<TQuickRep> FReport;
    QList<QPointer<TQRPrintable>> FItems;
};

class TQuickRep : public TComponent {
    Q_OBJECT
    Q_MOC_INCLUDE("DataSet.h")
    Q_PROPERTY(TQRPage* Page READ Page)
    Q_PROPERTY(TQRPrinterSettings* PrinterSettings READ PrinterSettings)
    Q_PROPERTY(TQRUnits Units MEMBER FUnits)
    Q_PROPERTY(QStringList Options READ Options WRITE SetOptions)
    Q_PROPERTY(bool PrintIfEmpty READ PrintIfEmpty WRITE SetPrintIfEmpty)
    Q_PROPERTY(TDataSet* DataSet READ DataSet WRITE SetDataSet)
    Q_PROPERTY(QString ReportTitle READ ReportTitle WRITE SetReportTitle)
    Q_PROPERTY(TQRPreviewState PreviewInitialState MEMBER FPreviewInitialState)
    Q_PROPERTY(TQRZoomState PrevInitialZoom MEMBER FPrevInitialZoom)
    Q_PROPERTY(TQRSaveType PreviewDefaultSaveType MEMBER FPreviewDefaultSaveType)
    Q_PROPERTY(int Left MEMBER FLeft)
    Q_PROPERTY(int Top MEMBER FTop)
    Q_PROPERTY(TQRReportBeforePrintEvent BeforePrint MEMBER BeforePrint)
    Q_PROPERTY(TQRNeedDataEvent OnNeedData MEMBER OnNeedData)

public:
    // The unit the designer shows; the layout itself is always in layout units.
    enum TQRUnits { MM, Inches, Pixels, Characters, Native };
    Q_ENUM(TQRUnits)
    enum TQRPreviewState { wsNormal, wsMaximized };
    Q_ENUM(TQRPreviewState)
    enum TQRZoomState { qrZoomToFit, qrZoomToWidth, qrZoom100 };
    Q_ENUM(TQRZoomState)
    // The format the preview's save offers first: the prepared report's own.
    enum TQRSaveType { stQRP, stPDF };
    Q_ENUM(TQRSaveType)

    explicit TQuickRep(TComponent* owner);
    ~TQuickRep() override;

    TQRPage* Page() const { return FPage; }
    TQRPrinterSettings* PrinterSettings() const { return FPrinterSettings; }
    TQRUnits Units() const { return FUnits; }
    // "FirstPageHeader": the page header also on the first page;
    // "LastPageFooter": the page footer also on the last page.
    QStringList Options() const { return FOptions; }
    void SetOptions(const QStringList& options);
    bool HasOption(const QString& option) const;
    bool PrintIfEmpty() const { return FPrintIfEmpty; }
    void SetPrintIfEmpty(bool on) { FPrintIfEmpty = on; }
    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* dataSet);
    QString ReportTitle() const { return FReportTitle; }
    void SetReportTitle(const QString& title) { FReportTitle = title; }
    TQRZoomState PrevInitialZoom() const { return FPrevInitialZoom; }

    // Bands in the order they were placed on the report.
    QList<TQRBand*> Bands() const;
    void AddBand(TQRBand* band);
    void RemoveBand(TQRBand* band);

    // One run: the report-level before-print event, then the bands over the
    // dataset's records (or the need-data event's), into pages. A report
    // with nothing to print and PrintIfEmpty false gives no page. Errors of
    // the events reach the caller.
    TPreparedReport Prepare();
    // Runs the report and shows it in the preview window until the user
    // closes it. While a preview of this report shows, a second call starts
    // no run and returns at once. An error of the run is shown to the user
    // and ends the preview; it does not reach the caller.
    void Preview();
    // Runs the report and prints it on the process's printer without a
    // dialog. Errors of the run reach the caller.
    void Print();

    bool Previewing() const { return FPreviewing; }
    // The pages of the last run.
    const TPreparedReport& Prepared() const { return FPrepared; }

    // During a run: the page being filled (1 for the first), the detail
    // bands printed so far, the moment the run began.
    int PageNumber() const { return FPageNumber; }
    int DetailCount() const { return FDetailCount; }
    QDateTime RunStarted() const { return FRunStarted; }

    TQRReportBeforePrintEvent BeforePrint;
    TQRNeedDataEvent OnNeedData;

private:
    class Run;
    TQRPage* FPage;
    TQRPrinterSettings* FPrinterSettings;
    TQRUnits FUnits = MM;
    QStringList FOptions;
    bool FPrintIfEmpty = true;
    QPointer<TDataSet> FDataSet;
    QString FReportTitle;
    TQRPreviewState FPreviewInitialState = wsNormal;
    TQRZoomState FPrevInitialZoom = qrZoomToFit;
    TQRSaveType FPreviewDefaultSaveType = stQRP;
    int FLeft = 0;
    int FTop = 0;
    QList<QPointer<TQRBand>> FBands;

    bool FPreviewing = false;
    TPreparedReport FPrepared;
    int FPageNumber = 0;
    int FDetailCount = 0;
    QDateTime FRunStarted;
};
