// The account records through the data module, its client dataset and the
// in-process application server, against plain Qt SQL on the same SQLite
// file: opening and reading a company's 10,000 accounts, and 2,000 single
// posts (one transaction each) against 2,000 autocommit INSERTs; and
// scrolling the grid through the 10,000 accounts with the record rules and
// display names bound, against the same with them unbound.
#include "AppServer.h"
#include "BenchDemo.h"
#include "Application.h"
#include "DBGrids.h"
#include "DNmVemdo.h"
#include "DataSource.h"
#include "Descriptions.h"
#include "Forms.h"
#include "SDCOMConnection.h"

#include <QApplication>
#include <QPixmap>
#include <QTableView>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

const QString kPassword = QStringLiteral("contraseña del banco de pruebas");
constexpr int kReadCompany = 9;  // holds the 10,000 accounts that are read
constexpr int kPostCompany = 8;  // empty before every round of posts
constexpr int kAccounts = 10000;
constexpr int kPosts = 2000;

// The INSERT's columns, its placeholders and the binding loop come from this one list. Account
// fills 24 of the 30; the other six, such as COD_CLAV and CAS_CONT, are bound as null. A value
// whose key is missing here would reach the data module's posts but not the plain INSERTs.
const QStringList kColumns = {"ACT_USUA", "ACT_HORA", "ACT_ESTA", "COD_EMPR", "COD_CONT", "COD_CUEN", "NOM_CUEN",
                              "NAT_CUEN", "MAN_CCOS", "MAN_TERC", "TIP_TERC", "NIT_TERC", "COD_CLAV", "SUB_CUE1",
                              "SUB_CUE2", "SUB_CUE3", "SUB_CUE4", "SUB_CUE5", "MAN_BASE", "TIP_EMBA", "OBS_ACUM",
                              "COD_CCOS", "TIP_NOMI", "MAN_ARBO", "TIP_CUEN", "MAN_CEOP", "COD_CEOP", "MAN_UNES",
                              "COD_UNES", "CAS_CONT"};

// The values of account n, by column; the others stay null.
QVariantMap Account(int company, int n)
{
    // For n = 4 this gives COD_CONT 2 (1 + 4 % 3), COD_CUEN 50000004, NAT_CUEN C and NIT_TERC
    // 800000004. The seven padded digits give each n of a round its own code, and the same n gives
    // the same record in each round.
    return {{"ACT_USUA", zserver::kDemoUserCode},
            {"ACT_HORA", QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30))},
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
    // Both lists are joined in the order of kColumns, so the text reads (ACT_USUA,ACT_HORA,...)
    // VALUES (:ACT_USUA,:ACT_HORA,...) and each placeholder stands at its own column.
    QStringList names;
    for (const QString& c : kColumns)
        names << u':' + c;
    return QStringLiteral("INSERT INTO NM_VEMDO (%1) VALUES (%2)").arg(kColumns.join(u','), names.join(u','));
}

// Takes the query instead of its error text, so the message is read after the statement has run. A
// failed statement ends the whole process, because timings over a half-filled table would mean
// nothing.
void Check(bool ok, const QSqlQuery& q)
{
    if (!ok) {
        std::fprintf(stderr, "SQL: %s\n", qPrintable(q.lastError().text()));
        std::abort();
    }
}

void BindAccount(QSqlQuery& q, const QVariantMap& values)
{
    // Goes through kColumns and not through the map: a column that Account leaves out yields an
    // invalid QVariant, bound as null. Each placeholder is thus bound anew for each row, and
    // nothing of the previous one remains in the reused statement.
    for (const QString& c : kColumns) {
        QVariant v = values.value(c);
        // The server stores date and time as text on SQLite.
        if (v.typeId() == QMetaType::QDateTime)
            v = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        q.bindValue(u':' + c, v);
    }
}

// One demo database with the read company's accounts, the data module over
// it as the module makes it, and a plain connection of its own.
class World {
public:
    World()
    {
        settings.sqliteFile = dir.filePath(QStringLiteral("bench.sqlite"));
        zbench::CreateDemoFile(settings, kPassword);
        plain = zbench::OpenPlain(settings.sqliteFile, QStringLiteral("bench-plain"));
        QSqlQuery q(plain);
        // The same journal settings the server uses.
        Check(q.exec(QStringLiteral("PRAGMA journal_mode=WAL")), q);
        // WAL is recorded in the database file, while synchronous holds for this connection alone,
        // so a new plain connection needs the second setting again.
        Check(q.exec(QStringLiteral("PRAGMA synchronous=NORMAL")), q);
        plain.transaction();
        Check(q.prepare(InsertText()), q);
        for (int n = 0; n < kAccounts; ++n) {
            BindAccount(q, Account(kReadCompany, n));
            Check(q.exec(), q);
        }
        plain.commit();
        // The read company's schemes, so its scheme names are found.
        for (int scheme = 1; scheme <= 3; ++scheme)
            Check(q.exec(QStringLiteral("INSERT INTO NM_PILGO (COD_EMPR, COD_CONT, NOM_CONT, MAN_CLAV) "
                                        "VALUES (%1, %2, 'ESQUEMA %2', '%3')")
                             .arg(kReadCompany)
                             .arg(scheme)
                             .arg(scheme == 2 ? u'N' : u'S')),
                  q);

        zserver::SetDefaultDatabaseSettings(settings);
        Application()->CreateForm(DtmNmVemdo);
        forma = zbench::CreateFormStandIn(kPassword);
    }
    ~World()
    {
        // Taken down from the users to the used: the window whose grid shows the account records,
        // the data module with those records, the form with the connection, and at last the plain
        // connection.
        if (gridForm)
            gridForm->Free();
        FreeAndNil(DtmNmVemdo);
        forma->Free();
        plain.close();
        // Qt wants no QSqlDatabase handle left when a connection is removed, so the member is
        // replaced by an empty one first.
        plain = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bench-plain"));
        zserver::SetDefaultDatabaseSettings(std::nullopt);
    }

