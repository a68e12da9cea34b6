/*
 * Runs a banded report into pages of placed items and hands them to the preview or the printer.
 * Prepare builds a Run, which takes records from the dataset or the need-data event, picks bands
 * by type and places each at a running vertical position, starting a new page when room ends. The
 * page number, detail count and start time live in the report, so event handlers can read them
 * during the run. A band and its report refer to each other; SetReport, AddBand and RemoveBand
 * keep both sides in step.
 */
#include "QuickRpt.h"

#include "Application.h"
#include "ClassRegistry.h"
#include "DataSet.h"
#include "QRCtrls.h"
#include "ReportPreview.h"

Z_REGISTER_CLASS(TQuickRep);
Z_REGISTER_CLASS(TQRBand);

namespace {
const bool gReportEventsRegistered = [] {
    RegisterEventType<TQuickRep*, bool&>({"TQuickRep*", "bool&"});
    RegisterEventType<TQRBand*, bool&>({"TQRBand*", "bool&"});
    return true;
}();

bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
} // namespace

// ---- Page ------------------------------------------------------------------

void TQRPage::SetPaperSize(TQRPaperSize size)
{
    FPaperSize = size;
    switch (size) {
    case A4: FWidth = 210.0, FLength = 297.0; break;
    case Letter: FWidth = 215.9, FLength = 279.4; break;
    case Legal: FWidth = 215.9, FLength = 355.6; break;
    // Width and Length stay as they were set.
    case Custom: break;
    }
}

QSizeF TQRPage::SheetMm() const
{
    // Width and Length are stored as portrait, so landscape swaps them here: A4 gives 297 x 210.
    return FOrientation == poLandscape ? QSizeF(FLength, FWidth) : QSizeF(FWidth, FLength);
}

void TQRPage::SetMargins(double top, double bottom, double left, double right)
{
    FTopMargin = top;
    FBottomMargin = bottom;
    FLeftMargin = left;
    FRightMargin = right;
}

// ---- Band ------------------------------------------------------------------

TQRBand::TQRBand(TComponent* owner) : TComponent(owner) {}

TQRBand::~TQRBand()
{
    if (FReport)
        FReport->RemoveBand(this);
}

void TQRBand::SetReport(TQuickRep* report)
{
    if (FReport == report)
        return;
    // The old report is left first: AddBand overwrites FReport, and the old report would otherwise
    // keep this band in its list.
    if (FReport)
        FReport->RemoveBand(this);
    if (report)
        report->AddBand(this);
}

void TQRBand::SetParentComponent(TComponent* parent)
{
    // A parent that is not a report is ignored and the band stays where it was.
    if (auto* report = qobject_cast<TQuickRep*>(parent))
        SetReport(report);
}

QList<TQRPrintable*> TQRBand::Items() const
{
    QList<TQRPrintable*> items;
    // Items are held by guarded pointers, so one destroyed without RemoveItem reads as null and is
    // skipped.
    for (const QPointer<TQRPrintable>& item : FItems)
        if (item)
            items << item.data();
    return items;
}

void TQRBand::AddItem(TQRPrintable* item)
{
    if (item && !FItems.contains(item))
        FItems.append(item);
}

void TQRBand::RemoveItem(TQRPrintable* item) { FItems.removeAll(item); }

double TQRBand::PrintHeightMm() const
{
    // Items that grow push the band's bottom down by as much as they grow.
    const double design = QRUnitsToMm(FHeight);
    // The largest growth counts, not the sum, and starting at 0 means a shrinking item never
    // shortens the band. For a band of 40 units (10.58 mm) with an item designed to end at 30
    // units (7.94 mm) that now ends at 12 mm, growth is 4.06 and the result 14.65 mm.
    double grown = 0.0;
    for (TQRPrintable* item : Items())
        if (item->Printable())
            grown = std::max(grown, item->PrintBottomMm() - QRUnitsToMm(item->Top() + item->Height()));
    return design + grown;
}

void TQRBand::Print(const QPointF& originMm, double /*widthMm*/, QList<TReportItem>& out) const
{
    for (TQRPrintable* item : Items())
        if (item->Printable())
            item->Print(originMm, out);
}

// ---- Report ----------------------------------------------------------------

TQuickRep::TQuickRep(TComponent* owner)
    : TComponent(owner), FPage(new TQRPage(this)), FPrinterSettings(new TQRPrinterSettings(this))
{
}

TQuickRep::~TQuickRep()
{
    for (const QPointer<TQRBand>& band : std::as_const(FBands))
        if (band)
            band->SetReport(nullptr);
}

