// Opening a company of ZNM_OPEN_ACCOUNTS accounts and painting the grid's
// first page, as a user waits for it: the data module's account query with
// the platform's DB grid over it, against what one would write with plain
// Qt (QSqlTableModel + QTableView). Each side runs in a process of its own
// (this program started again with --child), already connected and showing
// another company, so the figures are the open and the paint alone; the
// memory is the child's peak resident size when the page is painted.
// Paired runs, alternating order.
#include "BenchSupport.h"

#include "Application.h"
#include "DBGrids.h"
#include "DataSource.h"
#include "Forms.h"
#include "SClientDataSet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QProcess>
#include <QSqlTableModel>
#include <QTableView>

#include <cstdio>

namespace {

using namespace zbench;

constexpr int kCompany = 9;
constexpr int kWarmCompany = 1; // the demo company, shown before

zserver::DatabaseSettings SettingsFrom(const QString& sqlite, const QString& pg)
{
    zserver::DatabaseSettings s;
    if (!pg.isEmpty()) {
        s.dialect = zserver::Dialect::PostgreSQL;
        s.connection = pg;
    } else {
        s.sqliteFile = sqlite;
    }
    return s;
}

// Time and the process's peak memory once the first page is painted: what
// the checks read afterwards is not part of it.
struct Shown {
    double ms = -1;
    double MiB = 0;
};

Shown ProjectChild(const zserver::DatabaseSettings& settings)
{
    DataModuleWorld world(settings);
    TForm* form = Create<TForm>(Application());
    form->SetBounds(0, 0, 1024, 700);
    auto* source = Create<TDataSource>(form);
    source->SetDataSet(world.Accounts());
    auto* grid = Create<TDBGrid>(form);
    grid->SetParent(form);
    grid->SetBounds(0, 0, 1000, 680);
    grid->SetDataSource(source);
    world.OpenAccounts(kWarmCompany);
    form->Show();
    QApplication::processEvents();
    grid->View()->viewport()->grab();

    QElapsedTimer timer;
    timer.start();
    world.OpenAccounts(kCompany);
    const double opened = timer.nsecsElapsed() / 1e6;
    QPixmap page = grid->View()->viewport()->grab();
    const double ms = timer.nsecsElapsed() / 1e6;
    const double MiB = PeakMiB();
    std::fprintf(stderr, "open %.1f ms, first page %.1f ms\n", opened, ms - opened);
    // The whole company is there (reading the rest of it).
    if (world.Accounts()->RecordCount() != ZNM_OPEN_ACCOUNTS || page.isNull())
        return {};
    form->Free();
    return {ms, MiB};
}

Shown PlainChild(const zserver::DatabaseSettings& settings)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(
        settings.dialect == zserver::Dialect::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"));
    if (settings.dialect == zserver::Dialect::SQLite)
        db.setDatabaseName(settings.sqliteFile);
    else
        db.setConnectOptions(settings.connection);
    if (!db.open())
        return {};
    // PostgreSQL folds the unquoted names of the schema to lower case.
    const QString table = settings.dialect == zserver::Dialect::SQLite ? QStringLiteral("NM_VEMDO")
                                                                      : QStringLiteral("nm_vemdo");
    QTableView view;
    view.resize(1000, 680);
    auto* warm = new QSqlTableModel(&view, db);
    warm->setTable(table);
    warm->setFilter(QStringLiteral("COD_EMPR = %1").arg(kWarmCompany));
    warm->select();
    view.setModel(warm);
    view.show();
    QApplication::processEvents();
    view.viewport()->grab();

    QElapsedTimer timer;
    timer.start();
    auto* model = new QSqlTableModel(&view, db);
    model->setTable(table);
    model->setFilter(QStringLiteral("COD_EMPR = %1").arg(kCompany));
    model->select();
    view.setModel(model);
    QPixmap page = view.viewport()->grab();
    const double ms = timer.nsecsElapsed() / 1e6;
    const double MiB = PeakMiB();
    while (model->canFetchMore())
        model->fetchMore();
    if (page.isNull() || model->rowCount() != ZNM_OPEN_ACCOUNTS)
        return {};
    return {ms, MiB};
}

Figures RunChild(const QString& side, const BenchDatabase& db)
{
    QProcess child;
    QStringList args = {QStringLiteral("--child=") + side};
    if (db.Kind() == Db::SQLite)
        args << QStringLiteral("--sqlite=") + db.Settings().sqliteFile;
    else
        args << QStringLiteral("--pg=") + db.Settings().connection;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForFinished(120000))
        return {};
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 3 || words[0] != "RESULT")
        return {};
    return {words[1].toDouble(), words[2].toDouble()};
}

void BM_OpenFirstPage(benchmark::State& state, Db kind)
{
    if (!RequireDatabase(state, kind))
        return;
    BenchDatabase db(kind);
    db.AddAccounts(kCompany, ZNM_OPEN_ACCOUNTS);
    RunPaired(
        state, [&] { return RunChild(QStringLiteral("project"), db); },
        [&] { return RunChild(QStringLiteral("plain"), db); }, "a child process failed");
}

void BM_OpenFirstPage_SQLite(benchmark::State& state) { BM_OpenFirstPage(state, Db::SQLite); }
void BM_OpenFirstPage_PostgreSQL(benchmark::State& state) { BM_OpenFirstPage(state, Db::PostgreSQL); }

BENCHMARK(BM_OpenFirstPage_SQLite)->Unit(benchmark::kMillisecond)->Iterations(ZNM_OPEN_ACCOUNTS > 50000 ? 5 : 9);
BENCHMARK(BM_OpenFirstPage_PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(ZNM_OPEN_ACCOUNTS > 50000 ? 5 : 9);

int Child(const QString& side, const QString& sqlite, const QString& pg)
{
    const zserver::DatabaseSettings settings = SettingsFrom(sqlite, pg);
    const Shown shown = side == QLatin1String("project") ? ProjectChild(settings) : PlainChild(settings);
    std::printf("RESULT %.3f %.1f\n", shown.ms, shown.MiB);
    return shown.ms > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QString side, sqlite, pg;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QLatin1String("--child=")))
            side = a.mid(8);
        else if (a.startsWith(QLatin1String("--sqlite=")))
            sqlite = a.mid(9);
        else if (a.startsWith(QLatin1String("--pg=")))
            pg = a.mid(5);
    }
    if (!side.isEmpty()) {
        QApplication app(argc, argv);
        return Child(side, sqlite, pg);
    }
    QCoreApplication app(argc, argv);
    return zbench::RunBenchmarks(argc, argv);
}
