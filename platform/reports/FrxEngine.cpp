// Preparing a template: pages, bands and views into a TPreparedReport.
#include "FrxClasses.h"
#include "FrxScript.h"

#include "SysUtils.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRegularExpression>

namespace {

// Millimetres in a point, so 10 pt is about 3.53 mm.
constexpr double kMmPerPt = 25.4 / 72.0;

// The box a text takes on a device of this resolution, in its pixels, when
// it is laid out in a box widthPx wide.
QRectF MeasuredPx(const QString& text, const TReportFont& font, int dpi, double widthPx, bool wordWrap)
{
    // One 1x1 image per resolution, kept between calls. It is never drawn on; it just gives
    // QFontMetricsF the dots per metre by which it turns point sizes into pixels.
    static QHash<int, QImage> devices;
    QImage& device = devices[dpi];
    if (device.isNull()) {
        device = QImage(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(qRound(dpi / 0.0254));
        device.setDotsPerMeterY(qRound(dpi / 0.0254));
    }
    QFont qfont(font.Family);
    qfont.setPointSizeF(font.SizePt);
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    const QFontMetricsF metrics(qfont, &device);
    // The height of 1e7 is as good as unlimited, so the layout is bounded by width alone.
    return metrics.boundingRect(QRectF(0, 0, widthPx, 1e7), wordWrap ? Qt::TextWordWrap : 0, text);
}

// The height a text takes in a box of this width, measured at 72 dpi so a
// pixel is a point.
double TextHeightMm(const QString& text, const TReportFont& font, double widthMm, bool wordWrap)
{
    // The width goes in as points and the height comes back as points: a 40 mm box is measured
    // 113.4 pixels wide.
    return MeasuredPx(text, font, 72, widthMm / kMmPerPt, wordWrap).height() * kMmPerPt;
}

// Whether a text fits a box in this font, measured on a 1,200 dpi device
// (fine enough that every output's letters are as wide or narrower), with
// a little room kept at the right for the outputs' own rounding.
bool TextFits(const QString& text, const TReportFont& font, const QSizeF& boxMm, bool wordWrap)
{
    constexpr int kDpi = 1200;
    const double pxPerMm = kDpi / 25.4;
    // 3 % of the width is kept free: a 40 mm box counts as 38.8 mm, or about 1833 pixels.
    const double width = boxMm.width() * 0.97 * pxPerMm;
    const QRectF needed = MeasuredPx(text, font, kDpi, width, wordWrap);
    // Width is checked even with word wrap, since a single word longer than the line cannot be
    // broken.
    return needed.width() <= width && needed.height() <= boxMm.height() * pxPerMm;
}

// The largest size, in half points from the memo's own down to the least,
// at which the text fits its box.
double FittingSize(const QString& text, TReportFont font, const QSizeF& boxMm, bool wordWrap)
{
    // Steps such as 10, 9.5, 9 until the text fits. std::max stops the last step from passing the
    // least size, which is returned even if the text still does not fit. A font already at or
    // below it comes back unchanged.
    while (font.SizePt > TfrxMemoView::kShrinkMinPt && !TextFits(text, font, boxMm, wordWrap))
        font.SizePt = std::max(TfrxMemoView::kShrinkMinPt, font.SizePt - 0.5);
    return font.SizePt;
}

THAlign ItemAlign(TfrxMemoView::TfrxHAlign align)
{
    switch (align) {
    case TfrxMemoView::haRight: return THAlign::Right;
    case TfrxMemoView::haCenter: return THAlign::Center;
    case TfrxMemoView::haBlock: return THAlign::Justify;
    default: return THAlign::Left;
    }
}

TVAlign ItemVAlign(TfrxMemoView::TfrxVAlign align)
{
    switch (align) {
    case TfrxMemoView::vaBottom: return TVAlign::Bottom;
    case TfrxMemoView::vaCenter: return TVAlign::Center;
    default: return TVAlign::Top;
    }
}

// An item laid out in its band: position relative to the band.
struct Placed {
    // Its Rect is in mm from the band's top left corner until Place moves it onto the sheet.
    TReportItem item;
    // Bottom of the view as designed, before growth; what starts at or below this line has to move
    // down.
    double originalBottom = 0;
    // Height gained over the design, in mm; zero or less pushes nothing.
    double grow = 0;
};

} // namespace

// Does one preparation. Start must come first, then Run once for each template page in order. Page
// number, band counts and script state carry over from one Run to the next. Output goes to the
// caller's report and source list, held by reference, so both must outlive the engine.
class TfrxEngine {
public:
    TfrxEngine(TfrxReport& report, TPreparedReport& out, QList<int>& sources)
        : FReport(report), FOut(out), FSources(sources), FStart(QDateTime::currentDateTime())
    {
    }

