/*
 * Wraps QSaveFile so that a failure to open, write or commit becomes the same EInOutError message,
 * and sorts a page's texts into rows. A writer destroyed without Commit leaves the target file as
 * it was, so Commit must be the last step of a renderer.
 */
#include "ReportWriting.h"

#include "SysUtils.h"

#include <algorithm>

QString CannotWriteMessage(const QString& fileName)
{
    return QStringLiteral("No se pudo escribir el archivo \"%1\". Revise que la carpeta exista y que tenga "
                          "permiso para escribir en ella.")
        .arg(fileName);
}

TReportFileWriter::TReportFileWriter(const QString& fileName) : FFileName(fileName), FFile(fileName)
{
    if (fileName.isEmpty() || !FFile.open(QIODevice::WriteOnly))
        throw EInOutError(CannotWriteMessage(fileName));
}

void TReportFileWriter::Write(const QByteArray& bytes)
{
    if (FFile.write(bytes) != bytes.size()) {
        // After this a later commit fails as well, so a caller that swallows the error cannot
        // replace the old file with a cut one.
        FFile.cancelWriting();
        throw EInOutError(CannotWriteMessage(FFileName));
    }
}

void TReportFileWriter::Commit()
{
    if (!FFile.commit())
        throw EInOutError(CannotWriteMessage(FFileName));
}

QList<TTextRow> TextRows(const TReportPage& page)
{
    // The rows point into page.Items and are valid only while the page lives unchanged.
    QList<const TReportItem*> texts;
    for (const TReportItem& item : page.Items)
        if (item.Kind == TItemKind::Text && !item.Text.isEmpty())
            texts << &item;
    std::stable_sort(texts.begin(), texts.end(), [](const TReportItem* a, const TReportItem* b) {
        return a->Rect.top() < b->Rect.top();
    });
    // An item joins the row when its top lies within the upper half of the
    // row's first item: texts of one line rarely share their top exactly.
    QList<TTextRow> rows;
    double rowTop = 0, rowLimit = 0;
    for (const TReportItem* item : texts) {
        if (rows.isEmpty() || item->Rect.top() >= rowLimit) {
            rows.append(TTextRow());
            rowTop = item->Rect.top();
            // A first item with top 10 and height 4 takes tops below 12; one with height 0 still
            // reaches 10.5.
            rowLimit = rowTop + std::max(item->Rect.height() / 2, 0.5);
        }
        rows.last().append(item);
    }
    for (TTextRow& row : rows)
        std::stable_sort(row.begin(), row.end(), [](const TReportItem* a, const TReportItem* b) {
            return a->Rect.left() < b->Rect.left();
        });
    return rows;
}
