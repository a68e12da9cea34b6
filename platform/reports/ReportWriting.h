#pragma once
// What the file renderers share: writing a file whole or not at all, the
// Spanish message of a file that cannot be written, and the texts of a page
// in reading order.

#include "ReportModel.h"

#include <QList>
#include <QSaveFile>
#include <QString>

#include <memory>

QString CannotWriteMessage(const QString& fileName);

// A file being written: opened at once (so an unwritable place fails before
// the work starts), replacing any file of that name only on Commit. Raises
// EInOutError with CannotWriteMessage.
class TReportFileWriter {
public:
    explicit TReportFileWriter(const QString& fileName);
    QIODevice* Device() { return &FFile; }
    void Write(const QByteArray& bytes);
    void Commit();

private:
    QString FFileName;
    QSaveFile FFile;
};

// One row of texts: items whose tops stand on one line, left to right.
using TTextRow = QList<const TReportItem*>;
// The page's text items in rows, top to bottom.
QList<TTextRow> TextRows(const TReportPage& page);