    // Refuses a script in another language before anything is printed; the case of the name does
    // not matter.
    void Start(const QList<TfrxDataSet*>& dataSets)
    {
        if (FReport.FScriptLanguage.compare(QLatin1String("JavaScript"), Qt::CaseInsensitive) != 0)
            throw Exception(QStringLiteral("El lenguaje del guion «%1» no está disponible; use JavaScript.").arg(FReport.FScriptLanguage));
        FScript.Start(FReport.FScriptText.join(QLatin1Char('\n')), dataSets);
    }

    // Prints one template page as one or more output pages. Visible bands are first sorted by
    // kind: of several headers, footers or summaries the last one counts, while master bands are
    // all kept in their order. With no data at all, one page with header and footer still comes
    // out.
    void Run(TfrxReportPage* page, int index)
    {
        FPage = page;
        FPageIndex = index;
        TfrxPageHeader* header = nullptr;
        TfrxPageFooter* footer = nullptr;
        TfrxReportSummary* summary = nullptr;
        QList<TfrxMasterData*> masters;
        for (TfrxBand* band : page->Bands()) {
            if (!band->FVisible)
                continue;
            if (auto* h = qobject_cast<TfrxPageHeader*>(band))
                header = h;
            else if (auto* f = qobject_cast<TfrxPageFooter*>(band))
                footer = f;
            else if (auto* s = qobject_cast<TfrxReportSummary*>(band))
                summary = s;
            else if (auto* m = qobject_cast<TfrxMasterData*>(band))
                masters.append(m);
        }
        // Set before NewPage, which prints the header and measures the body down to the footer.
        FHeader = header;
        FFooter = footer;
        NewPage();
        for (TfrxMasterData* master : masters) {
            // A data set linked directly wins over one looked up by name.
            TfrxDataSet* dataSet = master->FDataSet ? master->FDataSet.data() : FReport.FindDataSet(master->FDataSetName);
            if (!dataSet)
                throw Exception(QStringLiteral("La banda %1 no tiene un conjunto de datos del reporte.").arg(master->Name()));
            for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
                // FBodyUsed keeps the first record from leaving a blank page behind.
                if (master->FStartNewPage && FBodyUsed)
                    NewPage();
                // Counted before printing, so the first record sees LINE# as 1. The count is
                // raised here and not in PrintBand, and the name is upper-cased to match the
                // lookup for COUNT.
                FLine = ++FCounts[master->Name().toUpper()];
                PrintBand(master);
            }
        }
        if (summary) {
            if (summary->FStartNewPage && FBodyUsed)
                NewPage();
            PrintBand(summary);
        }
        // Prints the last footer, which still needs FPage; hence the pointer is cleared
        // afterwards.
        EndPage();
        FPage = nullptr;
    }

