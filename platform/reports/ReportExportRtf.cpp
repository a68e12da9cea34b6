// RTF: a section per page at the page's size; texts and pictures in frames
// placed as on the page, lines and frames as shapes behind the text, pictures as
// PNG, the page header's and footer's items as the section's header and
// footer text.
#include "ReportExport.h"
#include "ReportPainter.h"
#include "ReportWriting.h"

#include <QBuffer>
#include <QHash>

#include <cmath>

namespace {

// A twip is 1/1440 inch: 210 mm gives 11906 and 297 mm gives 16838.
int Twips(double mm) { return int(std::lround(mm * 1440.0 / 25.4)); }

QByteArray Num(int v) { return QByteArray::number(v); }

// Escapes the characters RTF reserves and turns line breaks and tabs into control words. Carriage
// returns are dropped, so a CR LF pair gives one line break.
QByteArray RtfText(const QString& text)
{
    QByteArray out;
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == '\r') {
        } else if (u < 0x80) {
            out += char(u);
        } else if (u >= 0xA0 && u <= 0xFF) {
            // Latin-1 is the same in the ANSI code page; readers know \'xx best.
            out += "\\'" + QByteArray::number(u, 16);
        } else {
            out += "\\u" + Num(short(u)) + "\\'3f";
        }
    }
    return out;
}

class TRtfWriter {
public:
    // Collects every font and colour before anything is written, because the tables stand in the
    // head, ahead of the pages that refer to them by number. Arial comes first and so is font 0,
    // the default named in the head. A colour used by a page but not gathered here would be looked
    // up as 0, the automatic colour.
    explicit TRtfWriter(const TPreparedReport& report) : FReport(report)
    {
        Font(QStringLiteral("Arial"));
        Color(Qt::black);
        for (const TReportPage& page : report.Pages)
            for (const TReportItem& item : page.Items) {
                if (item.Kind == TItemKind::Text) {
                    Font(item.Font.Family);
                    Color(item.Font.Color);
                }
                Color(item.LineColor);
                if (item.Fill.isValid())
                    Color(item.Fill);
            }
    }

    // Leaves the outermost brace open for the pages; ExportRtf closes it after the last one.
    QByteArray Head() const
    {
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < FFonts.size(); ++i)
            out += "{\\f" + Num(i) + "\\fnil " + RtfText(FFonts[i]) + ";}";
        // The lone semicolon is the empty entry 0, the automatic colour, which is why the colour
        // numbers start at 1.
        out += "}\n{\\colortbl;";
        for (const QColor& c : FColors)
            out += "\\red" + Num(c.red()) + "\\green" + Num(c.green()) + "\\blue" + Num(c.blue()) + ';';
        out += "}\n{\\info";
        auto info = [&](const char* key, const QString& value) {
            if (!value.isEmpty())
                out += "{\\" + QByteArray(key) + ' ' + RtfText(value) + '}';
        };
        info("title", FReport.Title);
        info("author", FReport.Author);
        info("subject", FReport.Subject);
        info("operator", FReport.Creator);
        out += "}\n";
        return out;
    }

    // Gives one section: its size, the header and footer, the shapes, then the framed texts and
    // pictures. A section mark ends the section before it, so the first page has none. The margins
    // are zero because every item carries its own place.
    QByteArray Page(const TReportPage& page, bool first) const
    {
        QByteArray out;
        if (!first)
            out += "\\sect";
        out += "\\sectd\\sbkpage\\pgwsxn" + Num(Twips(page.SizeMm.width())) + "\\pghsxn" +
               Num(Twips(page.SizeMm.height())) +
               "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0" + BandDistances(page) + '\n';
        out += Band("header", page, TItemPlace::PageHeader);
        out += Band("footer", page, TItemPlace::PageFooter);
        // The page's lines and frames are anchored in one tiny paragraph, so
        // they take no room in the text's flow.
        QByteArray shapes;
        // Lines and frames of the header and footer are taken here as well, since Band writes only
        // texts.
        for (const TReportItem& item : page.Items)
            if (item.Kind == TItemKind::Line || item.Kind == TItemKind::Frame)
                shapes += Shape(item, item.Kind == TItemKind::Line);
        if (!shapes.isEmpty())
            out += "\\pard\\plain\\fs2 " + shapes + "\\par\n";
        // A header's picture stays where it stands on the page.
        for (const TReportItem& item : page.Items)
            if ((item.Place == TItemPlace::Body && item.Kind == TItemKind::Text) || item.Kind == TItemKind::Image)
                out += Item(item);
        return out;
    }

