/*
 * Limits what client queries can do on a read connection, in a way that suits each database. On
 * SQLite it sets limits and installs a callback that allows or denies each action while a
 * statement is prepared, noting the reason for the provider's error message. On PostgreSQL the
 * role's rights do the limiting, so it only inspects them and refuses a role that has too many. A
 * separate step, run through the writer, gives the read role the table rights it lacks; the
 * catalog's serverOwn flag decides which tables belong to clients.
 */
#include "ReadGuard.h"

#include "Database.h"

#include <QSet>
#include <QSqlDriver>

#include <sqlite3.h>

namespace zserver {

// Kept on the heap because SQLite holds its bare address as the callback's context; the address
// stays the same whatever becomes of the pointer to the guard.
struct ReadGuard::State {
    QSet<QString> tables; // upper-cased names clients may read
    QString denial;
    bool write = false;
};

namespace {

QStringList ClientTables()
{
    QStringList names;
    for (const TableDef& t : Catalog())
        if (!t.serverOwn)
            names << t.name;
    return names;
}

// What SQL needs of SQLite's functions: aggregates, window functions, text,
// number and date functions. Not among them: load_extension, fts3_tokenizer
// (reads and replaces library addresses), randomblob and zeroblob (memory).
const QSet<QString>& AllowedFunctions()
{
    // All names are in lower case, as the callback lowers a function's name before looking it up.
    // A function missing here is denied by name, so a query that needs a new one fails until it is
    // added.
    static const QSet<QString> names = {
        "abs", "avg", "ceil", "ceiling", "char", "coalesce", "count", "cume_dist", "current_date", "current_time",
        "current_timestamp", "date", "datetime", "dense_rank", "exp", "first_value", "floor", "format", "glob",
        "group_concat", "hex", "ifnull", "iif", "instr", "julianday", "lag", "last_value", "lead", "length", "like",
        "ln", "log", "log10", "lower", "ltrim", "max", "min", "mod", "nth_value", "ntile", "nullif", "percent_rank",
        "pow", "power", "printf", "quote", "rank", "replace", "round", "row_number", "rtrim", "sign", "sqrt",
        "strftime", "substr", "substring", "sum", "time", "total", "trim", "trunc", "typeof", "unicode", "unixepoch",
        "upper"};
    return names;
}

int Authorize(void* context, int action, const char* first, const char* second, const char* database,
              const char*) noexcept
{
    auto* state = static_cast<ReadGuard::State*>(context);
    switch (action) {
    // These only say that a SELECT or a recursive query is present; the tables and functions
    // inside it are asked about separately.
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_READ: {
        const QString table = QString::fromUtf8(first).toUpper();
        // A table read for no column (COUNT(*)) comes without its schema.
        if ((!database || qstrcmp(database, "main") == 0) && state->tables.contains(table))
            return SQLITE_OK;
        state->denial = QStringLiteral("la tabla %1").arg(table);
        return SQLITE_DENY;
    }
    case SQLITE_FUNCTION: {
        const QString function = QString::fromUtf8(second).toLower();
        if (AllowedFunctions().contains(function))
            return SQLITE_OK;
        state->denial = QStringLiteral("la función %1").arg(function);
        return SQLITE_DENY;
    }
    case SQLITE_PRAGMA:
        state->denial = QStringLiteral("la instrucción PRAGMA %1").arg(QString::fromUtf8(first));
        return SQLITE_DENY;
    // Every action not named above is denied and noted as a write: inserts, updates, deletes and
    // schema changes, but also transaction control and ATTACH. The provider then reports an
    // attempt to modify data.
    default:
        state->write = true;
        return SQLITE_DENY;
    }
}

// Doubles inner quotes and wraps the name, so a"b becomes "a""b". PostgreSQL then keeps the case
// of the name as written.
QString QuoteIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// The read role's rights beyond reading the clients' tables, in words.
QStringList PostgresExcess(QSqlDatabase reader)
{
    QStringList excess;
    QSqlQuery q(reader);
    // Asks about the role of this very connection through current_user. A query that fails or
    // gives no row raises an error, so rights that could not be read are never taken as absent.
    if (!q.exec(QStringLiteral(
            "SELECT r.rolsuper, r.rolbypassrls, pg_has_role(current_user, 'pg_signal_backend', 'MEMBER'), "
            "pg_has_role(current_user, 'pg_read_server_files', 'MEMBER') "
            "OR pg_has_role(current_user, 'pg_execute_server_program', 'MEMBER'), "
            "pg_has_role(current_user, 'pg_read_all_data', 'MEMBER'), "
            "has_function_privilege('pg_catalog.pg_terminate_backend(integer, bigint)', 'EXECUTE') "
            "OR has_function_privilege('pg_catalog.pg_cancel_backend(integer)', 'EXECUTE'), "
            "has_function_privilege('pg_catalog.pg_advisory_lock(bigint)', 'EXECUTE') "
            "FROM pg_roles r WHERE r.rolname = current_user"))
        || !q.next())
        throw ESqlError(QStringLiteral("No se pudieron comprobar los derechos del rol de lectura: %1")
                            .arg(q.lastError().text().trimmed()),
                        q.lastError());
    // The words stand in the order of the query's seven columns, and the loop below pairs them by
    // position. A right added to the query needs its words at the same place and a higher loop
    // bound.
    const char* words[] = {"es superusuario", "pasa por encima de la seguridad de filas",
                           "puede enviar señales a otras sesiones", "puede leer archivos del servidor",
                           "puede leer todas las tablas", "puede terminar o cancelar otras sesiones",
                           "puede tomar bloqueos consultivos"};
    for (int i = 0; i < 7; ++i)
        if (q.value(i).toBool())
            excess << QString::fromUtf8(words[i]);
    QStringList own;
    // to_regclass gives null for a table that does not exist, where a cast would raise an error; a
    // null matches no oid, so tables not created yet are passed over.
    for (const TableDef& t : Catalog())
        if (t.serverOwn)
            own << QStringLiteral("to_regclass('%1')").arg(t.name.toLower());
    QSqlQuery tables(reader);
    // A right to read even one column counts, not only a right to the whole table.
    if (!tables.exec(QStringLiteral("SELECT upper(c.relname) FROM pg_class c WHERE c.oid = ANY (ARRAY[%1]) "
                                    "AND has_any_column_privilege(c.oid, 'SELECT') ORDER BY 1")
                         .arg(own.join(u','))))
        throw ESqlError(QStringLiteral("No se pudieron comprobar los derechos del rol de lectura: %1")
                            .arg(tables.lastError().text().trimmed()),
                        tables.lastError());
    while (tables.next())
        excess << QStringLiteral("puede leer la tabla %1").arg(tables.value(0).toString());
    return excess;
}

} // namespace

sqlite3* SqliteHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.isValid() ? db.driver()->handle() : QVariant();
    // The driver hands out its handle as a QVariant, so the type name is checked before the cast.
    // Another driver or an invalid connection gives null, which the caller must test.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.data());
}