    // Resolves an expression by trying sources in a fixed order: the OnGetValue handler, the
    // built-in names, a data field, COUNT, a report variable, a script global and at last the
    // script evaluator. An earlier source hides a later one of the same name, so a handler can
    // override even PAGE#.
    QVariant Calc(const QString& expression, int depth = 0)
    {
        const QString e = expression.trimmed();
        if (FReport.OnGetValue) {
            QVariant value;
            FReport.OnGetValue(e, value);
            if (value.isValid())
                return value;
        }
        if (e == QLatin1String("PAGE#"))
            return FPageNo;
        if (e == QLatin1String("DATE")) {
            // A blank process format (nobody set it yet) prints day/month/year.
            const QString format = ShortDateFormat().isEmpty() ? QStringLiteral("dd/MM/yyyy") : ShortDateFormat();
            return FStart.date().toString(format);
        }
        if (e == QLatin1String("TIME"))
            return FStart.time().toString(QStringLiteral("HH:mm:ss"));
        if (e == QLatin1String("LINE#"))
            return FLine;
        // Matches Orders."Total" with or without angle brackets, giving Orders and Total. If the
        // report has no such data set, the text goes on to the later sources.
        static const QRegularExpression field(QStringLiteral(R"re(^<?([A-Za-z_]\w*)\."([^"]+)">?$)re"));
        if (const QRegularExpressionMatch m = field.match(e); m.hasMatch()) {
            if (TfrxDataSet* dataSet = FReport.FindDataSet(m.captured(1)))
                return dataSet->DisplayText(m.captured(2));
        }
        static const QRegularExpression count(QStringLiteral(R"(^COUNT\(\s*(\w+)\s*\)$)"), QRegularExpression::CaseInsensitiveOption);
        // COUNT(Detail) reads the entry DETAIL; a band that has not printed a record gives 0.
        if (const QRegularExpressionMatch m = count.match(e); m.hasMatch())
            return FCounts.value(m.captured(1).toUpper());
        if (TfrxVariable* variable = FReport.Variables()->Find(e)) {
            // A variable's value is itself an expression. The depth limit ends variables that
            // refer to each other, such as A = B and B = A, with an empty value instead of endless
            // recursion.
            if (variable->FValue.trimmed().isEmpty() || depth > 16)
                return {};
            return Calc(variable->FValue, depth + 1);
        }
        if (FScript.HasGlobal(e))
            return FScript.Global(e);
        return FScript.Evaluate(e);
    }

    // Replaces each bracketed expression by its value and copies the rest. In "N [PAGE#]" the
    // bracket opens at 2 and closes at 8, so five characters from 3 are calculated. Nested
    // brackets are counted, so [a[0]] is one expression, and brackets inside quotes do not count.
    QString Expand(const QString& text, const QString& owner)
    {
        QString out;
        out.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) != QLatin1Char('[')) {
                out += text.at(i);
                continue;
            }
            int depth = 0;
            qsizetype j = i;
            bool quoted = false;
            for (; j < text.size(); ++j) {
                const QChar c = text.at(j);
                if (c == QLatin1Char('"') || c == QLatin1Char('\''))
                    quoted = !quoted;
                else if (!quoted && c == QLatin1Char('['))
                    ++depth;
                else if (!quoted && c == QLatin1Char(']') && --depth == 0)
                    break;
            }
            if (j >= text.size()) {  // no closing bracket: the text stands as typed
                out += text.mid(i);
                break;
            }
            try {
                out += FrxValueText(Calc(text.mid(i + 1, j - i - 1)));
            } catch (const Exception& e) {
                // Adds the owner's name so that the user can tell which text holds the failing
                // expression.
                throw Exception(QStringLiteral("%1: %2").arg(owner, e.Message()));
            }
            i = j;
        }
        return out;
    }

private:
    // Lower limit of the body and also where the footer starts: a 297 mm sheet with a margin of 10
    // and a footer of 15 gives 272.
    double FooterTop() const
    {
        const double bottom = FPage->SheetSize().height() - FPage->FBottomMargin;
        return FFooter ? bottom - FFooter->FHeight : bottom;
    }

    void NewPage()
    {
        // The old page gets its footer while its number is still current.
        EndPage();
        TReportPage page;
        page.SizeMm = FPage->SheetSize();
        FOut.Pages.append(page);
        // Kept in step with Pages: entry n names the template page that output page n came from.
        FSources.append(FPageIndex);
        FPageOpen = true;
        // Raised before the header is laid out, so that [PAGE#] in it gives the new number.
        ++FPageNo;
        FY = FPage->FTopMargin;
        // The header does not count as body, so a page holding only a header still counts as
        // unused.
        FBodyUsed = false;
        if (FHeader)
            Place(FHeader, Layout(FHeader));
    }

    // Does nothing when no page is open, so NewPage can call it for the first page too.
    void EndPage()
    {
        if (!FPageOpen)
            return;
        FPageOpen = false;
        if (FFooter) {
            // Moves to the footer's fixed place, wherever the body ended.
            FY = FooterTop();
            Place(FFooter, Layout(FFooter));
        }
    }

    void PrintBand(TfrxBand* band)
    {
        // Layout runs the band's script function, so a band that moves to a new page runs it twice
        // for the same record.
        QList<Placed> items = Layout(band);
        const double height = BandHeight(band, items);
        // At 265 a band of 10 would end at 275, past a limit of 272, and goes to a new page. A
        // band too tall for a whole page still prints on an unused one; without FBodyUsed it would
        // only leave an empty page before it. The 1e-6 absorbs rounding in the summed heights.
        if (FY + height > FooterTop() + 1e-6 && FBodyUsed) {
            NewPage();
            items = Layout(band);  // [PAGE#] and the script see the new page
        }
        Place(band, items);
        FBodyUsed = true;
    }

