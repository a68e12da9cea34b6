#include "Notes.h"

#include "Catalog.h"
#include "Deltas.h"
#include "Schema.h"

#include <QDateTime>

namespace zserver {

namespace {
const QString kTable = QStringLiteral("SV_NOTAS");

struct NoteKey {
    QString form;
    QString key;
};

NoteKey KeyOf(const QVariantList& args, int count, const char* method)
{
    if (args.size() != count)
        throw EDatabaseError(QStringLiteral("%1 espera %2 argumentos y recibió %3")
                                 .arg(QString::fromLatin1(method)).arg(count).arg(args.size()));
    NoteKey k{args[0].toString().trimmed(), args[1].toString().trimmed()};
    const TableDef& t = Table(kTable);
    if (k.form.isEmpty())
        throw EDatabaseError(QStringLiteral("La nota no indica el nombre de la forma"));
    if (k.key.isEmpty())
        throw EDatabaseError(QStringLiteral("La nota no indica el registro al que pertenece"));
    if (k.form.size() > t.Column(QStringLiteral("NOM_FORM"))->size
        || k.key.size() > t.Column(QStringLiteral("VAL_LLAV"))->size)
        throw EDatabaseError(QStringLiteral("La llave de la nota es demasiado larga"));
    return k;
}
} // namespace

QString ReadNote(Database& db, const QVariantList& args)
{
    const NoteKey k = KeyOf(args, 2, "LeerNota");
    EnsureTable(db, kTable);
    BoundStatement st(db.Writer(), QStringLiteral("SELECT TEX_NOTA FROM SV_NOTAS WHERE NOM_FORM = :F AND VAL_LLAV = :K"));
    st.Bind(QStringLiteral("F"), k.form);
    st.Bind(QStringLiteral("K"), k.key);
    QSqlQuery& q = st.Exec();
    return q.next() ? q.value(0).toString() : QString();
}

void WriteNote(Database& db, const QVariantList& args, const QString& userCode)
{
    const NoteKey k = KeyOf(args, 3, "GuardarNota");
    const QString text = args[2].toString();
    if (text.size() > kNoteSize)
        throw EDatabaseError(QStringLiteral("La nota tiene %1 caracteres y admite hasta %2").arg(text.size()).arg(kNoteSize));
    EnsureTable(db, kTable);
    Transaction tx(db);
    {
        BoundStatement del(db.Writer(), QStringLiteral("DELETE FROM SV_NOTAS WHERE NOM_FORM = :F AND VAL_LLAV = :K"));
        del.Bind(QStringLiteral("F"), k.form);
        del.Bind(QStringLiteral("K"), k.key);
        del.Exec();
    }
    if (!text.trimmed().isEmpty())
        InsertRow(db, Table(kTable), {{QStringLiteral("NOM_FORM"), k.form},
                                      {QStringLiteral("VAL_LLAV"), k.key},
                                      {QStringLiteral("TEX_NOTA"), text},
                                      {QStringLiteral("ACT_USUA"), userCode.left(8)},
                                      {QStringLiteral("ACT_HORA"), QDateTime::currentDateTime()}});
    tx.Commit();
}

} // namespace zserver