ReadGuard::ReadGuard() : FState(std::make_unique<State>()) {}

ReadGuard::~ReadGuard() = default;

ReadGuard::Refusal ReadGuard::LastRefusal() const { return {FState->denial, FState->write}; }

void ReadGuard::ClearRefusal()
{
    FState->denial.clear();
    FState->write = false;
}

// Either returns a guard that is in force or throws. The SQLite connection keeps a pointer into
// the guard, so the guard must live as long as statements are prepared on that connection.
std::unique_ptr<ReadGuard> ReadGuard::Apply(QSqlDatabase reader, Dialect dialect)
{
    std::unique_ptr<ReadGuard> guard(new ReadGuard());
    if (dialect == Dialect::PostgreSQL) {
        const QStringList excess = PostgresExcess(reader);
        if (!excess.isEmpty()) {
            // Asked only for the message; if this query fails too, the role is left blank and the
            // refusal is still raised.
            QSqlQuery who(reader);
            const QString role = who.exec(QStringLiteral("SELECT current_user")) && who.next()
                ? who.value(0).toString()
                : QString();
            throw EDatabaseError(QStringLiteral("La conexión de lectura de PostgreSQL (rol %1) puede hacer más de lo "
                                                "que se permite a las consultas de los clientes: %2. Cree los roles "
                                                "con scripts/postgres-roles.sql (vea appserver/README.md)")
                                     .arg(role, excess.join(QStringLiteral(", "))));
        }
        // Nothing is installed on a PostgreSQL connection, so this guard's refusal stays empty and
        // errors are explained by the database's own codes.
        return guard;
    }
    sqlite3* handle = SqliteHandle(reader);
    if (!handle)
        throw EDatabaseError(QStringLiteral("El controlador de SQLite no da acceso a su conexión; no se pueden "
                                            "limitar las consultas de los clientes"));
    for (const QString& t : ClientTables())
        guard->FState->tables.insert(t.toUpper());
    // These limits belong to the connection, not to one statement, so they also hold for all that
    // is prepared on it later. A limit of 0 attached databases leaves ATTACH no room.
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, kClientValueLimit);
    sqlite3_limit(handle, SQLITE_LIMIT_SQL_LENGTH, kClientSqlLimit);
    sqlite3_limit(handle, SQLITE_LIMIT_ATTACHED, 0);
    // The callback is set last, once the table set is full. From here each statement prepared on
    // this connection goes through it.
    if (sqlite3_set_authorizer(handle, &Authorize, guard->FState.get()) != SQLITE_OK)
        throw EDatabaseError(QStringLiteral("No se pudieron limitar las consultas de los clientes en SQLite"));
    return guard;
}