private:
    // Returns the family's place in the list, adding it when it is new; that place is its number
    // in the font table.
    int Font(const QString& family)
    {
        int i = int(FFonts.indexOf(family));
        if (i < 0) {
            i = int(FFonts.size());
            FFonts << family;
        }
        return i;
    }
    int Color(const QColor& color)
    {
        // Going through the RGB value drops the alpha and gives every colour the same form, so
        // equal colours compare equal. ColorIndex has to do the same to find them again.
        const QRgb rgb = color.rgb();
        int i = int(FColors.indexOf(QColor(rgb)));
        if (i < 0) {
            i = int(FColors.size());
            FColors << QColor(rgb);
        }
        return i + 1; // 0 is the automatic colour
    }
    // These two only look up, so that pages can be written from const methods. A family that is
    // not found gives -1, which Characters turns into font 0.
    int FontIndex(const QString& family) const { return int(FFonts.indexOf(family)); }
    int ColorIndex(const QColor& color) const { return int(FColors.indexOf(QColor(color.rgb()))) + 1; }

    QByteArray Characters(const TReportItem& item) const
    {
        const TReportFont& f = item.Font;
        // RTF counts font sizes in half points: 10 pt is 20 and 10.5 pt is 21.
        QByteArray out = "\\f" + Num(std::max(FontIndex(f.Family), 0)) + "\\fs" + Num(int(std::lround(f.SizePt * 2))) +
                         "\\cf" + Num(ColorIndex(f.Color));
        if (f.Bold) out += "\\b";
        if (f.Italic) out += "\\i";
        if (f.Underline) out += "\\ul";
        // The space ends the last control word and is not printed. Callers put the result in
        // braces, so bold and the rest stop with the text.
        return out + ' ' + RtfText(item.Text);
    }

    // The result is a page only so that TextRows can read it; its size is not set from the source
    // page.
    static TReportPage BandOf(const TReportPage& page, TItemPlace place)
    {
        TReportPage band;
        for (const TReportItem& item : page.Items)
            if (item.Place == place && item.Kind == TItemKind::Text)
                band.Items << item;
        return band;
    }

    // The section's header and footer stand where their items stand on the page.
    static QByteArray BandDistances(const TReportPage& page)
    {
        // The header's distance is its highest top edge; the footer's is what remains below its
        // lowest bottom edge. On a 297 mm page a footer that ends at 287 mm gives 10 mm, or 567
        // twips. Without such texts the distance is 0, and a footer that reaches past the sheet is
        // held at 0 too.
        double top = 0, bottom = 0;
        const TReportPage header = BandOf(page, TItemPlace::PageHeader);
        const TReportPage footer = BandOf(page, TItemPlace::PageFooter);
        if (!header.Items.isEmpty()) {
            top = header.Items.first().Rect.top();
            for (const TReportItem& item : header.Items)
                top = std::min(top, item.Rect.top());
        }
        if (!footer.Items.isEmpty()) {
            double last = 0;
            for (const TReportItem& item : footer.Items)
                last = std::max(last, item.Rect.bottom());
            bottom = std::max(page.SizeMm.height() - last, 0.0);
        }
        return "\\headery" + Num(Twips(top)) + "\\footery" + Num(Twips(bottom));
    }

    // The page header's or footer's texts: a paragraph per row, indented to
    // its first text, a tab stop at each further one.
    QByteArray Band(const char* name, const TReportPage& page, TItemPlace place) const
    {
        const TReportPage band = BandOf(page, place);
        if (band.Items.isEmpty())
            return {};
        QByteArray out = "{\\" + QByteArray(name) + ' ';
        for (const TTextRow& row : TextRows(band)) {
            const double left = row.first()->Rect.left();
            out += "\\pard\\plain\\li" + Num(Twips(left));
            for (int i = 1; i < row.size(); ++i)
                out += row[i]->HAlign == THAlign::Right ? "\\tqr\\tx" + Num(Twips(row[i]->Rect.right() - left))
                                                         : "\\tx" + Num(Twips(row[i]->Rect.left() - left));
            out += ' ';
            for (int i = 0; i < row.size(); ++i) {
                if (i > 0)
                    out += "\\tab ";
                out += '{' + Characters(*row[i]) + '}';
            }
            out += "\\par\n";
        }
        return out + "}\n";
    }

    // Opens a paragraph in a frame placed from the page's corner. The minus sign makes the height
    // exact instead of a minimum, so 20 mm is written as -1134. Width and height are at least 1
    // because 0 would mean automatic.
    static QByteArray Position(const QRectF& r)
    {
        return "\\pard\\plain\\phpg\\pvpg\\posx" + Num(Twips(r.left())) + "\\posy" + Num(Twips(r.top())) + "\\absw" +
               Num(std::max(Twips(r.width()), 1)) + "\\absh-" + Num(std::max(Twips(r.height()), 1)) +
               "\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0";
    }

    QByteArray Borders(const TReportItem& item) const
    {
        QByteArray out;
        // Border widths in RTF end at 75 twips, so the width is held between 1 and 75: 0.2 mm
        // gives 11, while 2 mm would be 113 and is cut to 75.
        const QByteArray line = "\\brdrs\\brdrw" + Num(std::clamp(Twips(item.LineWidthMm), 1, 75)) + "\\brdrcf" +
                                Num(ColorIndex(item.LineColor));
        if (item.FrameSides & fsTop) out += "\\brdrt" + line;
        if (item.FrameSides & fsLeft) out += "\\brdrl" + line;
        if (item.FrameSides & fsBottom) out += "\\brdrb" + line;
        if (item.FrameSides & fsRight) out += "\\brdrr" + line;
        if (item.Fill.isValid())
            out += "\\cbpat" + Num(ColorIndex(item.Fill));
        return out;
    }

    // A Word shape behind the text, placed on the page; colours as BGR, widths in EMU.
    static QByteArray Shape(const TReportItem& item, bool line)
    {
        // The shape's box needs ordered edges; the direction lost here is given back by the flips
        // below.
        const QRectF r = item.Rect.normalized();
        auto property = [](const char* name, qint64 value) {
            return "{\\sp{\\sn " + QByteArray(name) + "}{\\sv " + QByteArray::number(value) + "}}";
        };
        // Red is in the lowest byte, so pure red is 255 and pure blue 16711680. Shapes carry their
        // colours themselves and do not use the colour table.
        auto bgr = [](const QColor& c) { return qint64(c.red()) | qint64(c.green()) << 8 | qint64(c.blue()) << 16; };
        QByteArray out = "{\\shp{\\*\\shpinst\\shpleft" + Num(Twips(r.left())) + "\\shptop" + Num(Twips(r.top())) +
                         "\\shpright" + Num(Twips(r.right())) + "\\shpbottom" + Num(Twips(r.bottom())) +
                         "\\shpfhdr0\\shpbxpage\\shpbypage\\shpwr3\\shpwrk0\\shpfblwtxt1\\shpz0";
        out += property("shapeType", line ? 20 : 1);
        out += property("lineColor", bgr(item.LineColor));
        // There are 36000 EMU in a millimetre, so 0.2 mm is 7200.
        out += property("lineWidth", std::lround(item.LineWidthMm * 36000));
        if (line) {
            // A line runs from its rect's first corner to its second.
            if (item.Rect.width() < 0) out += property("fFlipH", 1);
            // A line from (10,50) to (50,20) has a height of -30 and is flipped to rise to the
            // right.
            if (item.Rect.height() < 0) out += property("fFlipV", 1);
        } else {
            out += property("fFilled", item.Fill.isValid() ? 1 : 0);
            if (item.Fill.isValid())
                out += property("fillColor", bgr(item.Fill));
            // The outline is switched as a whole, so one side set is enough to turn it on.
            out += property("fLine", item.FrameSides != fsNone ? 1 : 0);
        }
        return out + "}}\n";
    }

    QByteArray Item(const TReportItem& item) const
    {
        // Follows the order of THAlign, whose value is the index.
        static const char* aligns[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
        switch (item.Kind) {
        case TItemKind::Text:
            return Position(item.Rect) + Borders(item) + aligns[int(item.HAlign)] + ' ' + '{' + Characters(item) +
                   "}\\par\n";
        case TItemKind::Line:
        case TItemKind::Frame:
            return {}; // written with the page's shapes
        case TItemKind::Image: {
            if (item.Picture.isNull())
                return {};
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            item.Picture.save(&buffer, "PNG");
            const QRectF target = FitPictureRect(QSizeF(item.Picture.size()), item.Rect);
            QByteArray hex = png.toHex();
            QByteArray wrapped;
            // Breaks the digits into lines of 128, which is 64 bytes each; readers skip line
            // breaks in picture data. A picture of 100 bytes gives lines of 128 and 72 digits.
            for (qsizetype i = 0; i < hex.size(); i += 128)
                wrapped += hex.mid(i, 128) + '\n';
            // The first pair of sizes is in pixels, the goal pair is the size on paper in twips.
            return Position(target) + " {\\pict\\pngblip\\picw" + Num(item.Picture.width()) + "\\pich" +
                   Num(item.Picture.height()) + "\\picwgoal" + Num(Twips(target.width())) + "\\pichgoal" +
                   Num(Twips(target.height())) + '\n' + wrapped + "}\\par\n";
        }
        }
        return {};
    }

    // Held by reference, so the report must outlive the writer.
    const TPreparedReport& FReport;
    QStringList FFonts;
    QList<QColor> FColors;
};

} // namespace

void ExportRtf(const TPreparedReport& report, const QString& fileName, const TExportProgress& progress)
{
    TReportFileWriter file(fileName);
    TRtfWriter rtf(report);
    // The order is fixed: head, pages, closing brace.
    file.Write(rtf.Head());
    const int total = int(report.Pages.size());
    for (int i = 0; i < total; ++i) {
        file.Write(rtf.Page(report.Pages[i], i == 0));
        if (progress)
            progress(i + 1, total);
    }
    file.Write("}\n");
    file.Commit();
}