void TQuickRep::SetOptions(const QStringList& options) { FOptions = options; }

bool TQuickRep::HasOption(const QString& option) const
{
    for (const QString& o : FOptions)
        if (SameText(o, option))
            return true;
    return false;
}

// Null once the dataset is destroyed; a run then asks OnNeedData instead.
TDataSet* TQuickRep::DataSet() const { return FDataSet; }
void TQuickRep::SetDataSet(TDataSet* dataSet) { FDataSet = dataSet; }

QList<TQRBand*> TQuickRep::Bands() const
{
    QList<TQRBand*> bands;
    for (const QPointer<TQRBand>& band : FBands)
        if (band)
            bands << band.data();
    return bands;
}

void TQuickRep::AddBand(TQRBand* band)
{
    if (!band || FBands.contains(band))
        return;
    FBands.append(band);
    band->FReport = this;
}

void TQuickRep::RemoveBand(TQRBand* band)
{
    FBands.removeAll(band);
    // The back pointer is cleared only while it still names this report, so a band that already
    // belongs to another keeps its link.
    if (band && band->FReport == this)
        band->FReport = nullptr;
}

// One run of the report into pages, in the platform's band order: page
// header (not on the first page unless asked), title (first page), column
// header; the details; the summary; the page footer at the foot of every
// page (not on the last unless asked).
class TQuickRep::Run {
public:
    // The sheet size is read once, so all pages of a run are the same size.
    explicit Run(TQuickRep* report) : R(report), FSheet(report->Page()->SheetMm()) {}

    TPreparedReport Execute()
    {
        FResult.Title = R->ReportTitle();
        // Reset before BeforePrint, so its handler sees this run's values and not the last one's.
        R->FPageNumber = 0;
        R->FDetailCount = 0;
        R->FRunStarted = QDateTime::currentDateTime();

        // A handler that clears the flag ends the run with a title but no pages, which Preview and
        // Print take as nothing to show.
        bool printReport = true;
        R->BeforePrint(R, printReport);
        if (!printReport)
            return FResult;

        TDataSet* data = R->DataSet();
        const bool walk = data != nullptr;
        bool first = true;
        // The next record: the dataset's, else the need-data event's answer.
        auto more = [&]() -> bool {
            if (walk) {
                // A closed dataset counts as having no records; it is not opened here.
                if (!data->Active())
                    return false;
                if (first)
                    data->First();
                else
                    data->Next();
                first = false;
                return !data->Eof();
            }
            // Stays false when no handler is set, so a report without a dataset or handler has no
            // detail records.
            bool moreData = false;
            if (R->OnNeedData)
                R->OnNeedData(R, moreData);
            return moreData;
        };

        TDisabledControls quietos(walk ? data : nullptr, true);
        bool record = more();
        // With PrintIfEmpty and no record, the title, column header and summary still print.
        if (record || R->PrintIfEmpty()) {
            StartPage();
            for (TQRBand* band : Of(TQRBand::rbTitle))
                PrintBand(band);
            PrintColumnHeaders();
            // Each detail band that prints is counted, after printing: three records over two
            // detail bands give 6, and the first band's handler still reads 0.
            for (; record; record = more())
                for (TQRBand* band : Of(TQRBand::rbDetail))
                    if (PrintBand(band))
                        ++R->FDetailCount;
            for (TQRBand* band : Of(TQRBand::rbSummary))
                PrintBand(band);
            EndPage(true);
        }
        quietos.Finish();
        return FResult;
    }

private:
    QList<TQRBand*> Of(TQRBand::TQRBandType type) const
    {
        // Built anew on each call, so a band enabled or disabled by a handler counts from the next
        // call on.
        QList<TQRBand*> bands;
        for (TQRBand* band : R->Bands())
            if (band->BandType() == type && band->Enabled())
                bands << band;
        return bands;
    }

    double Left() const { return R->Page()->LeftMargin(); }
    double Width() const { return FSheet.width() - R->Page()->LeftMargin() - R->Page()->RightMargin(); }
    double Bottom() const { return FSheet.height() - R->Page()->BottomMargin(); }

    // Where body bands must end: above the page footer's room.
    double BodyLimit() const
    {
        // Footer room is kept on every page, since a page is not known to be the last while it
        // fills. On A4 with a 10 mm bottom margin and a 23-unit footer, the body ends at 287 -
        // 6.09 = 280.91 mm.
        double footer = 0.0;
        for (TQRBand* band : Of(TQRBand::rbPageFooter))
            footer += QRUnitsToMm(band->Height());
        return Bottom() - footer;
    }