    // A stretched band reaches down to its lowest item but never shrinks below its designed
    // height; others keep that height whatever their items do.
    static double BandHeight(const TfrxBand* band, const QList<Placed>& items)
    {
        double height = band->FHeight;
        if (band->FStretched)
            for (const Placed& p : items)
                height = std::max(height, p.item.Rect.bottom());
        return height;
    }

    // Turns band positions into sheet positions by adding the left margin and FY, then moves FY
    // below the band. The list is taken by value because its items are moved out.
    void Place(TfrxBand* band, QList<Placed> items)
    {
        const double height = BandHeight(band, items);
        TReportPage& page = FOut.Pages.last();
        const TItemPlace place = qobject_cast<TfrxPageHeader*>(band)   ? TItemPlace::PageHeader
                                 : qobject_cast<TfrxPageFooter*>(band) ? TItemPlace::PageFooter
                                                                       : TItemPlace::Body;
        for (Placed& p : items) {
            p.item.Rect.translate(FPage->FLeftMargin, FY);
            p.item.Place = place;
            page.Items.append(std::move(p.item));
        }
        FY += height;
    }

    // The band's views as items, after its script function; stretched memos
    // grow and push down what lies below them.
    QList<Placed> Layout(TfrxBand* band)
    {
        // Called before the views are read, so that the layout below works with the state the
        // function leaves.
        if (!band->FOnBeforePrint.trimmed().isEmpty())
            FScript.Call(band->FOnBeforePrint.trimmed(), band->Name());
        QList<Placed> items;
        for (TfrxComponent* object : band->Objects()) {
            auto* view = qobject_cast<TfrxView*>(object);
            if (!view || !view->FVisible)
                continue;
            Placed p;
            if (!LayoutView(view, p.item))
                continue;
            p.originalBottom = view->FTop + view->FHeight;
            p.grow = p.item.Rect.height() - view->FHeight;
            items.append(std::move(p));
        }
        // Done once all items exist. If a memo at 0 grows from 5 to 12, one under it at 5 moves to
        // 12, while one beside it, sharing no width, stays. Pushes add up, so an item below two
        // grown memos moves by both amounts.
        if (band->FStretched)
            for (const Placed& grown : std::as_const(items)) {
                if (grown.grow <= 0)
                    continue;
                for (Placed& other : items)
                    if (&other != &grown && other.item.Rect.top() >= grown.originalBottom - 1e-6
                        && other.item.Rect.left() < grown.item.Rect.right() && other.item.Rect.right() > grown.item.Rect.left())
                        other.item.Rect.translate(0, grown.grow);
            }
        return items;
    }

    // Fills the item for a view, placed relative to the band. False means that the view prints
    // nothing; Layout then leaves it out, so it neither grows the band nor moves others.
    bool LayoutView(TfrxView* view, TReportItem& item)
    {
        const QRectF rect(view->FLeft, view->FTop, view->FWidth, view->FHeight);
        if (auto* memo = qobject_cast<TfrxMemoView*>(view)) {
            QString text;
            // A data field takes precedence over the memo's own text, and an unknown data set
            // gives an empty text.
            if (!memo->FDataField.isEmpty()) {
                TfrxDataSet* dataSet = FReport.FindDataSet(memo->FDataSetName);
                text = dataSet ? dataSet->DisplayText(memo->FDataField) : QString();
            } else {
                text = memo->FAllowExpressions ? Expand(memo->Text(), memo->Name()) : memo->Text();
            }
            item = ReportTextItem(rect, text, memo->Font()->ToReportFont(), ItemAlign(memo->FHAlign), memo->Name());
            item.VAlign = ItemVAlign(memo->FVAlign);
            item.WordWrap = memo->FWordWrap;
            item.FrameSides = memo->Frame()->Sides();
            item.LineWidthMm = memo->Frame()->FWidth;
            item.LineColor = FrxColor(memo->Frame()->FColor, false);
            item.Fill = FrxColor(memo->FColor, true);
            // A memo that grows is not shrunk as well. Growing measures the expanded text and
            // never goes below the designed height.
            if (memo->FStretchMode == TfrxMemoView::smActualHeight)
                item.Rect.setHeight(std::max(rect.height(), TextHeightMm(text, item.Font, rect.width(), memo->FWordWrap)));
            else if (memo->FShrinkToFit && !text.isEmpty())
                item.Font.SizePt = FittingSize(text, item.Font, rect.size(), memo->FWordWrap);
            return true;
        }
        if (qobject_cast<TfrxPictureView*>(view)) {
            TfrxDataSet* dataSet = FReport.FindDataSet(view->FDataSetName);
            if (!dataSet || view->FDataField.isEmpty())
                return false;
            const QImage image = QImage::fromData(dataSet->Value(view->FDataField).toByteArray());
            if (image.isNull())  // no picture, or bytes that are none
                return false;
            item = ReportImageItem(rect, image, view->Name());
            return true;
        }
        if (qobject_cast<TfrxShapeView*>(view)) {
            item = ReportFrameItem(rect, view->Frame()->FWidth, FrxColor(view->Frame()->FColor, false), FrxColor(view->FColor, true));
            item.Name = view->Name();
            return true;
        }
        if (qobject_cast<TfrxLineView*>(view)) {
            // Runs from the top left to the bottom right corner, so a view of height 0 gives a
            // horizontal line.
            item = ReportLineItem(rect.topLeft(), rect.bottomRight(), view->Frame()->FWidth, FrxColor(view->Frame()->FColor, false));
            item.Name = view->Name();
            return true;
        }
        return false;
    }

