// The plain outputs: text laid out by rows, and CSV with a field per text.
#include "ReportExport.h"
#include "ReportWriting.h"

#include <cmath>

namespace {

// A column of the text output: about one character of a 10 pt font.
constexpr double kColumnMm = 2.0;

// Pads with spaces up to the item's column. With Name at 0 mm and Total at 50 mm, Total starts at
// column 25. When the text before already reaches past the column, the single space still keeps
// the two apart.
QString TextLine(const TTextRow& row)
{
    QString line;
    for (const TReportItem* item : row) {
        const int column = int(std::lround(item->Rect.left() / kColumnMm));
        if (!line.isEmpty())
            line += QLatin1Char(' ');
        if (line.size() < column)
            line += QString(column - line.size(), QLatin1Char(' '));
        QString text = item->Text;
        // A line break inside an item would split the row, so it becomes a space.
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        line += text;
    }
    return line;
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: a"b becomes "a""b".
QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

void ExportText(const TPreparedReport& report, const QString& fileName, const TExportProgress& progress)
{
    TReportFileWriter file(fileName);
    const int total = int(report.Pages.size());
    for (int i = 0; i < total; ++i) {
        // The form feed stands between pages, so the file neither starts nor ends with one.
        QString page = i > 0 ? QStringLiteral("\f") : QString();
        for (const TTextRow& row : TextRows(report.Pages[i]))
            page += TextLine(row) + QLatin1Char('\n');
        file.Write(page.toUtf8());
        if (progress)
            progress(i + 1, total);
    }
    file.Commit();
}

void ExportCsv(const TPreparedReport& report, const QString& fileName, const TExportProgress& progress)
{
    TReportFileWriter file(fileName);
    // The byte-order mark lets spreadsheets read the accents as UTF-8.
    file.Write(QByteArray("\xEF\xBB\xBF"));
    const int total = int(report.Pages.size());
    for (int i = 0; i < total; ++i) {
        QString page;
        // Rows of all pages follow each other without a mark. A row has a field for each of its
        // texts and none for gaps, so the number of fields can differ between rows.
        for (const TTextRow& row : TextRows(report.Pages[i])) {
            QStringList fields;
            for (const TReportItem* item : row)
                fields << CsvField(item->Text);
            page += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
        }
        file.Write(page.toUtf8());
        if (progress)
            progress(i + 1, total);
    }
    file.Commit();
}
