#pragma once
// What the benchmarks share: fresh databases of either kind filled with
// accounts, the data module as the module makes it, the plain program's
// INSERT, paired figures with their ratio, and memory read from /proc.

#include "AppServer.h"
#include "DBTypes.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class SClientDataSet;
class TDataModule;

namespace zbench {

const QString kPassword = QStringLiteral("contraseña del banco de pruebas");

double Median(std::vector<double> values);
// Sets the counters "project", "plain" (medians, in the unit named) and
// "ratio" (the median of the paired ratios project / plain).
void ReportPair(benchmark::State& state, const std::vector<double>& project, const std::vector<double>& plain);
// What one side's process reports: milliseconds and peak MiB; ms <= 0 when
// it failed.
struct Figures {
    double ms = 0;
    double mib = 0;
};
// Runs the two sides once per iteration, in alternating order, and reports
// their medians, the ratio and the memory of both (project_MiB, plain_MiB,
// mem_ratio). A side that fails stops the benchmark with the message.
void RunPaired(benchmark::State& state, const std::function<Figures()>& project, const std::function<Figures()>& plain,
               const char* failure);
// Google Benchmark's main, once the application object exists.
int RunBenchmarks(int argc, char** argv);

// Peak resident memory (VmHWM) of a process, in MiB; 0 when unreadable.
double PeakMiB(qint64 pid = 0);
// Aborts with the query's error when ok is false.
void Check(bool ok, const QSqlQuery& q);

enum class Db { SQLite, PostgreSQL };
const char* DbName(Db db);
// The PostgreSQL server for the benchmarks: ZNM_BENCH_PG, else ZNM_TEST_PG
// (see scripts/common.sh start_test_postgres).
QString PgServer();

// False, with the benchmark stopped, when the kind's server is not set.
bool RequireDatabase(benchmark::State& state, Db db);

// A fresh database with the schema and the demo data: SQLite in a temporary
// folder, PostgreSQL a schema of its own, dropped at the end.
class BenchDatabase {
public:
    explicit BenchDatabase(Db db);
    ~BenchDatabase();
    Db Kind() const { return FKind; }
    const zserver::DatabaseSettings& Settings() const { return FSettings; }
    // A plain Qt SQL connection of its own to the same database.
    QSqlDatabase Plain() const { return QSqlDatabase::database(FPlainName); }
    void AddAccounts(int company, int count);
    void ClearAccounts(int company);
    int CountAccounts(int company);

private:
    Db FKind;
    QTemporaryDir FDir;
    QString FPgSchema;
    QString FPlainName;
    zserver::DatabaseSettings FSettings;
};

// The values of account n of a company, by column; the others stay null.
QVariantMap Account(int company, int n);
// The plain program's INSERT of every column, with its values bound.
QString InsertText();
void BindAccount(QSqlQuery& q, const QVariantMap& values);

// The account data module as the module makes it, over a stand-in main form
// that holds only the connection, logged in to the in-process server.
class DataModuleWorld {
public:
    explicit DataModuleWorld(const zserver::DatabaseSettings& settings);
    ~DataModuleWorld();
    // The account query restricted to one company, as the company change leaves it.
    void OpenAccounts(int company);
    SClientDataSet* Accounts() const;
    // The rules and names of the account records bound as the description
    // binds them, or none at all (the data path alone).
    void BindRules(bool on);

private:
    TDataModule* FForma = nullptr;
    bool FSaved = false;
    QList<TDataSetNotifyEvent> FEvents;
    QList<QPair<TFieldNotifyEvent, TFieldNotifyEvent>> FFieldEvents;
};

} // namespace zbench
