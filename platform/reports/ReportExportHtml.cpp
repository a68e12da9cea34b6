// HTML: one document, written with an XML writer so it is always well formed;
// every page a block of its size, its items placed absolutely in millimetres.
#include "ReportExport.h"
#include "ReportPainter.h"
#include "ReportWriting.h"

#include "SysUtils.h"

#include <QBuffer>
#include <QXmlStreamWriter>

namespace {

// Formats with two decimals and a decimal point whatever the locale, as CSS requires: 210 becomes
// 210.00mm.
QString Mm(double v) { return QString::number(v, 'f', 2) + QLatin1String("mm"); }

// The offsets count from the nearest positioned ancestor, which is the page's div, so model
// millimetres go in unchanged. CSS ignores a negative width or height, which is why WriteItem
// normalizes a line's rect before passing it here.
QString Box(const QRectF& r)
{
    return QStringLiteral("position:absolute;left:%1;top:%2;width:%3;height:%4;")
        .arg(Mm(r.left()), Mm(r.top()), Mm(r.width()), Mm(r.height()));
}

// Adds one CSS rule for each bit set in FrameSides: a value of 10 is fsTop and fsBottom, so only
// those two borders appear. An invalid Fill adds no background and leaves the item transparent.
QString Border(const TReportItem& item)
{
    const QString line = QStringLiteral("%1 solid %2;").arg(Mm(item.LineWidthMm), item.LineColor.name());
    // With border-box the border is drawn inside the given width and height, so a framed item
    // keeps the size of its rect.
    QString css = QStringLiteral("box-sizing:border-box;");
    if (item.FrameSides & fsLeft) css += QLatin1String("border-left:") + line;
    if (item.FrameSides & fsTop) css += QLatin1String("border-top:") + line;
    if (item.FrameSides & fsRight) css += QLatin1String("border-right:") + line;
    if (item.FrameSides & fsBottom) css += QLatin1String("border-bottom:") + line;
    if (item.Fill.isValid())
        css += QStringLiteral("background:%1;").arg(item.Fill.name());
    return css;
}

QString TextStyle(const TReportItem& item)
{
    // Indexed by the value of THAlign, so the order here must follow that enum.
    static const char* aligns[] = {"left", "center", "right", "justify"};
    const TReportFont& f = item.Font;
    // All four values are filled in by one arg call, so a percent sign in a family name is not
    // taken for a placeholder.
    QString css = QStringLiteral("font-family:'%1';font-size:%2pt;color:%3;text-align:%4;")
                      .arg(f.Family, QString::number(f.SizePt), f.Color.name(),
                           QLatin1String(aligns[int(item.HAlign)]));
    if (f.Bold) css += QLatin1String("font-weight:bold;");
    if (f.Italic) css += QLatin1String("font-style:italic;");
    if (f.Underline) css += QLatin1String("text-decoration:underline;");
    // Both modes keep the text's own line breaks and runs of spaces; pre-wrap also breaks lines at
    // the box's edge.
    css += item.WordWrap ? QLatin1String("white-space:pre-wrap;") : QLatin1String("white-space:pre;");
    css += QLatin1String("overflow:hidden;");
    return css;
}

void WriteItem(QXmlStreamWriter& xml, const TReportItem& item)
{
    switch (item.Kind) {
    case TItemKind::Text:
        xml.writeStartElement(QStringLiteral("div"));
        xml.writeAttribute(QStringLiteral("style"), Box(item.Rect) + Border(item) + TextStyle(item));
        xml.writeCharacters(item.Text);
        xml.writeEndElement();
        break;
    case TItemKind::Frame:
        xml.writeEmptyElement(QStringLiteral("div"));
        xml.writeAttribute(QStringLiteral("style"), Box(item.Rect) + Border(item));
        break;
    case TItemKind::Line: {
        // A line is drawn as an SVG of its bounding box.
        const QRectF r = item.Rect.normalized();
        // A horizontal or vertical line has a box of no height or width, and an SVG of that size
        // shows nothing. The pad gives it room: a line from (10,20) to (50,20), 0.2 mm wide, gets
        // a box at 9.8,19.8 of 40.4 by 0.4.
        const double pad = item.LineWidthMm;
        const QRectF box = r.adjusted(-pad, -pad, pad, pad);
        xml.writeStartElement(QStringLiteral("svg"));
        xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
        xml.writeAttribute(QStringLiteral("style"), Box(box));
        // The view box has the same numbers as the box in millimetres, so one SVG unit is one
        // millimetre and the line below can use page coordinates.
        xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("%1 %2 %3 %4")
                                                          .arg(box.left()).arg(box.top())
                                                          .arg(box.width()).arg(box.height()));
        xml.writeEmptyElement(QStringLiteral("line"));
        // The ends come from the original rect, not the normalized one. Normalizing a line from
        // (10,50) to (50,20) would give (10,20) to (50,50), the other diagonal.
        xml.writeAttribute(QStringLiteral("x1"), QString::number(item.Rect.left()));
        xml.writeAttribute(QStringLiteral("y1"), QString::number(item.Rect.top()));
        xml.writeAttribute(QStringLiteral("x2"), QString::number(item.Rect.right()));
        xml.writeAttribute(QStringLiteral("y2"), QString::number(item.Rect.bottom()));
        xml.writeAttribute(QStringLiteral("stroke"), item.LineColor.name());
        xml.writeAttribute(QStringLiteral("stroke-width"), QString::number(item.LineWidthMm));
        xml.writeEndElement();
        break;
    }
    case TItemKind::Image: {
        if (item.Picture.isNull())
            break;
        // The picture is encoded in memory and embedded as a data URI, so the document needs no
        // files beside it.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        item.Picture.save(&buffer, "PNG");
        xml.writeEmptyElement(QStringLiteral("img"));
        xml.writeAttribute(QStringLiteral("alt"), item.Name);
        xml.writeAttribute(QStringLiteral("style"),
                           Box(FitPictureRect(QSizeF(item.Picture.size()), item.Rect)));
        xml.writeAttribute(QStringLiteral("src"), QLatin1String("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
        break;
    }
    }
}

} // namespace

// Writes the head, then the pages in order, and commits last, so an error thrown on the way leaves
// the commit undone.
void ExportHtml(const TPreparedReport& report, const QString& fileName, const TExportProgress& progress)
{
    TReportFileWriter file(fileName);
    QXmlStreamWriter xml(file.Device());
    xml.setAutoFormatting(true);
    xml.writeDTD(QStringLiteral("<!DOCTYPE html>"));
    xml.writeStartElement(QStringLiteral("html"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/1999/xhtml"));
    xml.writeStartElement(QStringLiteral("head"));
    xml.writeEmptyElement(QStringLiteral("meta"));
    // The XML writer puts out UTF-8, and this tells the browser so.
    xml.writeAttribute(QStringLiteral("charset"), QStringLiteral("utf-8"));
    xml.writeTextElement(QStringLiteral("title"), report.Title);
    if (!report.Author.isEmpty()) {
        xml.writeEmptyElement(QStringLiteral("meta"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("author"));
        xml.writeAttribute(QStringLiteral("content"), report.Author);
    }
    // The relative position makes each page the origin for the absolute boxes inside it; without
    // it they would all be placed from the document's corner.
    xml.writeTextElement(QStringLiteral("style"),
                         QStringLiteral("body{background:#808080;margin:0;padding:5mm;}"
                                        ".page{position:relative;background:#ffffff;margin:0 auto 5mm auto;}"));
    xml.writeEndElement(); // head
    xml.writeStartElement(QStringLiteral("body"));
    const int total = int(report.Pages.size());
    for (int i = 0; i < total; ++i) {
        const TReportPage& page = report.Pages[i];
        xml.writeStartElement(QStringLiteral("div"));
        xml.writeAttribute(QStringLiteral("class"), QStringLiteral("page"));
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("page%1").arg(i + 1));
        // Absolutely placed items take no room in the flow, so the page needs its size stated or
        // it would collapse.
        xml.writeAttribute(QStringLiteral("style"), QStringLiteral("width:%1;height:%2;")
                                                        .arg(Mm(page.SizeMm.width()), Mm(page.SizeMm.height())));
        for (const TReportItem& item : page.Items)
            WriteItem(xml, item);
        xml.writeEndElement();
        if (progress)
            progress(i + 1, total);
    }
    xml.writeEndElement(); // body
    xml.writeEndElement(); // html
    xml.writeEndDocument();
    // The XML writer does not throw when the device fails; it only remembers the error, so one
    // check after the last write covers the whole document.
    if (xml.hasError())
        throw EInOutError(CannotWriteMessage(fileName));
    file.Commit();
}
