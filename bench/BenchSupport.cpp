/*
 * Gives the benchmarks a demo database on SQLite or PostgreSQL, the same account records for both
 * sides of a comparison, and time and memory figures from paired runs. BenchDatabase builds the
 * database through the server's own code and then keeps a plain Qt connection to it under a unique
 * name. DataModuleWorld points the data module at the settings it is given, so both sides can work
 * on the same rows. RunPaired runs both sides in each iteration and reports medians. A database
 * that cannot be opened ends the program.
 */
#include "BenchSupport.h"

#include "Application.h"
#include "BenchDemo.h"
#include "DNmVemdo.h"
#include "Descriptions.h"
#include "SDCOMConnection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zbench {

namespace {
// InsertText and BindAccount both run through this list, so statement and values keep the same
// columns. Account gives no value for six of the 30, which are bound as null.
const QStringList kColumns = {"ACT_USUA", "ACT_HORA", "ACT_ESTA", "COD_EMPR", "COD_CONT", "COD_CUEN", "NOM_CUEN",
                              "NAT_CUEN", "MAN_CCOS", "MAN_TERC", "TIP_TERC", "NIT_TERC", "COD_CLAV", "SUB_CUE1",
                              "SUB_CUE2", "SUB_CUE3", "SUB_CUE4", "SUB_CUE5", "MAN_BASE", "TIP_EMBA", "OBS_ACUM",
                              "COD_CCOS", "TIP_NOMI", "MAN_ARBO", "TIP_CUEN", "MAN_CEOP", "COD_CEOP", "MAN_UNES",
                              "COD_UNES", "CAS_CONT"};

// Counts up and never down, so a connection or schema name is not used twice in one process.
int gDatabases = 0;

QSqlDatabase OpenPlainOf(const QString& name, const zserver::DatabaseSettings& s)
{
    const bool sqlite = s.dialect == zserver::Dialect::SQLite;
    QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
    if (sqlite) {
        db.setDatabaseName(s.sqliteFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    } else {
        // For PostgreSQL the whole connection string goes in as connect options, with the
        // search_path that BenchDatabase adds.
        db.setConnectOptions(s.connection);
    }
    if (!db.open()) {
        std::fprintf(stderr, "no se pudo abrir la base de datos: %s\n", qPrintable(db.lastError().text()));
        std::exit(2);
    }
    if (sqlite) {
        // The same journal settings the server uses.
        QSqlQuery q(db);
        Check(q.exec(QStringLiteral("PRAGMA journal_mode=WAL")), q);
        Check(q.exec(QStringLiteral("PRAGMA synchronous=NORMAL")), q);
    }
    return db;
}

// Opens a short-lived connection of its own: the schema must be made before the lasting connection
// can use it, and dropped after that one is closed.
void ExecOn(const QString& connection, const QString& sql)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench-admin"));
    db.setConnectOptions(connection);
    if (!db.open()) {
        std::fprintf(stderr, "no se pudo conectar con PostgreSQL: %s\n", qPrintable(db.lastError().text()));
        std::exit(2);
    }
    {
        QSqlQuery q(db);
        Check(q.exec(sql), q);
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bench-admin"));
}
} // namespace

// Takes a copy, as sorting the caller's values would break the pairing by index that ReportPair
// relies on. {3, 1, 2} gives 2, {4, 1, 3, 2} gives 2.5, and no values give 0.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The ratio is the median of the ratios pair by pair, not the ratio of the medians. Project 10,
// 20, 60 against plain 5, 20, 20 gives 2, 1, 3 and so 2, while the medians alone would give 1. A
// pair whose plain value is 0 is left out of the ratio.
void ReportPair(benchmark::State& state, const std::vector<double>& project, const std::vector<double>& plain)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < project.size() && i < plain.size(); ++i)
        if (plain[i] > 0)
            ratios.push_back(project[i] / plain[i]);
    state.counters["project"] = Median(project);
    state.counters["plain"] = Median(plain);
    state.counters["ratio"] = Median(ratios);
}

void RunPaired(benchmark::State& state, const std::function<Figures()>& project, const std::function<Figures()>& plain,
               const char* failure)
{
    std::vector<double> projectMs, plainMs, projectMiB, plainMiB;
    // The sides take turns at going first, so caches warmed by the first run do not favour the
    // same side each time.
    bool projectFirst = true;
    for (auto _ : state) {
        Figures p, q;
        if (projectFirst) {
            p = project();
            q = plain();
        } else {
            q = plain();
            p = project();
        }
        projectFirst = !projectFirst;
        // A side tells of a failure with a time of 0 or less. The benchmark then ends without
        // counters, even if earlier pairs were good.
        if (p.ms <= 0 || q.ms <= 0) {
            state.SkipWithError(failure);
            return;
        }
        projectMs.push_back(p.ms);
        plainMs.push_back(q.ms);
        projectMiB.push_back(p.mib);
        plainMiB.push_back(q.mib);
    }
    ReportPair(state, projectMs, plainMs);
    state.counters["project_MiB"] = Median(projectMiB);
    state.counters["plain_MiB"] = Median(plainMiB);
    state.counters["mem_ratio"] = Median(projectMiB) / Median(plainMiB);
}

