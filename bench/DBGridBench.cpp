// Drawing a page of the DB grid over a 10,000-record dataset: the grid reads
// only the rows on screen, so a page costs the same wherever it is.
#include "Application.h"
#include "DBGrids.h"
#include "DataSet.h"
#include "DataSource.h"
#include "FieldTypes.h"
#include "Forms.h"

#include <QApplication>
#include <QPixmap>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

// A dataset held in memory, with no server behind it, so the figures are those of the grid and the
// dataset layer alone.
class TRowsDataSet : public TDataSet {
public:
    explicit TRowsDataSet(TComponent* owner, int rows) : TDataSet(owner), FCount(rows) {}

protected:
    // The values go by position and must follow the order in which GridSetup makes its stored
    // fields: COD, FLAG, NAME. CALC has no value here.
    void InternalOpen() override
    {
        TDataSet::InternalOpen();
        for (int i = 0; i < FCount; ++i)
            Rows().append({QString::number(i), QStringLiteral("S"), QStringLiteral("Cuenta número %1").arg(i)});
    }

private:
    int FCount;
};

// Everything made here is owned by the form, directly or through it, so freeing the form is the
// whole cleanup.
struct GridSetup {
    TForm* form;
    TRowsDataSet* ds;
    TDBGrid* grid;

    explicit GridSetup(int rows)
    {
        form = Create<TForm>(Application());
        form->SetBounds(0, 0, 640, 480);
        ds = new TRowsDataSet(form, rows);
        for (const auto& [name, size] : {std::pair{"COD", 10}, {"FLAG", 1}, {"NAME", 40}}) {
            auto* field = new TStringField(form);
            field->SetFieldName(QString::fromLatin1(name));
            field->SetSize(size);
            field->SetDataSet(ds);
        }
        auto* calc = new TStringField(form);
        calc->SetFieldName(QStringLiteral("CALC"));
        calc->SetSize(40);
        calc->SetFieldKind(fkCalculated);
        calc->SetDataSet(ds);
        // CALC is the upper-cased NAME, worked out by this handler, so drawing a row also bears
        // the cost of a calculated field.
        ds->OnCalcFields = [calc](TDataSet* d) { calc->SetAsString(d->FieldByName(QStringLiteral("NAME"))->AsString().toUpper()); };
        auto* source = Create<TDataSource>(form);
        source->SetDataSet(ds);
        // Opened after the fields and the handler are in place, since both describe the rows it
        // loads.
        ds->Open();
        grid = Create<TDBGrid>(form);
        grid->SetParent(form);
        grid->SetBounds(0, 0, 620, 460);
        for (const char* name : {"COD", "FLAG", "NAME", "CALC"})
            grid->Columns()->AddColumn()->SetFieldName(QString::fromLatin1(name));
        grid->SetDataSource(source);
        form->Show();
        // Lets the window be laid out and shown here, before the timed loop starts.
        QApplication::processEvents();
    }
    ~GridSetup() { form->Free(); }
};

void BM_GridPageDraw(benchmark::State& state)
{
    GridSetup setup(int(state.range(0)));
    // The step keeps the number between 1 and the record count: with 1000 records it goes 1, 999,
    // 997; with 10000 it goes 1, 999, 1997.
    int recNo = 1;
    for (auto _ : state) {
        // Another page each time: the rows shown are read anew.
        recNo = (recNo + 997) % setup.ds->RecordCount() + 1;
        setup.ds->SetRecNo(recNo);
        QPixmap page = setup.grid->View()->viewport()->grab();
        benchmark::DoNotOptimize(page);
    }
    // The average number of rows the grid's model read per drawing; it should stay level between
    // the two dataset sizes.
    state.counters["rows_read_per_page"] =
        benchmark::Counter(double(setup.grid->Model()->RowsRead()) / double(state.iterations()));
}

} // namespace

BENCHMARK(BM_GridPageDraw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed. A value
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