    void Accounts(int company) { zbench::OpenCompanyAccounts(company); }
    void ClearPostCompany()
    {
        QSqlQuery q(plain);
        // Touches the post company alone, so the 10,000 accounts for reading stay, and the codes
        // 50000000 to 50001999 are free for the next round.
        Check(q.exec(QStringLiteral("DELETE FROM NM_VEMDO WHERE COD_EMPR = %1").arg(kPostCompany)), q);
    }

    // A window with a grid over the account records, as the main form shows them.
    TDBGrid* Grid()
    {
        // Built on the first call and kept, so later scroll runs reuse the window, and its
        // RowsRead count goes on from run to run.
        if (!gridForm) {
            gridForm = Create<TForm>(Application());
            gridForm->SetBounds(0, 0, 1024, 600);
            auto* source = Create<TDataSource>(gridForm);
            source->SetDataSet(DtmNmVemdo->QryNmVemdo);
            grid = Create<TDBGrid>(gridForm);
            grid->SetParent(gridForm);
            grid->SetBounds(0, 0, 1000, 580);
            for (const char* name : {"COD_CONT", "DtfNmbConta", "COD_CUEN", "NOM_CUEN", "MAN_CCOS", "MAN_TERC", "TIP_TERC",
                                     "NIT_TERC", "OBS_ACUM", "DtfNmbEmpresa"})
                grid->Columns()->AddColumn()->SetFieldName(QString::fromLatin1(name));
            grid->SetDataSource(source);
            gridForm->Show();
            QApplication::processEvents();
        }
        return grid;
    }

    // The rules and names of the account records bound as the description
    // binds them, or none at all.
    void BindRules(bool on)
    {
        SClientDataSet* q = DtmNmVemdo->QryNmVemdo;
        // The first call copies the handlers, so it must come while they are still in place. Later
        // calls put back these copies or empty handlers, whatever is bound at the moment.
        if (!saved) {
            saved = true;
            events = {q->AfterScroll, q->AfterInsert, q->AfterEdit, q->BeforePost, q->AfterCancel, q->OnNewRecord,
                      q->OnCalcFields};
            for (TField* f : q->Fields())
                fieldEvents.append({f->OnValidate, f->OnChange});
        }
        TDataSetNotifyEvent none;
        q->AfterScroll = on ? events[0] : none;
        q->AfterInsert = on ? events[1] : none;
        q->AfterEdit = on ? events[2] : none;
        q->BeforePost = on ? events[3] : none;
        q->AfterCancel = on ? events[4] : none;
        q->OnNewRecord = on ? events[5] : none;
        q->OnCalcFields = on ? events[6] : none;
        // Field handlers are kept by position, so the dataset must still have the same fields in
        // the same order as at the first call.
        for (int i = 0; i < q->FieldCount(); ++i) {
            q->Fields()[i]->OnValidate = on ? fieldEvents[i].first : TFieldNotifyEvent();
            q->Fields()[i]->OnChange = on ? fieldEvents[i].second : TFieldNotifyEvent();
        }
    }

    QTemporaryDir dir;
    zserver::DatabaseSettings settings;
    TForm* gridForm = nullptr;
    TDBGrid* grid = nullptr;
    bool saved = false;
    QList<TDataSetNotifyEvent> events;
    QList<QPair<TFieldNotifyEvent, TFieldNotifyEvent>> fieldEvents;
    QSqlDatabase plain;
    TDataModule* forma = nullptr;
};

// Made by the first benchmark that runs; freed by main while the
// application object still lives.
World* gWorld = nullptr;

World& TheWorld()
{
    // Callers come here before their timed loop, so making the 10,000 accounts is not measured,
    // and a run that picks no benchmark makes no database at all.
    if (!gWorld)
        gWorld = new World;
    return *gWorld;
}

