/*
 * Keeps one process-wide table of functions under upper-cased names, and reads and writes program
 * paths in SV_PROGR. A call by name copies the function out under the mutex, releases it and then
 * runs the copy on the caller's database. Registration, lookup and temporary replacement share
 * that table; the path functions do not use it.
 */
#include "RemoteMethods.h"

#include "Deltas.h"

#include <QHash>
#include <QMutex>

namespace zserver {

namespace {
struct Registry {
    QMutex mutex;
    QHash<QString, RemoteFunction> functions;
};

// Built on the first call, so a registration made during static initialization, like that of
// ConsumoWeb below, finds a constructed table whatever the order of the source files.
Registry& Functions()
{
    static Registry registry;
    return registry;
}

// The stand-in for the integration web service, which this server cannot
// reach: it takes the program code and the account code, and accepts every
// account that has a code. A deployment registers its own check by name.
RemoteAnswer ConsumoWeb(Database&, const QVariantList& params)
{
    if (params.size() != 2)
        throw EDatabaseError(QStringLiteral("ConsumoWeb espera dos parámetros: el programa y la cuenta"));
    const QString program = params[0].toString().trimmed();
    const QString account = params[1].toString().trimmed();
    if (program.isEmpty())
        return {1, QStringLiteral("El servicio web no recibió el código del programa"), QVariant()};
    if (account.isEmpty())
        return {1, QStringLiteral("El servicio web no recibió el código de la cuenta"), QVariant()};
    return {0, QString(), QVariant()};
}

const bool gConsumoWebRegistered = (RegisterRemoteFunction(QStringLiteral("ConsumoWeb"), ConsumoWeb), true);
} // namespace

void RegisterRemoteFunction(const QString& name, RemoteFunction function)
{
    Registry& r = Functions();
    QMutexLocker lock(&r.mutex);
    r.functions.insert(name.toUpper(), std::move(function));
}

bool HasRemoteFunction(const QString& name)
{
    Registry& r = Functions();
    QMutexLocker lock(&r.mutex);
    return r.functions.contains(name.toUpper());
}

ScopedRemoteFunction::ScopedRemoteFunction(const QString& name, RemoteFunction function) : FName(name.toUpper())
{
    Registry& r = Functions();
    QMutexLocker lock(&r.mutex);
    // An unknown name yields an empty function, which tells the destructor to remove the entry.
    // Two of these on one name must end in reverse order, or the last to end puts back a
    // replacement that was already withdrawn.
    FPrevious = r.functions.value(FName);
    r.functions.insert(FName, std::move(function));
}

ScopedRemoteFunction::~ScopedRemoteFunction()
{
    Registry& r = Functions();
    QMutexLocker lock(&r.mutex);
    if (FPrevious)
        r.functions.insert(FName, std::move(FPrevious));
    else
        r.functions.remove(FName);
}

RemoteAnswer RunRemoteFunction(Database& db, const QString& name, const QVariantList& params)
{
    // The copy runs after the lock is released: the mutex is not recursive, so a function that
    // registers or calls another by name would otherwise deadlock.
    RemoteFunction function;
    {
        Registry& r = Functions();
        QMutexLocker lock(&r.mutex);
        function = r.functions.value(name.toUpper());
    }
    if (!function)
        throw EDatabaseError(QStringLiteral("El servidor no tiene la función remota %1").arg(name));
    return function(db, params);
}

QVariantMap AnswerToVariant(const RemoteAnswer& answer)
{
    return {{QStringLiteral("result"), answer.result},
            {QStringLiteral("message"), answer.message},
            {QStringLiteral("value"), answer.value}};
}

QVariant BuscarPathProgramaArreglo(Database& db, const QVariantList& args)
{
    if (args.size() != 5)
        throw EDatabaseError(QStringLiteral("BuscarPathProgramaArreglo espera cinco argumentos y recibió %1")
                                 .arg(args.size()));
    QStringList programs;
    const QVariant& request = args[0];
    const QVariantList elements = request.typeId() == QMetaType::QVariantList || request.typeId() == QMetaType::QStringList
        ? request.toList()
        : QVariantList{request};
    for (const QVariant& element : elements)
        programs << FromCommaText(element.toString());

    QStringList paths;
    for (const QString& program : programs) {
        BoundStatement st(db.Writer(), QStringLiteral("SELECT PAT_PROG FROM SV_PROGR WHERE UPPER(COD_PROG) = UPPER(:P)"));
        st.Bind(QStringLiteral("P"), program);
        QSqlQuery& q = st.Exec();
        // An unknown program adds an empty item to keep positions: for A and B with only B stored,
        // the list is an empty text and then B's path.
        paths << (q.next() ? q.value(0).toString() : QString());
    }
    return QVariantList{paths.isEmpty() ? QString() : CommaText(paths)};
}

void SetProgramPath(Database& db, const QString& program, const QString& path)
{
    // The delete ignores case, so a path set for abc replaces the row stored as ABC. The commit
    // comes only after the insert has gone through.
    Transaction tx(db);
    {
        BoundStatement del(db.Writer(), QStringLiteral("DELETE FROM SV_PROGR WHERE UPPER(COD_PROG) = UPPER(:P)"));
        del.Bind(QStringLiteral("P"), program);
        del.Exec();
    }
    InsertRow(db, Table(QStringLiteral("SV_PROGR")), {{QStringLiteral("COD_PROG"), program},
                                                       {QStringLiteral("PAT_PROG"), path}});
    tx.Commit();
}

} // namespace zserver
