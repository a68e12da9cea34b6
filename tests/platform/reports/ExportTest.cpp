// Every output of a prepared report, read back by a tool that did not write it.
#include "ReportExport.h"
#include "QtPrinting.h"
#include "ReportFixture.h"

#include "SysUtils.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <functional>

namespace {

using reportfixture::Report;

// Runs an outside program to its end and returns what it wrote to stdout. The arguments go as a
// list, without a shell, so a path with spaces needs no quoting. The checks are EXPECTs because
// the function returns a value: after a failure the caller still gets the output, perhaps empty,
// and goes on.
QString RunTool(const QString& program, const QStringList& args, const QString& dir = {})
{
    QProcess process;
    // An empty dir leaves the tool in the working directory of the test program.
    if (!dir.isEmpty())
        process.setWorkingDirectory(dir);
    process.start(program, args);
    // Also false when the program could not be started at all, so a tool that is not installed
    // fails here, under its own name, and not only in the later text checks.
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    const QByteArray errors = process.readAllStandardError();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << errors.toStdString();
    // Poppler tells every structural fault it mends on stderr.
    if (program.startsWith(QStringLiteral("pdf"))) {
        // The prefix takes in pdfinfo and pdftotext. For unrtf the exit code alone decides, and
        // its stderr is only quoted in the failure message.
        EXPECT_TRUE(errors.isEmpty()) << program.toStdString() << ": " << errors.toStdString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A file that does not open is a non-fatal failure and yields an empty array, so callers that go
// on to index or parse the bytes check their start or size first where it matters.
QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

// Takes the first line that begins with the key and a colon, and cuts the padding: "Pages:    3"
// gives "3". The colon belongs to the match, so a key is not taken for the start of a longer one.
// A missing field gives a null string, which fails any comparison with real text.
QString InfoField(const QString& info, const QString& key)
{
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

// GoogleTest builds a new fixture object for each test, so each has an empty directory of its own,
// deleted with its files when the fixture is destroyed.
class ReportExportTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return FDir.filePath(name); }
    QTemporaryDir FDir;
};

TEST_F(ReportExportTest, PdfHasEveryPageTextAndTheDocumentProperties)
{
    const QString pdf = Path(QStringLiteral("out.pdf"));
    {
        // The inner scope closes the file before the export runs. The pdfinfo check further down
        // would fail if the old bytes had stayed in place.
        QFile old(pdf); // an existing file is overwritten
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("not a pdf");
    }
    // Each report of progress is kept as a pair, done and total. The comparison at the end covers
    // order and number as well: one call per page, counting from 1, with none at 0 and none
    // repeated.
    QList<std::pair<int, int>> steps;
    TPdfExportOptions options;
    options.Progress = [&](int done, int total) { steps.append({done, total}); };
    ExportPdf(Report(3), pdf, options);

    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_EQ(InfoField(info, QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_EQ(InfoField(info, QStringLiteral("Title")), QStringLiteral("Definición de Cuentas Contables"));
    EXPECT_EQ(InfoField(info, QStringLiteral("Author")), QStringLiteral("Motor de informes"));
    EXPECT_EQ(InfoField(info, QStringLiteral("Subject")), QStringLiteral("Exportación PDF"));
    EXPECT_EQ(InfoField(info, QStringLiteral("Creator")), QStringLiteral("Motor de informes ZNmVemdo"));
    // Letter is 8.5 x 11 inches, at 72 points to the inch 612 x 792. The first 20 characters end
    // inside the paper's name, so the rest of the line does not matter.
    EXPECT_EQ(InfoField(info, QStringLiteral("Page size")).left(20), QStringLiteral("612 x 792 pts (lette"));

    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // pdftotext ends a page with a form feed, the last one too, so three pages may split into four
    // pieces with an empty one at the end. That is why the size is checked with GE and not EQ.
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 3);
    // The page number and the row change from page to page while the total stays at 3, so a page
    // printed twice or out of order is noticed.
    for (int i = 1; i <= 3; ++i) {
        const QString page = pages[i - 1];
        EXPECT_TRUE(page.contains(QStringLiteral("Página: %1").arg(i))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Compañía de Prueba S.A.")));
        EXPECT_TRUE(page.contains(QStringLiteral("Sueldos, \"básicos\" %1").arg(i)));
        EXPECT_TRUE(page.contains(QStringLiteral("Usuario: ADMIN de 3")));
    }
    EXPECT_EQ(steps, (QList<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
}

// Exports one picture at two qualities and compares the file sizes. Noise has hardly anything a
// lossless coder could shorten, so the size depends on how much detail the quality setting lets
// go.
TEST_F(ReportExportTest, PdfImageQualityBoundsThePictures)
{
    QImage noise(300, 300, QImage::Format_RGB32);
    // A constant seed gives the same picture, and so comparable sizes, on every run.
    quint32 seed = 7;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) | 0xFF000000u);
    TPreparedReport report;
    report.Pages << TReportPage{};
    report.Pages[0].Items << ReportImageItem(QRectF(10, 10, 100, 100), noise);
    qint64 sizes[2];
    for (int quality : {100, 20}) {
        const QString pdf = Path(QStringLiteral("q%1.pdf").arg(quality));
        TPdfExportOptions options;
        options.ImageQuality = quality;
        ExportPdf(report, pdf, options);
        // The comparison serves as the index: quality 100 goes to sizes[0], quality 20 to
        // sizes[1], so both are set before they are read.
        sizes[quality == 20] = QFile(pdf).size();
        EXPECT_EQ(InfoField(RunTool(QStringLiteral("pdfinfo"), {pdf}), QStringLiteral("Pages")), QStringLiteral("1"));
    }
    // The same as sizes[1] < 0.75 * sizes[0] without fractions: against 100000 bytes at quality
    // 100, the other file must stay under 75000.
    EXPECT_LT(sizes[1] * 4, sizes[0] * 3);
}

// Checks the file in two ways: unrtf shows that a foreign reader finds the body texts, and the raw
// bytes show what unrtf leaves out, which is headers, footers, pictures and positions.
TEST_F(ReportExportTest, RtfReadsBackWithItsTextsHeadersAndPicture)
{
    const QString rtf = Path(QStringLiteral("out.rtf"));
    ExportRtf(Report(3), rtf);
    // unrtf writes accents right only as HTML entities, and leaves headers and footers out.
    QTextDocument html;
    // The tool works inside the fixture's directory, so whatever it might write there goes away
    // with it. QTextDocument then turns the HTML entities back into characters.
    html.setHtml(RunTool(QStringLiteral("unrtf"), {QStringLiteral("--html"), QStringLiteral("--nopict"), rtf}, FDir.path()));
    const QString text = html.toPlainText();
    for (const QString& expected : {QStringLiteral("Cuenta Contable"), QStringLiteral("Sueldos, \"básicos\" 1"),
                                    QStringLiteral("Sueldos, \"básicos\" 3"), QStringLiteral("510502")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    const QByteArray raw = ReadAll(rtf);
    EXPECT_EQ(raw.count("\\pngblip"), 3);
    // Each page needs a header of its own, since its page number is written as plain text. The
    // brace and the space keep \headery567 out of the count.
    EXPECT_EQ(raw.count("{\\header "), 3);
    EXPECT_EQ(raw.count("{\\footer "), 3);
    // The header row at 55 mm, its right-aligned page number ending at 205 mm; the header 10 mm
    // from the top, the footer 10.4 mm from the bottom.
    EXPECT_TRUE(raw.contains("\\headery567\\footery590\n"));
    // Positions are twips, 1440 to the inch: 55 mm / 25.4 * 1440 = 3118. \fs counts half points,
    // so 20 is a 10 point letter, and \'f1 and \'e1 are the ñ and the á.
    EXPECT_TRUE(raw.contains("{\\header \\pard\\plain\\li3118\\tqr\\tx8504 {\\f0\\fs20\\cf1\\b Compa\\'f1\\'eda de "
                             "Prueba S.A.}\\tab {\\f0\\fs20\\cf1 P\\'e1gina: 3}\\par"));
    EXPECT_TRUE(raw.contains("{\\footer \\pard\\plain\\li567 {\\f0\\fs20\\cf1 Usuario: ADMIN de 3}\\par"));
    EXPECT_EQ(raw.count("{\\shp{\\*\\shpinst"), 6); // a line and a frame on each page
    // Six shapes but three of these 1 point paragraphs: the shapes of a page hang together on one
    // paragraph, so that they take next to no height in the text.
    EXPECT_EQ(raw.count("\\pard\\plain\\fs2 {\\shp"), 3);
    EXPECT_TRUE(raw.contains("{\\author Motor de informes}"));
    // The code's frame: placed on the page, 15 mm from the left, 51 mm from the top.
    EXPECT_TRUE(raw.contains("\\phpg\\pvpg\\posx850\\posy2891\\absw2268"));
}

// Several pages give numbered files, one page keeps the name it was given. Both cases are checked,
// with the default format and resolution in the first and explicit ones in the second.
TEST_F(ReportExportTest, ImagesAreOneFilePerPageAtThePageSizeAndNotBlank)
{
    const QStringList files = ExportImages(Report(3), Path(QStringLiteral("page.bmp")));
    ASSERT_EQ(files, (QStringList{Path(QStringLiteral("page.1.bmp")), Path(QStringLiteral("page.2.bmp")),
                                  Path(QStringLiteral("page.3.bmp"))}));
    for (const QString& file : files) {
        const QByteArray bytes = ReadAll(file);
        // The signature is looked at before decoding, so the format is proved from the bytes and
        // not from the extension.
        ASSERT_TRUE(bytes.startsWith("BM")) << file.toStdString();
        QImage image;
        ASSERT_TRUE(image.loadFromData(bytes, "BMP"));
        EXPECT_EQ(image.size(), QSize(816, 1056)); // Letter at 96 dpi
        int dark = 0;
        // Every second pixel both ways, 408 x 528 samples, is enough to tell a printed page from a
        // blank one.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                dark += qGray(image.pixel(x, y)) < 128;
        EXPECT_GT(dark, 200);
        // At 96 dpi this pixel lies about 45 mm from the left and 12 mm from the top. Moving the
        // logo in the fixture report means moving this point.
        EXPECT_EQ(image.pixelColor(170, 45), QColor(20, 60, 160)); // the logo, on the page header
    }
    // At 72 dpi a pixel is a point, so Letter comes out as 612 x 792.
    const QStringList one = ExportImages(Report(1), Path(QStringLiteral("one.png")), "PNG", 72);
    ASSERT_EQ(one, QStringList{Path(QStringLiteral("one.png"))});
    EXPECT_EQ(QImage(one.first()).size(), QSize(612, 792));
}

// Reads the page with a strict XML parser, which accepts no unclosed tag or bare ampersand, and
// gathers pages, pictures and texts in one pass.
TEST_F(ReportExportTest, HtmlIsWellFormedWithEveryPageAndText)
{
    const QString html = Path(QStringLiteral("out.html"));
    ExportHtml(Report(3), html);
    QXmlStreamReader xml(ReadAll(html));
    int pages = 0, images = 0;
    QStringList texts;
    // atEnd() also turns true after a parse error, so broken markup ends the loop and is reported
    // by the hasError() check below it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.attributes().value(QStringLiteral("class")) == QStringLiteral("page"))
            ++pages;
        // The picture has to be embedded as a data URI; a link to a file beside the page would not
        // be counted.
        if (xml.isStartElement() && xml.name() == QStringLiteral("img") &&
            xml.attributes().value(QStringLiteral("src")).startsWith(QStringLiteral("data:image/png;base64,")))
            ++images;
        if (xml.isCharacters() && !xml.isWhitespace())
            texts << xml.text().toString();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(images, 3);
    // contains() on a list compares whole entries, so the text must arrive complete and with its
    // quotes unescaped, not as part of a longer run.
    EXPECT_TRUE(texts.contains(QStringLiteral("Sueldos, \"básicos\" 3")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Página: 2")));
}

// A small CSV reader with one state, inside or outside quotes. Commas and line ends count as text
// inside them and as separators outside. A carriage return outside quotes is dropped, so LF and
// CRLF files read alike.
QList<QStringList> ParseCsv(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // A doubled quote inside quotes stands for one: it is added once and the second
            // skipped. Thus "Sueldos, ""básicos"" 1" is read as the single field Sueldos,
            // "básicos" 1.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            row << field;
            rows << row;
            row.clear();
            field.clear();
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    // A row is stored only at its line feed, so a last line without one is lost here and the
    // caller's comparison fails.
    return rows;
}

TEST_F(ReportExportTest, CsvHasARowPerLineOfTextsAndAColumnPerText)
{
    const QString csv = Path(QStringLiteral("out.csv"));
    ExportCsv(Report(1), csv);
    QByteArray bytes = ReadAll(csv);
    // The UTF-8 byte order mark, by which spreadsheets recognise the encoding. Its three bytes are
    // cut off before the rows are parsed.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> rows = ParseCsv(QString::fromUtf8(bytes.mid(3)));
    // Rows are as wide as the texts on their line: the title has one field and no empty one added
    // to match its neighbours.
    EXPECT_EQ(rows, (QList<QStringList>{{QStringLiteral("Compañía de Prueba S.A."), QStringLiteral("Página: 1")},
                                        {QStringLiteral("NOMINA - Cuentas Contables")},
                                        {QStringLiteral("Cuenta Contable"), QStringLiteral("Nombre")},
                                        {QStringLiteral("510501"), QStringLiteral("Sueldos, \"básicos\" 1")},
                                        {QStringLiteral("Usuario: ADMIN de 1")}}));
}

TEST_F(ReportExportTest, TextIsLaidOutInReadingOrderWithAFormFeedBetweenPages)
{
    const QString txt = Path(QStringLiteral("out.txt"));
    ExportText(Report(2), txt);
    const QString text = QString::fromUtf8(ReadAll(txt));
    const QStringList pages = text.split(QLatin1Char('\f'));
    // Exactly two pieces: the form feed stands between the pages and none follows the last.
    ASSERT_EQ(pages.size(), 2);
    // Blank lines, which may stand for vertical space, are left out, so only the five lines with
    // text are counted.
    const QStringList lines = pages[0].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[2].simplified(), QStringLiteral("Cuenta Contable Nombre"));
    // Column 30 for 60 mm makes a character 2 mm wide.
    EXPECT_EQ(lines[2].indexOf(QStringLiteral("Nombre")), 30); // 60 mm from the sheet's edge
    EXPECT_EQ(lines[3].indexOf(QStringLiteral("Sueldos")), lines[2].indexOf(QStringLiteral("Nombre")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Página: 2")));
}

// Saves a report, loads it and compares the two as wholes. The odd items added to it carry values
// that a careless writer would round, escape wrongly or leave out.
TEST_F(ReportExportTest, APreparedReportSavedAndOpenedIsTheSame)
{
    const QString file = Path(QStringLiteral("out.zpr"));
    TPreparedReport report = Report(3);
    // 0.1 has no exact binary form, unlike the other three numbers, and the text holds a line
    // break, braces and a backslash, all of which must survive the file's own syntax.
    TReportItem odd = ReportTextItem(QRectF(1.25, 2.5, 3.125, 0.1), QStringLiteral("línea 1\nlínea 2 {\\}"));
    odd.Font.Italic = true;
    odd.Font.Color = QColor(10, 20, 30, 40);
    odd.HAlign = THAlign::Justify;
    odd.VAlign = TVAlign::Bottom;
    odd.WordWrap = true;
    odd.FrameSides = fsLeft | fsBottom;
    odd.Place = TItemPlace::PageFooter;
    report.Pages[1].Items << odd;
    QImage alpha(7, 5, QImage::Format_ARGB32);
    alpha.fill(QColor(1, 2, 3, 100));
    // One picture with a translucent fill, whose alpha must be kept, and one null image, which
    // must load as an empty picture and not count as damage.
    report.Pages[2].Items << ReportImageItem(QRectF(0, 0, 7, 5), alpha) << ReportImageItem(QRectF(0, 0, 1, 1), QImage());
    // Gives the last page another size, so a size stored once for the whole report would not pass.
    report.Pages[2].SizeMm = QSizeF(297, 210);
    SavePreparedReport(report, file);
    // The spelling matters beyond this test: the one on damaged files replaces this same text to
    // make a newer version.
    EXPECT_TRUE(ReadAll(file).contains("\"version\": 1"));
    EXPECT_EQ(LoadPreparedReport(file), report);
}

// Writes the contents, tries to load them and compares the whole message, with the file name put
// in for %1. The ASSERT leaves only this helper, not the test that calls it.
void ExpectReadError(const QString& file, const QByteArray& contents, const QString& message)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contents);
    // Closed before loading, so that all the bytes are on disk when the reader opens the file.
    f.close();
    try {
        LoadPreparedReport(file);
        ADD_FAILURE() << "opened " << contents.toStdString();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), message.arg(file)) << contents.toStdString();
    }
}

TEST_F(ReportExportTest, AForeignDamagedOrNewerFileIsRefusedWithAMessage)
{
    const QString file = Path(QStringLiteral("bad.zpr"));
    const QString damaged = QStringLiteral("El archivo \"%1\" no es un informe preparado o está dañado.");
    SavePreparedReport(Report(1), file);
    const QByteArray good = ReadAll(file);
    // Cut in the middle, the JSON no longer parses. The cases after it do parse as JSON, but hold
    // something the reader must turn down.
    ExpectReadError(file, good.left(good.size() / 2), damaged);
    ExpectReadError(file, "{\"formato\": \"otro\", \"version\": 1}", damaged);
    QByteArray wrongKind = good;
    // If the writer's spelling changed, the replacement would find nothing, the intact file would
    // load, and the helper would report it as opened. The edits below are guarded in the same way.
    wrongKind.replace("\"texto\",", "\"circulo\",");
    ExpectReadError(file, wrongKind, damaged);
    QByteArray badRect = good;
    badRect.replace("\"rect\": [", "\"rect\": [\"a\", ");
    ExpectReadError(file, badRect, damaged);
    QByteArray badPicture = good;
    // Four base64 characters make three bytes, so the rest stays aligned and the picture decodes
    // with three zero bytes before its PNG signature.
    badPicture.replace("\"png\": \"", "\"png\": \"AAAA");
    ExpectReadError(file, badPicture, damaged);
    QByteArray newer = good;
    newer.replace("\"version\": 1", "\"version\": 2");
    ExpectReadError(file, newer,
                    QStringLiteral("El archivo \"%1\" es un informe preparado de la versión 2, que este programa no "
                                   "sabe leer (lee la versión 1)."));
    // A file that is not there is an input error and must not be described as a damaged report.
    EXPECT_THROW(LoadPreparedReport(Path(QStringLiteral("missing.zpr"))), EInOutError);
}

TEST_F(ReportExportTest, AFileThatCannotBeWrittenGivesTheMessageAndNoFile)
{
    const TPreparedReport report = Report(2);
    // A plain file used as if it were a folder: the path exists, yet nothing can be created below
    // it.
    QFile blocker(Path(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QList<std::pair<const char*, std::function<void(const QString&)>>> exports = {
        {"pdf", [&](const QString& f) { ExportPdf(report, f); }},
        {"bmp", [&](const QString& f) { ExportImages(report, f); }},
        {"txt", [&](const QString& f) { ExportText(report, f); }},
        {"html", [&](const QString& f) { ExportHtml(report, f); }},
        {"csv", [&](const QString& f) { ExportCsv(report, f); }},
        {"rtf", [&](const QString& f) { ExportRtf(report, f); }},
        {"zpr", [&](const QString& f) { SavePreparedReport(report, f); }},
    };
    for (const QString& folder : {Path(QStringLiteral("no-such-folder")), blocker.fileName()}) {
        for (const auto& [extension, write] : exports) {
            const QString file = folder + QStringLiteral("/out.") + QLatin1String(extension);
            // ExportImages numbers the pages of a two-page report, so its message names the first
            // file it tried, out.1.bmp, and not the name passed in.
            const QString named = extension == QByteArrayLiteral("bmp") ? folder + QStringLiteral("/out.1.bmp") : file;
            try {
                write(file);
                ADD_FAILURE() << "wrote " << file.toStdString();
            } catch (const EInOutError& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("No se pudo escribir el archivo \"%1\". Revise que la carpeta "
                                                      "exista y que tenga permiso para escribir en ella.")
                                           .arg(named));
            }
            // Reached after success and failure alike, so an export that throws but leaves a
            // partial file behind is caught too.
            EXPECT_FALSE(QFile::exists(named));
        }
    }
}

} // namespace