void BM_ReadAccounts_DataModule(benchmark::State& state)
{
    World& w = TheWorld();
    for (auto _ : state) {
        w.Accounts(kReadCompany);
        SClientDataSet* q = DtmNmVemdo->QryNmVemdo;
        int rows = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            for (TField* f : q->Fields())
                benchmark::DoNotOptimize(f->Value());
            ++rows;
        }
        // A short or empty result would look like a fast one, so the run is reported as an error.
        if (rows != kAccounts)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kAccounts);
}

void BM_ReadAccounts_PlainQtSql(benchmark::State& state)
{
    World& w = TheWorld();
    for (auto _ : state) {
        QSqlQuery q(w.plain);
        q.setForwardOnly(true);
        Check(q.exec(QStringLiteral("SELECT * FROM NM_VEMDO WHERE COD_EMPR = %1").arg(kReadCompany)), q);
        const int columns = q.record().count();
        int rows = 0;
        while (q.next()) {
            for (int i = 0; i < columns; ++i)
                benchmark::DoNotOptimize(q.value(i));
            ++rows;
        }
        if (rows != kAccounts)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kAccounts);
}

void BM_Posts_DataModule(benchmark::State& state)
{
    World& w = TheWorld();
    for (auto _ : state) {
        // Emptying and reopening stay outside the time. The delete goes first, so that the dataset
        // opens with no records and the posts of each round start alike.
        state.PauseTiming();
        w.ClearPostCompany();
        w.Accounts(kPostCompany);
        state.ResumeTiming();
        SClientDataSet* q = DtmNmVemdo->QryNmVemdo;
        for (int n = 0; n < kPosts; ++n) {
            q->Append();
            const QVariantMap values = Account(kPostCompany, n);
            // A QVariantMap runs by key, so the fields are set alphabetically from ACT_ESTA to
            // TIP_TERC and not in the order of kColumns. The columns without a value are not set
            // here.
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                q->FieldByName(it.key())->SetValue(it.value());
            q->Post();
        }
    }
    state.SetItemsProcessed(state.iterations() * kPosts);
}

void BM_Posts_PlainQtSql(benchmark::State& state)
{
    World& w = TheWorld();
    for (auto _ : state) {
        state.PauseTiming();
        w.ClearPostCompany();
        QSqlQuery q(w.plain);
        Check(q.prepare(InsertText()), q);
        state.ResumeTiming();
        // No transaction is begun, so SQLite commits after each exec, as each Post is a
        // transaction of its own. Preparing the statement fell in the paused part.
        for (int n = 0; n < kPosts; ++n) {
            BindAccount(q, Account(kPostCompany, n));
            Check(q.exec(), q);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPosts);
}

// Opens the company's accounts and moves through every one of them in the
// grid; with range(0) 1 the grid draws its page at each step.
void ScrollAccounts(benchmark::State& state, bool rules)
{
    const bool draw = state.range(0) != 0;
    World& w = TheWorld();
    TDBGrid* grid = w.Grid();
    w.BindRules(rules);
    Application()->SetTag(kReadCompany);
    // RowsRead keeps counting over the life of the grid, so the start value is taken off at the
    // end.
    const int rowsBefore = grid->Model()->RowsRead();
    for (auto _ : state) {
        w.Accounts(kReadCompany);
        SClientDataSet* q = DtmNmVemdo->QryNmVemdo;
        int rows = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            if (draw) {
                // grab paints the page into the pixmap before it returns, so the cost of drawing
                // falls on this very step and is not merged with later repaints.
                QPixmap page = grid->View()->viewport()->grab();
                benchmark::DoNotOptimize(page);
            }
            ++rows;
        }
        if (rows != kAccounts)
            state.SkipWithError("wrong row count");
    }
    // The data module is shared with the other benchmarks, so the handlers are bound again
    // whatever this run had.
    w.BindRules(true);
    state.SetItemsProcessed(state.iterations() * kAccounts);
    // With two iterations, 40,000 rows read by the grid over 20,000 steps give 2. Rows the grid
    // reads while the accounts are opened count too.
    state.counters["grid_rows_read_per_step"] =
        benchmark::Counter(double(grid->Model()->RowsRead() - rowsBefore) / double(state.iterations() * kAccounts));
}

void BM_ScrollAccounts_WithRules(benchmark::State& state) { ScrollAccounts(state, true); }
void BM_ScrollAccounts_WithoutRules(benchmark::State& state) { ScrollAccounts(state, false); }

BENCHMARK(BM_ReadAccounts_DataModule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAccounts_PlainQtSql)->Unit(benchmark::kMillisecond);
// A fixed count spares the library's trial runs, each of which would clear and refill the company.
// Five rounds make 10,000 posts.
BENCHMARK(BM_Posts_DataModule)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Posts_PlainQtSql)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ScrollAccounts_WithRules)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ScrollAccounts_WithoutRules)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return zbench::GuiBenchmarkMain(argc, argv, [] {
        benchmark::RunSpecifiedBenchmarks();
        // If a filter let no benchmark run, gWorld is null and the delete does nothing; with an
        // unknown argument this callback is not called at all.
        delete gWorld;
    });
}
