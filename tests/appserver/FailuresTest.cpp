// Why a database operation failed, as the user reads it: the cause in
// Spanish with the file, never the driver's English for the common causes,
// never an empty text.
#include "Failures.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <gtest/gtest.h>

namespace {

// Hands hand-built QSqlError values to FailureCause and compares the whole sentence it returns,
// without opening a database. The SQLite and PostgreSQL halves each use their own named Qt
// connection, since the expected cause rests on the connection as well as on the error. Both names
// are removed at the end, once the blocks holding the handles have closed.
TEST(FailureCause, NamesTheCommonCausesInSpanishAndIsNeverEmpty)
{
    const QString file = QStringLiteral("/datos/ZNmVemdo.sqlite");
    {
        // The handle must be gone before removeDatabase runs below, because Qt warns about a
        // connection still in use; the enclosing block sees to that.
        QSqlDatabase sqlite = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("causes-sqlite"));
        sqlite.setDatabaseName(file);
        struct Case {
            QSqlError error;
            QString expected;
        };
        // Each error holds driver text, database text, type and native code. Code 778 is 3 * 256 +
        // 10, an extended form of SQLite's I/O error 10, so a comparison with 10 alone would miss
        // it. The missing-table case carries the same text twice, and the answer must show it
        // once.
        const Case cases[] = {
            {QSqlError(QStringLiteral("database or disk is full"), QString(), QSqlError::StatementError, QStringLiteral("13")),
             QStringLiteral("el disco está lleno (no se pudo escribir en el archivo %1)").arg(file)},
            {QSqlError(QStringLiteral("disk I/O error"), QString(), QSqlError::StatementError, QStringLiteral("778")),
             QStringLiteral("falló la lectura o escritura del archivo %1 en el disco").arg(file)},
            {QSqlError(QStringLiteral("attempt to write a readonly database"), QString(), QSqlError::StatementError,
                       QStringLiteral("8")),
             QStringLiteral("la base de datos %1 es de solo lectura (no se puede escribir en el archivo)").arg(file)},
            {QSqlError(QStringLiteral("no such table: XX"), QStringLiteral("no such table: XX"), QSqlError::StatementError,
                       QStringLiteral("1")),
             QStringLiteral("la base de datos no pudo ejecutar la consulta (no such table: XX)")},
            {QSqlError(QStringLiteral("near \"AND\": syntax error"), QString(), QSqlError::StatementError,
                       QStringLiteral("1")),
             QStringLiteral("la base de datos no pudo ejecutar la consulta (near \"AND\": syntax error)")},
            {QSqlError(), QStringLiteral("la base de datos no indicó el motivo")},
            {QSqlError(QString(), QString(), QSqlError::StatementError, QStringLiteral("1")),
             QStringLiteral("la base de datos no indicó el motivo (código 1)")},
        };
        for (const Case& c : cases)
            EXPECT_EQ(zserver::FailureCause(sqlite, c.error), c.expected) << c.error.text().toStdString();
    }
    {
        // Never opened: as a connection that broke, it is not open.
        QSqlDatabase pg = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("causes-pg"));
        // With neither text nor code, the closed connection is all that tells the cause. In the
        // next two checks it is closed as well, but the code 53100 or the driver's own text
        // decides.
        EXPECT_EQ(zserver::FailureCause(pg, QSqlError(QString(), QString(), QSqlError::StatementError)),
                  QStringLiteral("se perdió la conexión con el servidor PostgreSQL"));
        EXPECT_EQ(zserver::FailureCause(pg, QSqlError(QStringLiteral("could not extend file"), QString(),
                                                      QSqlError::StatementError, QStringLiteral("53100"))),
                  QStringLiteral("el servidor PostgreSQL no tiene espacio en el disco"));
        EXPECT_EQ(zserver::FailureCause(pg, QSqlError(QStringLiteral("connection to server failed"), QString(),
                                                      QSqlError::ConnectionError)),
                  QStringLiteral("connection to server failed"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("causes-sqlite"));
    QSqlDatabase::removeDatabase(QStringLiteral("causes-pg"));
}

} // namespace