    TfrxReport& FReport;
    TPreparedReport& FOut;
    QList<int>& FSources;
    // Taken once, so DATE and TIME read the same on the first page and the last.
    QDateTime FStart;
    TfrxScript FScript;
    // Set only during Run; FooterTop, NewPage and Place depend on it.
    TfrxReportPage* FPage = nullptr;
    int FPageIndex = 0;
    TfrxPageHeader* FHeader = nullptr;
    TfrxPageFooter* FFooter = nullptr;
    // Records printed so far by master band, keyed by upper-case name and not reset between
    // template pages.
    QHash<QString, int> FCounts;
    int FPageNo = 0;
    int FLine = 0;
    // Where the next band goes, in mm from the top of the sheet.
    double FY = 0;
    bool FPageOpen = false;
    bool FBodyUsed = false;
};

void TfrxReport::PrepareReport(bool clearLastReport)
{
    // FEngine is set while a preparation runs, so a handler or script that starts another one gets
    // this error.
    if (FEngine)
        throw Exception(QStringLiteral("El reporte ya se está preparando."));
    // Pages are built in a local copy. If preparing fails, appended work is lost but the earlier
    // pages stay; with clearLastReport the report is left empty.
    TPreparedReport result = clearLastReport ? TPreparedReport{} : FPrepared;
    if (clearLastReport)
        FPrepared = TPreparedReport{};
    result.Title = FTitle;
    QList<TfrxDataSet*> dataSets;
    for (int i = 0; i < FDataSets->Count(); ++i)
        if (TfrxDataSet* dataSet = FDataSets->Item(i)->FDataSet)
            dataSets.append(dataSet);
    QList<int> sources = clearLastReport ? QList<int>{} : FPageSource;
    if (clearLastReport)
        FPageSource.clear();
    TfrxEngine engine(*this, result, sources);
    FEngine = &engine;
    QList<TfrxDataSet*> started;
    // Must run on both ways out: FEngine points to a local object, and left set it would dangle
    // and block the next preparation.
    auto finish = [&] {
        FEngine = nullptr;
        for (TfrxDataSet* dataSet : std::as_const(started))
            dataSet->Finalize();
    };
    try {
        for (TfrxDataSet* dataSet : std::as_const(dataSets)) {
            // Listed before Initialize, so a data set that fails halfway through it is finalized
            // too.
            started.append(dataSet);
            dataSet->Initialize();
        }
        engine.Start(dataSets);
        const QList<TfrxReportPage*> pages = Pages();
        for (int i = 0; i < pages.size(); ++i)
            engine.Run(pages.at(i), i);
    } catch (...) {
        finish();
        throw;
    }
    finish();
    // Pages and their source list are replaced together, only after success, so that their indexes
    // keep matching.
    FPrepared = std::move(result);
    FPageSource = std::move(sources);
}

// Needs the running engine for records, counts and script state, so it works only from code called
// during a preparation.
QVariant TfrxReport::Calc(const QString& expression)
{
    if (!FEngine)
        throw Exception(QStringLiteral("Las expresiones del reporte se calculan solo mientras se prepara."));
    return FEngine->Calc(expression);
}

QString TfrxReport::ExpandText(const QString& text)
{
    if (!FEngine)
        throw Exception(QStringLiteral("Las expresiones del reporte se calculan solo mientras se prepara."));
    // No single memo is involved here, so errors carry the report's own name.
    return FEngine->Expand(text, Name());
}
