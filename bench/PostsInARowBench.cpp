// 60,000 posts in a row into one open account query: the cost of a post at
// 10,000 and at 50,000 rows held (the median of the 1,000 posts after each
// mark), beside plain autocommit INSERTs into a table of the same sizes, so
// that growth of the database itself is told from growth of the dataset.
// "growth" is the cost at 50,000 over the cost at 10,000. The noise of the
// database is left out by BM_PostsInARow_DataSetAlone: the same posts into
// a dataset of the platform with the account record's fields and key that
// stores its rows itself, so only the rows held can make a post dearer.
#include "BenchSupport.h"

#include "DataSet.h"
#include "FieldTypes.h"
#include "SClientDataSet.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

using namespace zbench;

constexpr int kCompany = 8;
constexpr int kPosts = 60000;
constexpr int kWindow = 1000;

// Microseconds per post around 10,000 and 50,000 rows.
struct Marks {
    std::vector<double> at10k, at50k;
    void Add(int n, double us)
    {
        if (n >= 10000 && n < 10000 + kWindow)
            at10k.push_back(us);
        if (n >= 50000 && n < 50000 + kWindow)
            at50k.push_back(us);
    }
};

void BM_PostsInARow(benchmark::State& state, Db kind)
{
    if (!RequireDatabase(state, kind))
        return;
    BenchDatabase db(kind);
    DataModuleWorld world(db.Settings());
    // The data path alone: the record rules' own server requests would
    // hide what the dataset and the provider cost (bench_posts has both).
    world.BindRules(false);
    Marks project, plain;
    for (auto _ : state) {
        db.ClearAccounts(kCompany);
        world.OpenAccounts(kCompany);
        SClientDataSet* q = world.Accounts();
        QElapsedTimer timer;
        for (int n = 0; n < kPosts; ++n) {
            const QVariantMap values = Account(kCompany, n);
            timer.start();
            q->Append();
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                q->FieldByName(it.key())->SetValue(it.value());
            q->Post();
            project.Add(n, timer.nsecsElapsed() / 1e3);
        }
        if (q->RecordCount() != kPosts || db.CountAccounts(kCompany) != kPosts) {
            state.SkipWithError("the posts did not all reach the table");
            return;
        }
        db.ClearAccounts(kCompany);
        QSqlQuery insert(db.Plain());
        Check(insert.prepare(InsertText()), insert);
        for (int n = 0; n < kPosts; ++n) {
            const QVariantMap values = Account(kCompany, n);
            timer.start();
            BindAccount(insert, values);
            Check(insert.exec(), insert);
            plain.Add(n, timer.nsecsElapsed() / 1e3);
        }
    }
    state.counters["project_us_10k"] = Median(project.at10k);
    state.counters["project_us_50k"] = Median(project.at50k);
    state.counters["growth"] = Median(project.at50k) / Median(project.at10k);
    state.counters["plain_us_10k"] = Median(plain.at10k);
    state.counters["plain_us_50k"] = Median(plain.at50k);
    state.counters["plain_growth"] = Median(plain.at50k) / Median(plain.at10k);
}

void BM_PostsInARow_SQLite(benchmark::State& state) { BM_PostsInARow(state, Db::SQLite); }
void BM_PostsInARow_PostgreSQL(benchmark::State& state) { BM_PostsInARow(state, Db::PostgreSQL); }

TField* FieldOf(const zclient::ColumnMeta& column, TDataSet* owner)
{
    using zclient::ColumnType;
    TFieldType type = ftString;
    switch (column.type) {
    case ColumnType::SmallInt:
        type = ftSmallint;
        break;
    case ColumnType::Integer:
        type = ftInteger;
        break;
    case ColumnType::Float:
        type = ftFloat;
        break;
    case ColumnType::DateTime:
        type = ftDateTime;
        break;
    default:
        break;
    }
    TField* field = CreateFieldOfType(type, owner);
    field->SetFieldName(column.name);
    if (type == ftString)
        field->SetSize(column.size);
    field->SetDataSet(owner);
    return field;
}

void BM_PostsInARow_DataSetAlone(benchmark::State& state)
{
    Marks alone;
    for (auto _ : state) {
        auto* ds = new TDataSet(nullptr);
        QStringList key;
        for (const zclient::ColumnMeta& column : zserver::Table(QStringLiteral("NM_VEMDO")).columns) {
            FieldOf(column, ds);
            if (column.key)
                key << column.name;
        }
        ds->IndexDefs()->AddIndexDef(QStringLiteral("QryNmVemdoIndex1"), key.join(u';'), {QStringLiteral("ixPrimary")});
        ds->Open();
        QElapsedTimer timer;
        for (int n = 0; n < kPosts; ++n) {
            const QVariantMap values = Account(kCompany, n);
            timer.start();
            ds->Append();
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                ds->FieldByName(it.key())->SetValue(it.value());
            ds->Post();
            alone.Add(n, timer.nsecsElapsed() / 1e3);
        }
        if (ds->RecordCount() != kPosts)
            state.SkipWithError("the posts did not all stay in the dataset");
        ds->Free();
    }
    state.counters["dataset_us_10k"] = Median(alone.at10k);
    state.counters["dataset_us_50k"] = Median(alone.at50k);
    state.counters["growth"] = Median(alone.at50k) / Median(alone.at10k);
}

BENCHMARK(BM_PostsInARow_DataSetAlone)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PostsInARow_SQLite)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PostsInARow_PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return zbench::RunBenchmarks(argc, argv);
}
