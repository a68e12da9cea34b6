// PDF through QPdfWriter, each page at its own size, painted by the page
// painter. Qt's writer knows only title and creator: author and subject are
// added afterwards as an incremental update of the document information.
#include "ReportExport.h"
#include "ReportPainter.h"
#include "ReportWriting.h"

#include "SysUtils.h"

#include <QBuffer>
#include <QDateTime>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <cstdlib>

namespace {

constexpr int kPdfDpi = 600;


// Hexadecimal needs no escaping of brackets or backslashes. The letter A becomes <FEFF0041>.
QByteArray PdfText(const QString& text)
{
    // UTF-16BE with its byte-order mark, as a hexadecimal string.
    QByteArray bytes("\xFE\xFF", 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

// Appends a new information dictionary to a finished document.
QByteArray WithInformation(const QByteArray& pdf, const TPreparedReport& report)
{
    // The first group is the trailer's dictionary and the second the offset of the cross-reference
    // table. The dictionary spans several lines, so the dot has to match line breaks too.
    static const QRegularExpression trailer(
        QStringLiteral(R"(trailer\s*<<(.*?)>>\s*startxref\s*(\d+))"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromLatin1(pdf.right(1024));
    // The last trailer is the one in force, so earlier matches are passed over.
    QRegularExpressionMatch last;
    for (auto it = trailer.globalMatch(text); it.hasNext();)
        last = it.next();
    const QString dict = last.captured(1);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral(R"(/Size\s+(\d+))")).match(dict);
    const QRegularExpressionMatch root = QRegularExpression(QStringLiteral(R"(/Root\s+(\d+\s+\d+\s+R))")).match(dict);
    if (!last.hasMatch() || !size.hasMatch() || !root.hasMatch())
        return pdf; // not the shape Qt writes: leave the document as it is
    // Size is one more than the highest object number, so it is the first free one. With a Size of
    // 42 the new object is number 42 and the new trailer says 43.
    const int number = size.captured(1).toInt();

    // The old bytes stay as they are, because the existing table refers to them by offset;
    // everything new goes after them.
    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out.append('\n');
    // This offset goes into the table, so it is taken after the line break is added and before the
    // object is appended.
    const qsizetype start = out.size();
    QByteArray info = QByteArray::number(number) + " 0 obj\n<<\n";
    auto entry = [&](const char* key, const QString& value) {
        if (!value.isEmpty())
            info += '/' + QByteArray(key) + ' ' + PdfText(value) + '\n';
    };
    // The new dictionary takes the place of the writer's own, so title, creator and producer are
    // written again along with the added entries. Empty values are left out.
    entry("Title", report.Title);
    entry("Author", report.Author);
    entry("Subject", report.Subject);
    entry("Creator", report.Creator);
    entry("Producer", QStringLiteral("Qt ") + QLatin1String(qVersion()));
    const QDateTime now = QDateTime::currentDateTime();
    // Minutes from UTC, split into a sign, hours and minutes: -210 is written as -03'30'.
    const int offset = now.offsetFromUtc() / 60;
    info += "/CreationDate (D:" + now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
            (offset < 0 ? '-' : '+') + QByteArray::number(std::abs(offset) / 60).rightJustified(2, '0') + '\'' +
            QByteArray::number(std::abs(offset) % 60).rightJustified(2, '0') + "')\n";
    info += ">>\nendobj\n";
    out += info;
    const qsizetype xref = out.size();
    // The table has a single entry for the new object. An entry must be exactly 20 bytes, hence
    // the padding to ten digits and the space before the line break.
    out += "xref\n" + QByteArray::number(number) + " 1\n" +
           QByteArray::number(start).rightJustified(10, '0') + " 00000 n \n";
    // Prev points to the former table, where a reader finds all the other objects, and Root still
    // names the same catalog.
    out += "trailer\n<<\n/Size " + QByteArray::number(number + 1) + "\n/Root " + root.captured(1).toLatin1() +
           "\n/Info " + QByteArray::number(number) + " 0 R\n/Prev " + last.captured(2).toLatin1() +
           "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

// Pictures at the chosen JPEG quality, each picture once: a logo repeated on
// every page stays one picture (Qt's writer stores a picture once per cache key).
class TPictureQuality {
public:
    explicit TPictureQuality(int quality) : FQuality(quality) {}
    // Tells whether Page would change anything. A quality outside 1 to 99 leaves the pictures
    // alone, and so does transparency, which JPEG cannot hold. The test on the items must stay the
    // same as the one in Page.
    bool Applies(const TReportPage& page) const
    {
        if (FQuality <= 0 || FQuality >= 100)
            return false;
        for (const TReportItem& item : page.Items)
            if (item.Kind == TItemKind::Image && !item.Picture.isNull() && !item.Picture.hasAlphaChannel())
                return true;
        return false;
    }
    // Works on a copy, as the report itself is constant and may be exported again.
    TReportPage Page(const TReportPage& page)
    {
        TReportPage result = page;
        for (TReportItem& item : result.Items)
            if (item.Kind == TItemKind::Image && !item.Picture.isNull() && !item.Picture.hasAlphaChannel())
                item.Picture = Degraded(item.Picture);
        return result;
    }

private:
    // Copies of a QImage share a cache key, so a repeated logo is found here and the same decoded
    // image is returned, with one key for the PDF writer. If the encoding fails, the original
    // picture is kept.
    QImage Degraded(const QImage& picture)
    {
        auto found = FDone.constFind(picture.cacheKey());
        if (found != FDone.constEnd())
            return *found;
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImage result = picture;
        if (picture.save(&buffer, "JPEG", FQuality))
            result = QImage::fromData(jpeg, "JPEG");
        FDone.insert(picture.cacheKey(), result);
        return result;
    }
    int FQuality;
    QHash<qint64, QImage> FDone;
};

} // namespace

void ExportPdf(const TPreparedReport& report, const QString& fileName, const TPdfExportOptions& options)
{
    TReportFileWriter file(fileName);
    // The document is built in memory because WithInformation needs all its bytes, trailer
    // included.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfDpi);
        writer.setTitle(report.Title);
        writer.setCreator(report.Creator);
        // The first layout must be set before the painter begins, since that opens the first page.
        if (!report.Pages.isEmpty())
            writer.setPageLayout(ReportPageLayout(report.Pages.first()));
        QPainter painter;
        if (!painter.begin(&writer))
            throw EInOutError(CannotWriteMessage(fileName));
        const double dotsPerMm = kPdfDpi / 25.4;
        // Lives across the page loop, so a picture met on one page is reused on the next.
        TPictureQuality quality(options.ImageQuality);
        const int total = int(report.Pages.size());
        for (int i = 0; i < total; ++i) {
            const TReportPage& page = report.Pages[i];
            if (i > 0) {
                // The layout takes effect with the next page, so it is set before newPage.
                writer.setPageLayout(ReportPageLayout(page));
                writer.newPage();
            }
            PaintReportPage(painter, quality.Applies(page) ? quality.Page(page) : page, dotsPerMm);
            if (options.Progress)
                options.Progress(i + 1, total);
        }
        // Ending the painter finishes the document and writes its trailer; the buffer is complete
        // only after this.
        painter.end();
    }
    file.Write(WithInformation(buffer.data(), report));
    file.Commit();
}
