/*
 * Turns the items placed on a report band into positioned output items in millimetres. A band's
 * origin is added to the item's own place, the text or picture is taken from the caption, the
 * current record or the running report, and the result is appended to the caller's list. Labels,
 * data texts and system data differ only in PrintText; wrapping, growth and alignment are shared
 * in TQRCustomLabel. Height and printing both go through PrintLines, so a band measured and then
 * printed on the same record gets the same lines. Text is measured with font metrics kept for the
 * life of the process.
 */
#include "QRCtrls.h"

#include "ClassRegistry.h"
#include "DataSet.h"
#include "Graphics.h"

#include <QFontMetricsF>
#include <QImage>

#include <vector>

Z_REGISTER_CLASS(TQRLabel);
Z_REGISTER_CLASS(TQRDBText);
Z_REGISTER_CLASS(TQRSysData);
Z_REGISTER_CLASS(TQRShape);
Z_REGISTER_CLASS(TQRDBImage);

// ---- Text measures -----------------------------------------------------------

namespace {
// Measured on a device of fixed resolution, so the measure does not depend on
// the screen the process runs on.
constexpr int kMeasureDpi = 1200;

// A one-pixel image that serves only for its resolution: 1200 dpi is about 47244 dots per metre.
// It is static because the cached metrics are made on it.
const QPaintDevice* MeasureDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(qRound(kMeasureDpi / 0.0254));
        image.setDotsPerMeterY(qRound(kMeasureDpi / 0.0254));
        return image;
    }();
    return &device;
}

// Metrics are dear to make and a report uses few fonts: one per font, kept.
const QFontMetricsF& Metrics(const TReportFont& font)
{
    struct Entry {
        TReportFont font;
        QFontMetricsF metrics;
    };
    // The reference handed out points into this vector, so it holds only until a call with a new
    // font adds an entry and may move the others. Use it before asking for another font's metrics.
    static std::vector<Entry> cache;
    TReportFont shape = font;
    shape.Color = Qt::black; // the colour does not change a measure
    for (const Entry& entry : cache)
        if (entry.font == shape)
            return entry.metrics;
    QFont f(font.Family);
    // Qt takes no point size of zero or less, so such a font is measured at 10 points.
    f.setPointSizeF(font.SizePt > 0 ? font.SizePt : 10.0);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    cache.push_back({shape, QFontMetricsF(f, const_cast<QPaintDevice*>(MeasureDevice()))});
    return cache.back().metrics;
}

// At 1200 dots per inch, 600 dots are 12.7 mm.
constexpr double PxToMm(double px) { return px * 25.4 / kMeasureDpi; }
} // namespace

double QRTextWidthMm(const TReportFont& font, const QString& text)
{
    return PxToMm(Metrics(font).horizontalAdvance(text));
}

double QRLineHeightMm(const TReportFont& font) { return PxToMm(Metrics(font).lineSpacing()); }

// Fills each line with as many words as fit. With room for seven equally wide characters, "uno dos
// tres" gives "uno dos" and "tres". Line feeds in the text start new lines, and an empty text
// gives one empty line, not an empty list.
QStringList QRWrapText(const TReportFont& font, const QString& text, double widthMm)
{
    const QFontMetricsF& metrics = Metrics(font);
    // Half a dot of slack, about 0.01 mm, keeps a text that exactly fills the width from wrapping
    // through rounding on the way from millimetres: 25.4 mm becomes 1200.5 dots.
    const double width = widthMm * kMeasureDpi / 25.4 + 0.5;
    auto fits = [&](const QString& s) { return metrics.horizontalAdvance(s) <= width; };
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        // A paragraph that fits is taken untouched, with all its blanks.
        if (fits(paragraph)) {
            lines << paragraph;
            continue;
        }
        QString line;
        bool started = false;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            // Blanks where a line breaks do not start the next line.
            if (!started && word.isEmpty() && !lines.isEmpty() && line.isEmpty())
                continue;
            // Two blanks in a row split into an empty word between them; joining it back with a
            // blank keeps both, so "a  b" stays "a  b" inside a line.
            const QString candidate = started ? line + QLatin1Char(' ') + word : word;
            if (fits(candidate)) {
                line = candidate;
                started = true;
                continue;
            }
            // The word does not fit behind the line, so the line is finished and the word is tried
            // alone below. An empty word here is only a blank at the break and is dropped.
            if (started) {
                lines << line;
                line.clear();
                started = false;
                if (word.isEmpty())
                    continue;
            }
            // A word wider than the line is broken where it must be.
            QString rest = word;
            while (!fits(rest)) {
                // Starts at 1 so that each pass takes at least one character, even when the line
                // is narrower than that character.
                int n = 1;
                while (n < rest.size() && fits(rest.left(n + 1)))
                    ++n;
                lines << rest.left(n);
                rest = rest.mid(n);
            }
            // The tail of a broken word opens the next line, and the following words may still
            // join it.
            line = rest;
            started = true;
        }
        lines << line;
    }
    return lines;
}