// Compares the role's rights with what it needs and grants only the difference, so a second run
// with nothing missing executes no GRANT. The writer's role must be entitled to give these rights
// when some are missing.
void GrantClientReads(QSqlDatabase writer, const QString& readRole)
{
    {
        // Checked first so that a missing role gets a message telling how to create it, instead of
        // an error from the privilege functions below.
        BoundStatement role(writer, QStringLiteral("SELECT COUNT(*) FROM pg_roles WHERE rolname = :R"));
        role.Bind(QStringLiteral("R"), readRole);
        QSqlQuery& q = role.Exec();
        if (!q.next() || q.value(0).toInt() == 0)
            throw EDatabaseError(QStringLiteral("No existe en PostgreSQL el rol de lectura %1: créelo con "
                                                "scripts/postgres-roles.sql (vea appserver/README.md)")
                                     .arg(readRole));
    }
    QStringList grants;
    {
        BoundStatement schema(writer, QStringLiteral("SELECT current_schema(), "
                                                     "has_schema_privilege(:R, current_schema(), 'USAGE')"));
        schema.Bind(QStringLiteral("R"), readRole);
        QSqlQuery& q = schema.Exec();
        if (q.next() && !q.value(1).toBool())
            grants << QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2")
                          .arg(QuoteIdentifier(q.value(0).toString()), QuoteIdentifier(readRole));
    }
    {
        // The client tables travel as one comma-separated text, such as "gn_empre,nm_pilgo", which
        // the database splits into rows. Those that do not exist yet are left out, so this has to
        // run again after new ones are created.
        BoundStatement missing(writer, QStringLiteral("SELECT upper(t) FROM unnest(string_to_array(:TS, ',')) t "
                                                      "WHERE to_regclass(t) IS NOT NULL "
                                                      "AND NOT has_table_privilege(:R, to_regclass(t), 'SELECT')"));
        missing.Bind(QStringLiteral("TS"), ClientTables().join(u',').toLower());
        missing.Bind(QStringLiteral("R"), readRole);
        QSqlQuery& q = missing.Exec();
        // The name goes back through the catalog, so the GRANT carries the catalog's spelling, and
        // a name unknown there raises an error. The grants are only collected here and run after
        // the query has been released.
        while (q.next())
            grants << QStringLiteral("GRANT SELECT ON %1 TO %2").arg(Table(q.value(0).toString()).name, QuoteIdentifier(readRole));
    }
    try {
        for (const QString& grant : grants)
            ExecSql(writer, grant);
    } catch (const ESqlError& e) {
        throw EDatabaseError(QStringLiteral("No se pudo dar al rol de lectura %1 acceso a las tablas de los clientes: %2")
                                 .arg(readRole, e.Message()));
    }
}

} // namespace zserver
