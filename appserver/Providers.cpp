/*
 * Maps provider names to what they may read or change, and runs their queries. A read looks up the
 * provider, checks the client's text unless the provider has a statement of its own, binds the
 * parameters and builds the first packet. When only part is wanted, the statement and its reader
 * move into a held result that later calls drain. Database errors from both paths are reworded in
 * one place, using what the connection's guard noted. Changes go another way, through the
 * one-table check and the row change code.
 */
#include "Providers.h"

#include "Deltas.h"
#include "Packets.h"
#include "SqlText.h"
#include "Values.h"

namespace zserver {

namespace {
const QString kServerName = QStringLiteral("ZNmVemdo.ZNmVemdoDmr");

QList<ProviderDef> MakeProviders()
{
    // Shorthand for a provider that takes no changes and runs the client's text. An empty table
    // name leaves column lookup without a table of its own.
    auto ro = [](const char* name, const char* table) {
        return ProviderDef{QString::fromLatin1(name), QString::fromLatin1(table), false, QString()};
    };
    return {
        {QStringLiteral("DtsPNmVemdo"), QStringLiteral("NM_VEMDO"), true, QString()},
        ro("DtsPTemporal", ""),
        ro("DtsPIcCuent", "IC_CUENT"),
        ro("DtsPCnCuentas", "CN_CUENT"),
        ro("DtsPNmPilgo", "NM_PILGO"),
        ro("DtsPManejoClave", "NM_PILGO"),
        ro("DtsPNmParic", "NM_PARIC"),
        ro("DtsPGnCcost", "GN_CCOST"),
        {QStringLiteral("DtsGnEmpre"), QStringLiteral("GN_EMPRE"), false,
         QStringLiteral("SELECT COD_EMPR, INI_EMPR, NOM_EMPR, BMP_REPO, NIT_EMPR, PAI_EMPR FROM GN_EMPRE "
                        "WHERE COD_EMPR = :PSM_COD_EMPR")},
        ro("DtsPGnEmpre", "GN_EMPRE"),
        ro("DtsPEmpresa", "GN_EMPRE"),
    };
}

// A client statement: one SELECT that names none of the server's own tables.
void CheckClientStatement(const ProviderDef& p, const ScannedSql& scanned)
{
    if (scanned.statements == 0)
        throw EDatabaseError(QStringLiteral("El proveedor %1 no recibió ninguna consulta").arg(p.name));
    if (scanned.statements > 1)
        throw EDatabaseError(
            QStringLiteral("El proveedor %1 acepta una sola sentencia; la consulta fue rechazada").arg(p.name));
    // WITH is let through because a common table expression may lead a SELECT. It may also lead a
    // statement that changes data, so the first word does not prove a read; that is left to the
    // connection's own limits when the statement is prepared or run.
    if (scanned.firstWord != QLatin1String("SELECT") && scanned.firstWord != QLatin1String("WITH"))
        throw EDatabaseError(
            QStringLiteral("El proveedor %1 solo admite consultas (SELECT); la sentencia fue rechazada").arg(p.name));
    // Looks at each identifier of the statement, wherever it stands, so a column or alias that
    // bears the name of one of the server's own tables is refused too.
    for (const QString& word : scanned.identifiers)
        if (const TableDef* t = FindTable(word); t && t->serverOwn)
            throw EDatabaseError(QStringLiteral("El proveedor %1 no da acceso a la tabla %2").arg(p.name, t->name));
}

// PostgreSQL: each read runs in a read-only transaction that is rolled back,
// so nothing a statement does, settings included, outlives it.
class ReadScope {
public:
    explicit ReadScope(Database& db) : FDb(db)
    {
        if (FDb.GetDialect() == Dialect::PostgreSQL)
            ExecSql(FDb.Reader(), QStringLiteral("START TRANSACTION READ ONLY"));
    }
    ~ReadScope()
    {
        if (FDb.GetDialect() != Dialect::PostgreSQL)
            return;
        // Destructors are noexcept by default, so an exception leaving this one would end the
        // process, and it may run while a query's own error is on its way up.
        try {
            ExecSql(FDb.Reader(), QStringLiteral("ROLLBACK"));
        } catch (const std::exception&) {
        }
    }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    Database& FDb;
};
} // namespace

const QList<ProviderDef>& Providers()
{
    // Built once and never changed, so references to its entries stay valid for the life of the
    // program. HeldResult relies on this: it keeps a reference, not a copy.
    static const QList<ProviderDef> providers = MakeProviders();
    return providers;
}

const ProviderDef& Provider(const QString& name)
{
    for (const ProviderDef& p : Providers())
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return p;
    throw EDatabaseError(QStringLiteral("El servidor %1 no tiene el proveedor %2").arg(kServerName, name));
}

namespace {
// A failed read, in the provider's words. The refusal is the guard's of the
// connection the statement ran on.
[[noreturn]] void RaiseReadFailure(const ProviderDef& p, const ESqlError& e, const ReadGuard::Refusal& refused)
{
    // The order goes from the most exact cause to the least: an attempted write, then the table or
    // function the guard named, then a denial by the database, of which only the first line is
    // shown, and last the plain error.
    if (refused.write || e.IsReadOnlyViolation())
        throw EDatabaseError(QStringLiteral("El proveedor %1 es de solo lectura: la sentencia intentó modificar "
                                            "datos y fue rechazada")
                                 .arg(p.name));
    if (!refused.what.isEmpty())
        throw EDatabaseError(QStringLiteral("El proveedor %1 no da acceso a %2").arg(p.name, refused.what));
    if (e.IsAccessDenied())
        throw EDatabaseError(QStringLiteral("El proveedor %1 no da acceso a lo que pide la consulta (%2)")
                                 .arg(p.name, e.Error().databaseText().section(u'\n', 0, 0).trimmed()));
    throw EDatabaseError(QStringLiteral("Error en la consulta del proveedor %1: %2").arg(p.name, e.Message()));
}
} // namespace

zclient::DataPacket OpenProvider(Database& db, const QString& provider, const QString& commandText,
                                 const zclient::ParamList& params)
{
    return OpenProviderPacket(db, provider, commandText, params, 0).packet;
}

OpenedPacket OpenProviderPacket(Database& db, const QString& provider, const QString& commandText,
                                const zclient::ParamList& params, int packetRecords)
{
    const ProviderDef& p = Provider(provider);
    // A provider with its own statement ignores the client's text entirely, so that text is not
    // checked either.
    const bool own = !p.statement.isEmpty();
    const QString sql = own ? p.statement : commandText;
    if (!own)
        CheckClientStatement(p, ScanSql(sql));
    const TableDef* table = p.table.isEmpty() ? nullptr : &Table(p.table);
    // A result is held only if the caller set a packet size and the database can hold reads;
    // otherwise everything is read at once.
    const bool hold = packetRecords > 0 && db.HoldsReads();
    const bool sqlite = db.GetDialect() == Dialect::SQLite;
    // SQLite: a held statement keeps its connection's snapshot, so it runs on
    // a connection of its own, never on the one later reads use.
    std::optional<ReaderLease> lease;
    // Declared outside the try block so that the handler can still ask the leased connection's
    // guard what it refused.
    if (hold && sqlite)
        lease.emplace(db.LeaseReader());
    QSqlDatabase reader = lease ? lease->Db() : db.Reader();
    const auto refusal = [&] { return lease ? lease->Guard().LastRefusal() : db.ReadRefusal(); };
    try {
        // The statement outlives the read transaction: PostgreSQL releases
        // its prepared statement only outside a failed transaction.
        auto st = std::make_unique<BoundStatement>(reader, sql);
        // Clears what an earlier read left on this connection, so that a failure below is not
        // explained by an old refusal. It must come before the statement is executed.
        if (lease)
            lease->Guard().ClearRefusal();
        else
            db.ClearReadRefusal();
        st->AllowUnusedValues();
        // On PostgreSQL the transaction is rolled back when this function returns, so rows to be
        // handed out later must already be in client memory.
        if (hold && !sqlite)
            st->ReadWholeResult();
        for (const zclient::ParamValue& param : params)
            st->Bind(param.name, ToDbParameter(param.value));
        // Made after the statement and so destroyed before it: the rollback comes first, then the
        // statement's release.
        ReadScope scope(db);
        PacketReader rows(*st, st->Exec(), table);
        OpenedPacket opened;
        opened.packet.columns = rows.Columns();
        opened.packet.rows = rows.Read(hold ? packetRecords : -1);
        // More steps one row ahead to learn whether anything is left. With a packet size of 50, a
        // result of exactly 50 rows has no rest, while one of 51 is held with its last row pending
        // in the reader. Moving the unique_ptr does not move the statement itself, so the reader's
        // pointers stay good.
        if (hold && rows.More())
            opened.rest = std::make_unique<HeldResult>(p, std::move(lease), std::move(st), std::move(rows));
        return opened;
    } catch (const ESqlError& e) {
        RaiseReadFailure(p, e, refusal());
    }
}

// The reader points into the statement, and the statement runs on the leased connection, so all
// three must be handed over together.
HeldResult::HeldResult(const ProviderDef& provider, std::optional<ReaderLease> lease,
                       std::unique_ptr<BoundStatement> statement, PacketReader reader)
    : FProvider(provider), FLease(std::move(lease)), FStatement(std::move(statement)), FReader(std::move(reader))
{
}

HeldResult::~HeldResult() = default;

QList<QVariantList> HeldResult::Fetch(int count)
{
    try {
        return FReader.Read(count);
    } catch (const ESqlError& e) {
        // Without a lease there is no guard to ask, so an empty refusal is passed and the error
        // itself decides the wording.
        RaiseReadFailure(FProvider, e, FLease ? FLease->Guard().LastRefusal() : ReadGuard::Refusal());
    }
}

void ApplyProviderDelta(Database& db, const QString& provider, const zclient::Delta& delta)
{
    const ProviderDef& p = Provider(provider);
    if (!p.applies)
        throw EDatabaseError(QStringLiteral("El proveedor %1 es de solo lectura; el cambio no se guardó").arg(p.name));
    // An empty main table in the change is taken to mean the provider's own. A named one must
    // match it, without regard to case, and the change is applied to the provider's table in
    // either case.
    if (!delta.mainTable.isEmpty() && delta.mainTable.compare(p.table, Qt::CaseInsensitive) != 0)
        throw EDatabaseError(QStringLiteral("El proveedor %1 solo guarda cambios en la tabla %2, no en %3")
                                 .arg(p.name, p.table, delta.mainTable));
    ApplyRowChange(db, Table(p.table), delta);
}

} // namespace zserver