// ---- Printable -----------------------------------------------------------------

TQRPrintable::TQRPrintable(TComponent* owner) : TComponent(owner) {}

TQRPrintable::~TQRPrintable()
{
    // FBand is a QPointer, so it is null here if the band was destroyed first; otherwise the band
    // must forget the item before it goes.
    if (FBand)
        FBand->RemoveItem(this);
}

// Keeps both sides in step: the item leaves its old band before it joins the new one, so it stands
// on one band at most. A null band just takes it off.
void TQRPrintable::SetBand(TQRBand* band)
{
    if (FBand == band)
        return;
    if (FBand)
        FBand->RemoveItem(this);
    FBand = band;
    if (band)
        band->AddItem(this);
}

// A parent that is not a band is ignored, and the item stays where it was.
void TQRPrintable::SetParentComponent(TComponent* parent)
{
    if (auto* band = qobject_cast<TQRBand*>(parent))
        SetBand(band);
}

TQuickRep* TQRPrintable::Report() const { return FBand ? FBand->Report() : nullptr; }

QRectF TQRPrintable::RectMm(const QPointF& originMm) const
{
    return QRectF(originMm.x() + QRUnitsToMm(FLeft), originMm.y() + QRUnitsToMm(FTop), QRUnitsToMm(FWidth),
                  QRUnitsToMm(FHeight));
}

// ---- Labels --------------------------------------------------------------------

TQRCustomLabel::TQRCustomLabel(TComponent* owner) : TQRPrintable(owner), FFont(new TFont(this))
{
    FFont->SetName(QStringLiteral("Arial"));
    FFont->SetSize(10);
    FFont->SetColor(clBlack);
}

TReportFont TQRCustomLabel::ReportFont() const
{
    TReportFont font;
    font.Family = FFont->Name();
    // A negative size counts by its magnitude, so -12 gives 12 points.
    font.SizePt = FFont->Size() > 0 ? FFont->Size() : -FFont->Size();
    font.Bold = FFont->Style() & fsBold;
    font.Italic = FFont->Style() & fsItalic;
    font.Underline = FFont->Style() & fsUnderline;
    const QColor color = ColorToQColor(FFont->Color());
    font.Color = color.isValid() ? color : QColor(Qt::black);
    return font;
}

QStringList TQRCustomLabel::PrintLines() const
{
    const QString text = PrintText();
    // Unwrapped text is one entry even if it holds line feeds; Print relies on there being a first
    // line.
    if (!FWordWrap)
        return {text};
    return QRWrapText(ReportFont(), text, QRUnitsToMm(Width()));
}

// Reads the text as it is now, so the dataset must already stand on the record about to print. The
// result is never less than the designed bottom: an item at 2 mm with three lines of 4 mm reaches
// 14 mm, or its design if that is lower on the page.
double TQRCustomLabel::PrintBottomMm() const
{
    const double design = TQRPrintable::PrintBottomMm();
    if (!FWordWrap || !FAutoStretch)
        return design;
    const double lines = QRLineHeightMm(ReportFont()) * PrintLines().size();
    return std::max(design, QRUnitsToMm(Top()) + lines);
}

void TQRCustomLabel::Print(const QPointF& originMm, QList<TReportItem>& out) const
{
    const TReportFont font = ReportFont();
    const THAlign align = FAlignment == taRightJustify ? THAlign::Right
                          : FAlignment == taCenter    ? THAlign::Center
                                                      : THAlign::Left;
    QRectF rect = RectMm(originMm);
    const QStringList lines = PrintLines();
    // An empty text, such as that of an unbound data text, adds no item at all.
    if (lines.size() == 1 && lines.first().isEmpty())
        return;
    if (!FWordWrap) {
        // A label sized to its text grows from the side it is aligned to.
        const double needed = QRTextWidthMm(font, lines.first());
        // Only widens, never narrows. A right-aligned box from 10 to 30 mm that needs 26 mm keeps
        // its right edge and starts at 4 mm.
        if (FAutoSize && needed > rect.width()) {
            if (align == THAlign::Right)
                rect.setLeft(rect.right() - needed);
            else
                rect.setWidth(needed);
        }
        out << ReportTextItem(rect, lines.first(), font, align, Name());
        return;
    }
    // Wrapped text prints line by line, so every output breaks it alike.
    const double step = QRLineHeightMm(font);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRectF line(rect.left(), rect.top() + step * double(i), rect.width(), step);
        // The first line prints even in an item lower than one line. In a box 10 mm high, lines of
        // 4 mm end at 4, 8 and 12 mm, so two print; the tiny margin saves a line that ends exactly
        // on the edge from rounding.
        if (!FAutoStretch && i > 0 && line.bottom() > rect.bottom() + 1e-6)
            break; // an item that does not stretch shows what fits
        out << ReportTextItem(line, lines.at(i), font, align, Name());
    }
}