    void StartPage()
    {
        // The number rises and the page is appended before any header prints: handlers read the
        // new number, and PrintAt writes to the last page.
        ++R->FPageNumber;
        TReportPage page;
        page.SizeMm = FSheet;
        FResult.Pages.append(page);
        FY = R->Page()->TopMargin();
        if (R->FPageNumber > 1 || R->HasOption(QStringLiteral("FirstPageHeader")))
            for (TQRBand* band : Of(TQRBand::rbPageHeader))
                PrintBand(band);
        FBodyTop = FY;
    }

    void PrintColumnHeaders()
    {
        for (TQRBand* band : Of(TQRBand::rbColumnHeader))
            PrintBand(band);
        // Moved below the column headers, so a detail band too tall for the page prints under them
        // instead of starting page after page.
        FBodyTop = FY;
    }

    void EndPage(bool last)
    {
        if (last && !R->HasOption(QStringLiteral("LastPageFooter")))
            return;
        QList<TQRBand*> footers = Of(TQRBand::rbPageFooter);
        // The footers are stacked so that together they end at the bottom margin, using design
        // heights, as BodyLimit does.
        double y = Bottom();
        for (TQRBand* band : footers)
            y -= QRUnitsToMm(band->Height());
        for (TQRBand* band : footers) {
            bool print = true;
            band->BeforePrint(band, print);
            if (!print)
                continue;
            PrintAt(band, y, TItemPlace::PageFooter);
            y += QRUnitsToMm(band->Height());
        }
    }

    // Runs the band's before-print event and prints it where the page has
    // room, else on a new page; true when it printed.
    bool PrintBand(TQRBand* band)
    {
        // The event runs once, before any page break, so its handler may still read the old page's
        // number.
        bool print = true;
        band->BeforePrint(band, print);
        if (!print)
            return false;
        // Measured after the event, because the handler may change what the items print.
        const double height = band->PrintHeightMm();
        // Page headers never break a page; otherwise StartPage could call itself through
        // PrintBand.
        const bool body = band->BandType() != TQRBand::rbPageHeader;
        // A band taller than a whole page prints from the top and is cut at its foot.
        if (body && FY + height > BodyLimit() + 1e-6 && FY > FBodyTop + 1e-6) {
            // With a limit of 280.91 mm, a 10.58 mm band at 275 would end at 285.58, so it moves
            // to the next page.
            EndPage(false);
            StartPage();
            // A column header that causes the break must not ask for column headers again, or the
            // calls would recurse.
            if (band->BandType() != TQRBand::rbColumnHeader)
                PrintColumnHeaders();
        }
        PrintAt(band, FY, body ? TItemPlace::Body : TItemPlace::PageHeader);
        FY += height;
        return true;
    }

    // Outputs with headers and footers of their own put those items there.
    void PrintAt(TQRBand* band, double y, TItemPlace place)
    {
        QList<TReportItem>& items = FResult.Pages.last().Items;
        // Marks where this band's items begin, so those already on the page keep their own place.
        const qsizetype from = items.size();
        band->Print(QPointF(Left(), y), Width(), items);
        for (qsizetype i = from; i < items.size(); ++i)
            items[i].Place = place;
    }

    TQuickRep* R;
    QSizeF FSheet;
    TPreparedReport FResult;
    // Top of the next band, in millimetres from the sheet's top edge.
    double FY = 0.0;
    // Where the body starts on this page; FY above this value means that something has been
    // printed in it.
    double FBodyTop = 0.0;
};

TPreparedReport TQuickRep::Prepare()
{
    // Cleared first, so a run that throws leaves Prepared() empty and not holding the earlier
    // pages.
    FPrepared = {};
    FPrepared = Run(this).Execute();
    return FPrepared;
}

void TQuickRep::Preview()
{
    if (FPreviewing)
        return;
    FPreviewing = true;
    // Clears the flag on every way out, including the early returns and an exception from the
    // preview window; otherwise later calls would return at once.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{FPreviewing};
    TPreparedReport prepared;
    try {
        prepared = Prepare();
    } catch (const std::exception& error) {
        // The run ends and the preview with it; the user reads why.
        Application()->HandleException(error);
        return;
    }
    if (prepared.Pages.isEmpty())
        return;
    TPreviewOptions options;
    options.Caption = ReportTitle();
    options.ZoomPercent = 100;
    options.FitPage = FPrevInitialZoom == qrZoomToFit;
    ShowPreparedReport(prepared, options);
}

void TQuickRep::Print()
{
    const TPreparedReport prepared = Prepare();
    if (prepared.Pages.isEmpty())
        return;
    PrintPreparedReport(prepared, false);
}