int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Reads another process while its status file exists, or this one with pid 0. VmHWM is the highest
// resident memory so far, in kB: "VmHWM: 204800 kB" gives 200. Without a readable status file the
// result is 0.
double PeakMiB(qint64 pid)
{
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void Check(bool ok, const QSqlQuery& q)
{
    if (!ok) {
        std::fprintf(stderr, "SQL: %s\n", qPrintable(q.lastError().text()));
        std::abort();
    }
}

const char* DbName(Db db) { return db == Db::SQLite ? "SQLite" : "PostgreSQL"; }

QString PgServer()
{
    // ZNM_BENCH_PG goes first; a value of blanks alone counts as not set, and ZNM_TEST_PG is
    // taken.
    const QString bench = qEnvironmentVariable("ZNM_BENCH_PG").trimmed();
    return bench.isEmpty() ? qEnvironmentVariable("ZNM_TEST_PG").trimmed() : bench;
}

// To be asked before a BenchDatabase is made: here a missing server skips one benchmark, in the
// constructor it ends the program with code 2.
bool RequireDatabase(benchmark::State& state, Db db)
{
    if (db == Db::PostgreSQL && PgServer().isEmpty()) {
        state.SkipWithError("ZNM_BENCH_PG / ZNM_TEST_PG not set");
        return false;
    }
    return true;
}

BenchDatabase::BenchDatabase(Db db) : FKind(db)
{
    const int n = ++gDatabases;
    FPlainName = QStringLiteral("bench-plain-%1").arg(n);
    if (db == Db::SQLite) {
        FSettings.dialect = zserver::Dialect::SQLite;
        FSettings.sqliteFile = FDir.filePath(QStringLiteral("bench.sqlite"));
    } else {
        if (PgServer().isEmpty()) {
            std::fprintf(stderr, "ZNM_BENCH_PG (o ZNM_TEST_PG) no indica un servidor PostgreSQL\n");
            std::exit(2);
        }
        // A schema of its own, as the tests make theirs.
        FPgSchema = QStringLiteral("bench_%1_%2").arg(QCoreApplication::applicationPid()).arg(n);
        // The process id and the counter in the name, as in bench_4321_2, keep programs running at
        // once on one server apart.
        ExecOn(PgServer(), QStringLiteral("CREATE SCHEMA %1").arg(FPgSchema));
        FSettings.dialect = zserver::Dialect::PostgreSQL;
        FSettings.connection = PgServer() + QStringLiteral(" options='-c search_path=%1'").arg(FPgSchema);
    }
    CreateDemoFile(FSettings, kPassword);
    // The returned handle is dropped; Qt keeps the open connection under its name, where the
    // destructor finds it.
    OpenPlainOf(FPlainName, FSettings);
}

BenchDatabase::~BenchDatabase()
{
    {
        // With false, a closed connection is not opened again only to be closed. The block ends db
        // before removeDatabase.
        QSqlDatabase db = QSqlDatabase::database(FPlainName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(FPlainName);
    // The name is empty on SQLite. The plain connection is closed by now, so it holds no locks
    // that would make the drop wait.
    if (!FPgSchema.isEmpty())
        ExecOn(PgServer(), QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(FPgSchema));
}

void BenchDatabase::AddAccounts(int company, int count)
{
    QSqlDatabase db = Plain();
    db.transaction();
    QSqlQuery q(db);
    Check(q.prepare(InsertText()), q);
    // The codes start at n = 0 with each call, so a second call for the same company repeats them
    // unless ClearAccounts came between.
    for (int n = 0; n < count; ++n) {
        BindAccount(q, Account(company, n));
        Check(q.exec(), q);
    }
    db.commit();
}

void BenchDatabase::ClearAccounts(int company)
{
    QSqlQuery q(Plain());
    Check(q.exec(QStringLiteral("DELETE FROM NM_VEMDO WHERE COD_EMPR = %1").arg(company)), q);
}

int BenchDatabase::CountAccounts(int company)
{
    QSqlQuery q(Plain());
    Check(q.exec(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_EMPR = %1").arg(company)), q);
    return q.next() ? q.value(0).toInt() : -1;
}

QVariantMap Account(int company, int n)
{
    static const QDateTime kWhen(QDate(2024, 3, 5), QTime(10, 20, 30));
    return {{"ACT_USUA", zserver::kDemoUserCode},
            {"ACT_HORA", kWhen},
            {"ACT_ESTA", QStringLiteral("A")},
            {"COD_EMPR", company},
            {"COD_CONT", 1 + n % 3},
            {"COD_CUEN", QStringLiteral("5%1").arg(n, 7, 10, QChar(u'0'))},
            {"NOM_CUEN", QStringLiteral("CUENTA DE NÓMINA %1").arg(n)},
            {"NAT_CUEN", n % 2 ? QStringLiteral("D") : QStringLiteral("C")},
            {"MAN_CCOS", QStringLiteral("S")},
            {"MAN_TERC", QStringLiteral("S")},
            {"TIP_TERC", QStringLiteral("O")},
            {"NIT_TERC", 800000000.0 + n},
            {"SUB_CUE1", QStringLiteral("01")},
            {"SUB_CUE2", QStringLiteral(".")},
            {"SUB_CUE3", QStringLiteral(".")},
            {"SUB_CUE4", QStringLiteral(".")},
            {"SUB_CUE5", QStringLiteral(".")},
            {"MAN_BASE", QStringLiteral("N")},
            {"TIP_EMBA", QStringLiteral("B")},
            {"OBS_ACUM", QStringLiteral("N")},
            {"COD_CCOS", 10},
            {"TIP_NOMI", QStringLiteral("N")},
            {"MAN_ARBO", QStringLiteral("N")},
            {"TIP_CUEN", QStringLiteral("N")}};
}

QString InsertText()
{
    QStringList names;
    for (const QString& c : kColumns)
        names << u':' + c;
    return QStringLiteral("INSERT INTO NM_VEMDO (%1) VALUES (%2)").arg(kColumns.join(u','), names.join(u','));
}

void BindAccount(QSqlQuery& q, const QVariantMap& values)
{
    // Text, such as 2024-03-05 10:20:30.000, is for SQLite alone; the PostgreSQL driver is given
    // the QDateTime itself.
    const bool sqlite = q.driver() && q.driver()->dbmsType() == QSqlDriver::SQLite;
    for (const QString& c : kColumns) {
        QVariant v = values.value(c);
        // The server stores date and time as text on SQLite.
        if (sqlite && v.typeId() == QMetaType::QDateTime)
            v = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        q.bindValue(u':' + c, v);
    }
}

DataModuleWorld::DataModuleWorld(const zserver::DatabaseSettings& settings)
{
    // The settings come before the data module and the login, so that both work on the benchmark's
    // database and not on another default.
    zserver::SetDefaultDatabaseSettings(settings);
    Application()->CreateForm(DtmNmVemdo);
    FForma = CreateFormStandIn(kPassword);
}

DataModuleWorld::~DataModuleWorld()
{
    FreeAndNil(DtmNmVemdo);
    FForma->Free();
    zserver::SetDefaultDatabaseSettings(std::nullopt);
}

SClientDataSet* DataModuleWorld::Accounts() const { return DtmNmVemdo->QryNmVemdo; }

void DataModuleWorld::BindRules(bool on)
{
    SClientDataSet* q = Accounts();
    // The handlers are copied once, at the first call, which must find them still bound. They are
    // put back by index, so the order of FEvents and the dataset's field list must stay as they
    // were then.
    if (!FSaved) {
        FSaved = true;
        FEvents = {q->AfterScroll, q->AfterInsert, q->AfterEdit, q->BeforePost, q->AfterCancel, q->OnNewRecord,
                   q->OnCalcFields};
        for (TField* f : q->Fields())
            FFieldEvents.append({f->OnValidate, f->OnChange});
    }
    TDataSetNotifyEvent none;
    q->AfterScroll = on ? FEvents[0] : none;
    q->AfterInsert = on ? FEvents[1] : none;
    q->AfterEdit = on ? FEvents[2] : none;
    q->BeforePost = on ? FEvents[3] : none;
    q->AfterCancel = on ? FEvents[4] : none;
    q->OnNewRecord = on ? FEvents[5] : none;
    q->OnCalcFields = on ? FEvents[6] : none;
    for (int i = 0; i < q->FieldCount(); ++i) {
        q->Fields()[i]->OnValidate = on ? FFieldEvents[i].first : TFieldNotifyEvent();
        q->Fields()[i]->OnChange = on ? FFieldEvents[i].second : TFieldNotifyEvent();
    }
}

void DataModuleWorld::OpenAccounts(int company) { OpenCompanyAccounts(company); }

} // namespace zbench