// ---- Data text -------------------------------------------------------------------

TDataSet* TQRDBText::DataSet() const { return FDataSet; }
void TQRDBText::SetDataSet(TDataSet* dataSet) { FDataSet = dataSet; }

TField* TQRDBText::Field() const
{
    if (!FDataSet || FDataField.isEmpty() || !FDataSet->Active())
        return nullptr;
    return FDataSet->FindField(FDataField);
}

QString TQRDBText::PrintText() const
{
    const TField* field = Field();
    return field ? field->AsString() : QString();
}

// ---- System data -----------------------------------------------------------------

QString TQRSysData::PrintText() const
{
    const TQuickRep* report = Report();
    // Taking the start of the run gives every page the same date and time; the clock is read only
    // when no run has a valid start.
    const QDateTime moment = report && report->RunStarted().isValid() ? report->RunStarted() : QDateTime::currentDateTime();
    // A blank process format prints dates as the platform shows them.
    const QString dateFormat = ShortDateFormat().isEmpty() ? QStringLiteral("dd/MM/yyyy") : ShortDateFormat();
    QString value;
    switch (FData) {
    case qrsPageNumber: value = QString::number(report ? report->PageNumber() : 0); break;
    case qrsDate: value = moment.date().toString(dateFormat); break;
    case qrsTime: value = moment.time().toString(QStringLiteral("hh:mm:ss")); break;
    case qrsDateTime:
        value = moment.date().toString(dateFormat) + QLatin1Char(' ') + moment.time().toString(QStringLiteral("hh:mm:ss"));
        break;
    case qrsReportTitle: value = report ? report->ReportTitle() : QString(); break;
    case qrsDetailCount: value = QString::number(report ? report->DetailCount() : 0); break;
    // One more than the bands counted so far: after four it gives 5. Without a report the numbers
    // are 0.
    case qrsDetailNo: value = QString::number(report ? report->DetailCount() + 1 : 0); break;
    }
    return FText + value;
}

// ---- Shape -------------------------------------------------------------------------

void TQRShape::Print(const QPointF& originMm, QList<TReportItem>& out) const
{
    const QRectF rect = RectMm(originMm);
    // A pen of zero or negative width still draws, one unit thick.
    const double pen = QRUnitsToMm(std::max(1, FPenWidth));
    switch (FShape) {
    case qrsRectangle: out << ReportFrameItem(rect, pen); break;
    case qrsHorLine:
        out << ReportLineItem(QPointF(rect.left(), rect.center().y()), QPointF(rect.right(), rect.center().y()), pen);
        break;
    case qrsVertLine:
        out << ReportLineItem(QPointF(rect.center().x(), rect.top()), QPointF(rect.center().x(), rect.bottom()), pen);
        break;
    }
    // The name is set afterwards because the frame and line calls do not take one. It relies on
    // each case above having appended an item; a new shape that appends none would rename an
    // earlier item, or reach into an empty list.
    out.last().Name = Name();
}

// ---- Data image ----------------------------------------------------------------------

TDataSet* TQRDBImage::DataSet() const { return FDataSet; }
void TQRDBImage::SetDataSet(TDataSet* dataSet) { FDataSet = dataSet; }

// Decodes the field at each call, so it follows the current record. No binding, no record, a null
// field and unreadable data all give a null image, for which Print adds nothing.
QImage TQRDBImage::Picture() const
{
    if (!FDataSet || FDataField.isEmpty() || !FDataSet->Active() || FDataSet->IsEmpty())
        return {};
    const TField* field = FDataSet->FindField(FDataField);
    if (!field || field->IsNull())
        return {};
    // A picture as the platform stores it or a plain image file.
    TPicture picture;
    // A blob that raises while loading costs only its own picture; the report goes on.
    try {
        picture.LoadFromData(field->Value().toByteArray());
    } catch (const Exception&) {
        return {};
    }
    return picture.Image();
}

void TQRDBImage::Print(const QPointF& originMm, QList<TReportItem>& out) const
{
    const QImage image = Picture();
    if (image.isNull())
        return;
    out << ReportImageItem(RectMm(originMm), image, Name());
}
