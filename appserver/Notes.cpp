/*
 * Keeps one text per company, form and key in a single table, reading and writing through the
 * writer connection. Both entry points first turn the caller's loose argument list into a checked
 * key, so a malformed request fails before the database is touched. They then bring the table to
 * its present layout, and last run a statement with the key bound by name. A save is a delete
 * followed by an optional insert, inside one transaction.
 */
#include "Notes.h"

#include "Catalog.h"
#include "Deltas.h"
#include "Schema.h"

#include <QDateTime>
#include <QSqlRecord>

namespace zserver {

namespace {
const QString kTable = QStringLiteral("SV_NOTAS");

struct NoteKey {
    int company = 0;
    QString form;
    QString key;
};

// The count is the exact number of arguments the caller's method takes, so args[0] to args[2]
// exist once it matches; a write passes 4 and reads args[3] itself. The company goes through text,
// so " 12 " gives 12, while "abc", "" and "40000" are refused, the last for being outside 16 bits.
NoteKey KeyOf(const QVariantList& args, int count, const char* method)
{
    if (args.size() != count)
        throw EDatabaseError(QStringLiteral("%1 espera %2 argumentos y recibió %3")
                                 .arg(QString::fromLatin1(method)).arg(count).arg(args.size()));
    bool isNumber = false;
    const int company = args[0].toString().trimmed().toInt(&isNumber);
    if (!isNumber || company < -32768 || company > 32767)
        throw EDatabaseError(QStringLiteral("La nota no indica una empresa válida"));
    NoteKey k{company, args[1].toString().trimmed(), args[2].toString().trimmed()};
    const TableDef& t = Table(kTable);
    if (k.form.isEmpty())
        throw EDatabaseError(QStringLiteral("La nota no indica el nombre de la forma"));
    if (k.key.isEmpty())
        throw EDatabaseError(QStringLiteral("La nota no indica el registro al que pertenece"));
    // The limits are read from the catalog's columns, so a changed width there moves this check
    // with it. Lengths are taken after trimming.
    if (k.form.size() > t.Column(QStringLiteral("NOM_FORM"))->size
        || k.key.size() > t.Column(QStringLiteral("VAL_LLAV"))->size)
        throw EDatabaseError(QStringLiteral("La llave de la nota es demasiado larga"));
    return k;
}

void BindKey(BoundStatement& st, const NoteKey& k)
{
    st.Bind(QStringLiteral("E"), k.company);
    st.Bind(QStringLiteral("F"), k.form);
    st.Bind(QStringLiteral("K"), k.key);
}

bool HasCompanyColumn(Database& db)
{
    // The condition matches no row, yet the executed query still describes its columns, which is
    // all that is looked at. It works alike on both dialects.
    BoundStatement st(db.Writer(), QStringLiteral("SELECT * FROM SV_NOTAS WHERE 1 = 0"));
    return st.Exec().record().indexOf(QStringLiteral("COD_EMPR")) >= 0;
}
} // namespace

void EnsureNotesTable(Database& db)
{
    // A table made here comes from the catalog and already has the company column, so there is
    // nothing to convert.
    if (!TableExists(db, kTable)) {
        EnsureTable(db, kTable);
        return;
    }
    if (HasCompanyColumn(db))
        return;
    Transaction tx(db);
    // The lock lasts until the transaction ends, so two servers starting together convert one
    // after the other. The one that waited must look at the columns again, or it would convert the
    // new table a second time.
    if (db.GetDialect() == Dialect::PostgreSQL)
        ExecSql(db.Writer(), QStringLiteral("SELECT pg_advisory_xact_lock(720101)"));
    if (HasCompanyColumn(db))
        return;
    // The old rows are set aside first because the new table takes the same name. The cross join
    // then pairs each note with each company: 3 notes and 2 companies give 6 rows.
    ExecSql(db.Writer(), QStringLiteral("CREATE TABLE SV_NOTAS_ANT AS SELECT * FROM SV_NOTAS"));
    ExecSql(db.Writer(), QStringLiteral("DROP TABLE SV_NOTAS"));
    ExecSql(db.Writer(), CreateStatement(Table(kTable), db.GetDialect()));
    ExecSql(db.Writer(), QStringLiteral("INSERT INTO SV_NOTAS (COD_EMPR, NOM_FORM, VAL_LLAV, TEX_NOTA, ACT_USUA, ACT_HORA) "
                                        "SELECT E.COD_EMPR, N.NOM_FORM, N.VAL_LLAV, N.TEX_NOTA, N.ACT_USUA, N.ACT_HORA "
                                        "FROM SV_NOTAS_ANT N CROSS JOIN GN_EMPRE E"));
    ExecSql(db.Writer(), QStringLiteral("DROP TABLE SV_NOTAS_ANT"));
    tx.Commit();
}

QString ReadNote(Database& db, const QVariantList& args)
{
    const NoteKey k = KeyOf(args, 3, "LeerNota");
    EnsureNotesTable(db);
    BoundStatement st(db.Writer(), QStringLiteral("SELECT TEX_NOTA FROM SV_NOTAS "
                                                  "WHERE COD_EMPR = :E AND NOM_FORM = :F AND VAL_LLAV = :K"));
    BindKey(st, k);
    QSqlQuery& q = st.Exec();
    return q.next() ? q.value(0).toString() : QString();
}

void WriteNote(Database& db, const QVariantList& args, const QString& userCode)
{
    const NoteKey k = KeyOf(args, 4, "GuardarNota");
    const QString text = args[3].toString();
    if (text.size() > kNoteSize)
        throw EDatabaseError(QStringLiteral("La nota tiene %1 caracteres y admite hasta %2").arg(text.size()).arg(kNoteSize));
    EnsureNotesTable(db);
    // The delete and the insert take effect together at Commit. Deleting first means the insert
    // never meets an earlier row with the same key, so no separate update is needed.
    Transaction tx(db);
    {
        BoundStatement del(db.Writer(), QStringLiteral("DELETE FROM SV_NOTAS "
                                                       "WHERE COD_EMPR = :E AND NOM_FORM = :F AND VAL_LLAV = :K"));
        BindKey(del, k);
        del.Exec();
    }
    // A text of blanks alone counts as empty and leaves only the delete. Any other text is stored
    // untrimmed, as it was received.
    if (!text.trimmed().isEmpty())
        InsertRow(db, Table(kTable), {{QStringLiteral("COD_EMPR"), k.company},
                                      {QStringLiteral("NOM_FORM"), k.form},
                                      {QStringLiteral("VAL_LLAV"), k.key},
                                      {QStringLiteral("TEX_NOTA"), text},
                                      {QStringLiteral("ACT_USUA"), userCode.left(8)},
                                      {QStringLiteral("ACT_HORA"), QDateTime::currentDateTime()}});
    tx.Commit();
}

} // namespace zserver
