// The scripted-template engine: a template read from a description over an
// in-memory dataset, prepared into pages; its script, value event, growth,
// fr3 files, export components and designer.
#include "DataModule.h"
#include "DataTestSupport.h"
#include "Descriptions.h"
#include "FileDialogs.h"
#include "FrxDesigner.h"
#include "FrxExports.h"
#include "ReportInk.h"
#include "ReportPreviewForm.h"
#include "TestSupport.h"

#include <QFile>
#include <QGraphicsView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QDoubleSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace ztest;

namespace {

// The template most of the tests start from. Filas, named in the expressions and the script, gets
// its records only in SetUp. Of the variables, ' Grupo' with its leading blank opens a category,
// gStDelEvento has no value and is left to the event, and gStConValor is an expression that gives
// 3. Both Detalle1 and Resumen1 ask for a new page, which fixes the page counts, and the sizes and
// positions of the memos in Cabecera1 are used in the growth and shrinking tests.
const char* kTemplate = R"dfm(object Modulo: TDataModule
  object Filas: TfrxDBDataset
    UserName = 'Filas'
    CloseDataSource = False
  end
  object Informe: TfrxReport
    ScriptText.Strings = (
      'var gStNombre = "";'
      'function Detalle1OnBeforePrint(Sender) {'
      '  gStNombre = Filas.Value("NAME") === null ? "(sin nombre)" : Filas.Text("NAME").toLowerCase() + "/" + Sender.Name;'
      '}')
    DataSets = <
      item
        DataSet = Filas
        DataSetName = 'Filas'
      end>
    Variables = <
      item
        Name = ' Grupo'
      end
      item
        Name = 'gStDelEvento'
      end
      item
        Name = 'gStConValor'
        Value = '1 + 2'
      end>
    object Hoja1: TfrxReportPage
      PaperSize = 9
      object Cabecera1: TfrxPageHeader
        Height = 20
        Stretched = True
        object MemTitulo: TfrxMemoView
          Left = 0
          Top = 0
          Width = 30
          Height = 5
          StretchMode = smActualHeight
          Memo.Strings = (
            '[gStDelEvento]')
        end
        object MemDebajo: TfrxMemoView
          Left = 0
          Top = 6
          Width = 30
          Height = 5
          Memo.Strings = (
            'debajo')
        end
        object MemPagina: TfrxMemoView
          Left = 100
          Top = 6
          Width = 30
          Height = 5
          Memo.Strings = (
            'Página [PAGE#]')
        end
      end
      object Detalle1: TfrxMasterData
        Height = 30
        DataSetName = 'Filas'
        StartNewPage = True
        OnBeforePrint = 'Detalle1OnBeforePrint'
        object Marco: TfrxShapeView
          Left = 0
          Top = 0
          Width = 60
          Height = 25
        end
        object MemNombre: TfrxMemoView
          Left = 0
          Top = 0
          Width = 50
          Height = 5
          Frame.Typ = [ftLeft, ftTop]
          Memo.Strings = (
            '[gStNombre] [Filas."AMOUNT"] [gStConValor] [LINE#]')
        end
      end
      object Resumen1: TfrxReportSummary
        Height = 10
        StartNewPage = True
        object MemCuenta: TfrxMemoView
          Width = 50
          Height = 5
          Memo.Strings = (
            'Total: [COUNT(Detalle1)]')
        end
      end
      object Pie1: TfrxPageFooter
        Height = 5
        object MemPie: TfrxMemoView
          Width = 50
          Height = 5
          Memo.Strings = (
            'Pie [PAGE#]')
        end
      end
    end
  end
end
)dfm";

// Builds the module anew for each test, so a test may change the template, the script or the data
// without putting them back.
class Frx : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The module has no owner and is freed in TearDown. What is created with it as owner, the
        // dataset and later a second report, needs no Free of its own.
        modulo = new TDataModule(nullptr);
        ReadDescription(modulo, QString::fromUtf8(kTemplate), QStringLiteral("Frx.dfm"));
        filas = new TMemDataSet(modulo);
        // Not called Filas, since the description has already given that name to the component
        // that links the report to this dataset.
        filas->SetName(QStringLiteral("Datos"));
        AddField<TStringField>(filas, QStringLiteral("NAME"), 20);
        AddField<TFloatField>(filas, QStringLiteral("AMOUNT"));
        // Three kinds of record: a plain one, a number large enough to show grouping or an
        // exponent, and one with both fields null.
        filas->Data = {{QStringLiteral("UNO"), 1.5}, {QStringLiteral("DOS"), 1000000.0}, {QVariant(), QVariant()}};
        qobject_cast<TfrxDBDataset*>(modulo->FindComponent(QStringLiteral("Filas")))->SetDataSet(filas);
        informe = qobject_cast<TfrxReport*>(modulo->FindComponent(QStringLiteral("Informe")));
        ASSERT_TRUE(informe);
        // Notes every name it is asked for and answers just one. For the others value is left as
        // it came, so the report must look further, in the script, the dataset or the variables.
        informe->OnGetValue = [this](const QString& name, QVariant& value) {
            pedidos << name;
            if (name == QLatin1String("gStDelEvento"))
                value = delEvento;
        };
    }
    void TearDown() override { modulo->Free(); }

    static QStringList Textos(const TReportPage& p) { return ReportPageTexts(p); }

    TDataModule* modulo = nullptr;
    TMemDataSet* filas = nullptr;
    TfrxReport* informe = nullptr;
    QStringList pedidos;
    // Read through this at the moment of the question, so a test can change the title between two
    // runs.
    QString delEvento = QStringLiteral("Título");
};

} // namespace

// One full run checked from end to end: page count, bands repeated on each page, resolved
// expressions, positions, the order of questions to the event and the state of the dataset.
TEST_F(Frx, EveryRecordPrintsOnItsOwnPageUnderHeaderAndFooterAndASummaryFollows)
{
    informe->PrepareReport();
    const TPreparedReport& r = informe->PreparedPages();
    // Three records, each on a new page, and one page more for the summary.
    ASSERT_EQ(r.Pages.size(), 4);
    EXPECT_EQ(r.Pages[0].SizeMm, QSizeF(210, 297));
    for (int i = 0; i < 4; ++i) {
        const QStringList t = Textos(r.Pages[i]);
        EXPECT_TRUE(t.contains(QStringLiteral("Título"))) << i;
        EXPECT_TRUE(t.contains(QString::fromUtf8("Página %1").arg(i + 1))) << i;
        EXPECT_TRUE(t.contains(QStringLiteral("Pie %1").arg(i + 1))) << i;
    }
    // The script read each record; a number prints without grouping; a
    // variable with a value is an expression; LINE# counts the records.
    EXPECT_TRUE(Textos(r.Pages[0]).contains(QStringLiteral("uno/Detalle1 1.5 3 1")));
    EXPECT_TRUE(Textos(r.Pages[1]).contains(QStringLiteral("dos/Detalle1 1000000 3 2")));
    // Two blanks before the 3: the null amount prints as nothing between its two separators. The
    // name comes from the script's own branch for null.
    EXPECT_TRUE(Textos(r.Pages[2]).contains(QStringLiteral("(sin nombre)  3 3")));
    // The count covers the records of the named band. filter() also shows that the text stands
    // there only once.
    EXPECT_EQ(Textos(r.Pages[3]).filter(QStringLiteral("Total")), QStringList{QStringLiteral("Total: 3")});
    // Header items stand where the margins put them; the footer at the bottom.
    const TReportItem& pie = r.Pages[0].Items.last();
    EXPECT_EQ(pie.Name, QStringLiteral("MemPie"));
    EXPECT_EQ(pie.Place, TItemPlace::PageFooter);
    // The sheet's 297 mm less the 10 mm bottom margin and the band's own 5 mm: the footer starts
    // at 282 mm.
    EXPECT_NEAR(pie.Rect.top(), 297 - 10 - 5, 1e-9);
    EXPECT_EQ(r.Pages[0].Items.first().Place, TItemPlace::PageHeader);
    // Left is 0 in the template, so the 10 mm seen here are the margin alone.
    EXPECT_NEAR(r.Pages[0].Items.first().Rect.left(), 10, 1e-9);
    // The value event is asked first, for every name, exactly as written.
    EXPECT_TRUE(pedidos.contains(QStringLiteral("gStNombre")));
    // The quotes belong to the name: the event gets the expression as it stands between the
    // brackets.
    EXPECT_TRUE(pedidos.contains(QStringLiteral("Filas.\"AMOUNT\"")));
    // The dataset stays open (CloseDataSource is off).
    EXPECT_TRUE(filas->Active());
}

// No record prints, yet the summary does. Its StartNewPage must not leave a blank page in front of
// it when nothing has been printed before.
TEST_F(Frx, AnEmptyDatasetPrintsOnePageWithTheSummary)
{
    filas->Data.clear();
    informe->PrepareReport();
    ASSERT_EQ(informe->PreparedPages().Pages.size(), 1);
    EXPECT_TRUE(Textos(informe->PreparedPages().Pages[0]).contains(QStringLiteral("Total: 0")));
}

TEST_F(Frx, AStretchedMemoGrowsItsBandAndPushesDownWhatStandsBelowIt)
{
    informe->PrepareReport();
    // A copy, because the next PrepareReport fills the same pages again. The long version below
    // can be a reference, as nothing is prepared after it.
    const TReportPage corto = informe->PreparedPages().Pages[0];
    delEvento = QStringLiteral("Un título muy largo que no cabe en una línea de treinta milímetros de ancho");
    informe->PrepareReport();
    const TReportPage& largo = informe->PreparedPages().Pages[0];
    // Returns the item by value, or an empty one if the name is not on the page; its zero
    // rectangle then makes the comparisons below fail.
    auto item = [](const TReportPage& p, const char* name) {
        for (const TReportItem& i : p.Items)
            if (i.Name == QLatin1String(name))
                return i;
        return TReportItem{};
    };
    // Both runs use the same template and data, so the difference in height is due to the longer
    // title alone.
    const double crece = item(largo, "MemTitulo").Rect.height() - item(corto, "MemTitulo").Rect.height();
    EXPECT_GT(crece, 4);
    // MemDebajo starts at 6 mm, under the title's 0 to 5, and moves by the full growth. MemPagina
    // starts at the same height but 100 mm from the left, clear of the title's 30 mm width.
    EXPECT_NEAR(item(largo, "MemDebajo").Rect.top(), item(corto, "MemDebajo").Rect.top() + crece, 1e-6);
    // What stands beside it stays; the band below starts lower.
    EXPECT_NEAR(item(largo, "MemPagina").Rect.top(), item(corto, "MemPagina").Rect.top(), 1e-9);
    EXPECT_GT(item(largo, "MemNombre").Rect.top(), item(corto, "MemNombre").Rect.top());
}

// A memo that shrinks to fit keeps its box: a long text prints in a smaller
// letter inside it, a short one in its own, and one that cannot fit stops
// at the least size rather than vanish.
TEST_F(Frx, AShrinkingMemoKeepsItsBoxAndPrintsItsTextInsideIt)
{
    auto* titulo = qobject_cast<TfrxMemoView*>(modulo->FindComponent(QStringLiteral("MemTitulo")));
    ASSERT_TRUE(titulo);
    // Stretching is switched off first; a memo that could grow would have no need of a smaller
    // letter.
    titulo->FStretchMode = TfrxMemoView::smDontStretch;
    titulo->FShrinkToFit = true;
    // Each case gives a text, whether it may wrap, and the limits, both included, of the size it
    // may print in. 10 to 10 demands the memo's own size, 5 to 5 the least one; the ranges between
    // leave room for fonts that differ from system to system.
    const struct {
        const char* texto;
        bool wordWrap;
        double menor, mayor; // the size it prints in
    } casos[] = {{"Título", true, 10, 10},
                 {"Un título que pide dos líneas", true, 5.5, 9.5},
                 {"CODIGO0123456789ABCDEF", false, 5, 9.5},
                 {"Tan largo que en ninguna letra cabe en treinta milímetros por cinco de alto, ni en dos líneas", true,
                  5, 5}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        delEvento = QString::fromUtf8(c.texto);
        titulo->FWordWrap = c.wordWrap;
        informe->PrepareReport();
        TReportItem item;
        for (const TReportItem& i : informe->PreparedPages().Pages[0].Items)
            if (i.Name == QLatin1String("MemTitulo"))
                item = i;
        // The text must be kept whole. Fitting it by cutting words off would satisfy the size
        // checks alone.
        EXPECT_EQ(item.Text, delEvento);
        EXPECT_EQ(item.Rect.size(), QSizeF(30, 5));
        EXPECT_GE(item.Font.SizePt, c.menor);
        EXPECT_LE(item.Font.SizePt, c.mayor);
        // The drawn ink is measured only where the lower limit is above 5, in the first two cases.
        // At the least size a text may still be too large for its box, so nothing is asked of its
        // edges there.
        if (c.menor > 5) {
            const QRectF tinta = InkMm(item);
            // A tenth of a millimetre is allowed for the rounding of the measured ink.
            EXPECT_LE(tinta.right(), item.Rect.right() + 0.1);
            EXPECT_LE(tinta.bottom(), item.Rect.bottom() + 0.1);
        }
    }
}

TEST_F(Frx, ScriptAndExpressionErrorsAreReportedAndNothingHalfPreparedStays)
{
    // A good run first, so that there are prepared pages which the failing runs have to clear
    // away.
    informe->PrepareReport();
    struct Caso {
        QStringList script;
        QString mensaje;
    };
    // Each script fails at another stage: it does not parse, it lacks the function the band names,
    // it uses an unknown name, it throws, or it asks for a field that is not there. The second
    // string is the part of the message that tells them apart.
    const QList<Caso> casos = {
        {{QStringLiteral("function Detalle1OnBeforePrint(Sender) {")}, QStringLiteral("Error en el guion del reporte")},
        {{QStringLiteral("var x = 1;")}, QStringLiteral("no tiene la función Detalle1OnBeforePrint")},
        {{QStringLiteral("function Detalle1OnBeforePrint(Sender) { gStNombre = noExiste; }")}, QStringLiteral("noExiste")},
        {{QStringLiteral("function Detalle1OnBeforePrint(Sender) { throw new Error(\"mal\"); }")}, QStringLiteral("mal")},
        // A field the dataset lacks is an error of the script, not a crash.
        {{QStringLiteral("function Detalle1OnBeforePrint(Sender) { gStNombre = Filas.Text(\"NO_HAY\"); }")},
         QStringLiteral("NO_HAY")},
    };
    for (const Caso& caso : casos) {
        informe->FScriptText = caso.script;
        // Closed before each run, so the check that it is open afterwards proves that this run
        // opened it.
        filas->Close();
        try {
            informe->PrepareReport();
            ADD_FAILURE() << "no error for " << caso.script.join(u' ').toStdString();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(caso.mensaje)) << e.Message().toStdString();
        }
        // Nothing may remain, neither pages from the good run nor those begun before the error.
        EXPECT_TRUE(informe->PreparedPages().Pages.isEmpty());
        // The dataset was opened for the run and, without CloseDataSource, stays open.
        EXPECT_TRUE(filas->Active());
    }
    // An expression nobody knows names its memo.
    informe->FScriptText = {QStringLiteral("function Detalle1OnBeforePrint(Sender) {}")};
    try {
        informe->PrepareReport();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("MemNombre: "))) << e.Message().toStdString();
    }
    // With CloseDataSource the source is closed after a failed run too.
    qobject_cast<TfrxDBDataset*>(modulo->FindComponent(QStringLiteral("Filas")))->FCloseDataSource = true;
    EXPECT_THROW(informe->PrepareReport(), Exception);
    EXPECT_FALSE(filas->Active());
}

TEST_F(Frx, AScriptThatNeverEndsIsStoppedWithAMessage)
{
    // The limit is set by a free function and not on the report, so it outlasts this test; it is
    // lowered here to keep the wait short.
    SetFrxScriptTimeLimit(300);
    // The script is sound and declares all it needs, so the endless loop is the only thing that
    // can stop the run.
    informe->FScriptText = {QStringLiteral("var gStNombre = \"\"; function Detalle1OnBeforePrint(Sender) { while (true) {} }")};
    try {
        informe->PrepareReport();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("se detuvo"))) << e.Message().toStdString();
    }
    // Put back for the tests that follow. ADD_FAILURE does not leave the function, so this line is
    // also reached when the run ends without an error.
    SetFrxScriptTimeLimit(10000);
    EXPECT_TRUE(informe->PreparedPages().Pages.isEmpty());
}

TEST_F(Frx, VariablesStandInTheirCategories)
{
    TfrxVariables* v = informe->Variables();
    // The leading blank only marks the entry as a category and is not part of its name.
    EXPECT_EQ(v->CategoryOf(QStringLiteral("gStDelEvento")), QStringLiteral("Grupo"));
    // A category is a heading, so looking it up as a variable finds nothing, even when spelled
    // with its blank.
    EXPECT_EQ(v->Find(QStringLiteral(" Grupo")), nullptr);
    // Names are told apart by case, as they are in the script.
    EXPECT_EQ(v->Find(QStringLiteral("gstdelevento")), nullptr);
}

// Saves the template, loads it into a second report and compares the prepared pages, then feeds
// that same report files it must refuse.
TEST_F(Frx, ATemplateSavedAsFr3OpensAgainAndPrintsTheSame)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plantilla.fr3"));
    informe->PrepareReport();
    const TPreparedReport antes = informe->PreparedPages();
    informe->SaveToFile(file);

    // Starts without bands or script. The dataset link and the event are set here by hand, so that
    // the loaded expressions find the same answers as in the first report.
    auto* otro = new TfrxReport(modulo);
    otro->SetName(QStringLiteral("Otro"));
    otro->DataSets()->Add();
    otro->DataSets()->Item(0)->SetDataSet(qobject_cast<TfrxDataSet*>(modulo->FindComponent(QStringLiteral("Filas"))));
    otro->OnGetValue = informe->OnGetValue;
    otro->LoadFromFile(file);
    otro->PrepareReport();
    // The pages are compared item by item through their own equality, so a property lost on the
    // way shows as soon as it alters the print.
    EXPECT_EQ(otro->PreparedPages().Pages, antes.Pages);
    EXPECT_EQ(otro->Variables()->CategoryOf(QStringLiteral("gStConValor")), QStringLiteral("Grupo"));

    // A file that is no template, or names a class that is not of a template,
    // leaves the template as it was.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    f.close();
    // Four ways to be wrong: no JSON at all, a class that does not belong in a template, another
    // version and an unknown property. replace() edits in place, so each works on its own copy of
    // the good text.
    const QList<QString> malos = {QStringLiteral("{no es json"), QString(texto).replace(QStringLiteral("TfrxShapeView"), QStringLiteral("TDataModule")),
                                  QString(texto).replace(QStringLiteral("\"Version\": 1"), QStringLiteral("\"Version\": 7")),
                                  QString(texto).replace(QStringLiteral("\"StartNewPage\""), QStringLiteral("\"NoExiste\""))};
    for (const QString& malo : malos) {
        const QString nombre = dir.filePath(QStringLiteral("malo.fr3"));
        QFile m(nombre);
        // All the cases share one file name; Truncate keeps the tail of a longer one from staying
        // behind a shorter one.
        ASSERT_TRUE(m.open(QIODevice::WriteOnly | QIODevice::Truncate));
        m.write(malo.toUtf8());
        m.close();
        EXPECT_THROW(otro->LoadFromFile(nombre), Exception);
        // Preparing again after each refusal shows that loading changes nothing until the whole
        // file has been accepted.
        otro->PrepareReport();
        EXPECT_EQ(otro->PreparedPages().Pages, antes.Pages);
    }
    EXPECT_THROW(otro->SaveToFile(dir.filePath(QStringLiteral("no/hay/carpeta.fr3"))), Exception);
}

TEST_F(Frx, ExportComponentsAreOfferedWhileTheyExist)
{
    // Only the difference is compared, as other filters may be registered already.
    const qsizetype antes = RegisteredExportFilters().size();
    auto* pdf = new TfrxPDFExport(modulo);
    auto* rtf = new TfrxRTFExport(modulo);
    EXPECT_EQ(RegisteredExportFilters().size(), antes + 2);
    EXPECT_FALSE(pdf->FAuthor.contains(QStringLiteral("FastReport")));
    EXPECT_EQ(rtf->FilterExtension(), QStringLiteral("rtf"));
    // Freeing a component takes it off the list, so the list holds no pointer to a filter that is
    // gone.
    pdf->Free();
    rtf->Free();
    EXPECT_EQ(RegisteredExportFilters().size(), antes);
}

// Drives the designer as a user would. The handlers are queued first, then DesignReport opens the
// window and runs them; the checks at the end look at the report after it has closed.
TEST_F(Frx, TheDesignerMovesSizesAndEditsAndItsPreviewShowsTheChange)
{
    // Must exist before DesignReport is called: the last line shows that without a designer the
    // call throws.
    auto* disenador = new TfrxDesigner(modulo);
    QTemporaryDir dir;
    ModalDriver ventanas;
    QStringList vistaPrevia;
    ventanas.Then([&](TForm* form) {
        auto* d = qobject_cast<TfrxDesignerForm*>(form);
        ASSERT_TRUE(d);
        TfrxComponent* nombre = informe->FindObject(QStringLiteral("MemNombre"));
        // The click selects the memo. The boxes and editors used below act on the selected object,
        // so this has to come first.
        QTest::mouseClick(d->View->viewport(), Qt::LeftButton, {}, d->ViewPoint(nombre));
        ASSERT_EQ(d->Selected(), nombre);
        // Dragged 10 mm to the right (30 pixels at the view's scale).
        const QPoint desde = d->ViewPoint(nombre);
        QTest::mousePress(d->View->viewport(), Qt::LeftButton, {}, desde);
        // Built by hand so that it says what a drag says: no button caused the move, and the left
        // one is held down meanwhile.
        QMouseEvent move(QEvent::MouseMove, desde + QPoint(30, 0), d->View->viewport()->mapToGlobal(desde + QPoint(30, 0)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(d->View->viewport(), &move);
        QTest::mouseRelease(d->View->viewport(), Qt::LeftButton, {}, desde + QPoint(30, 0));
        // 30 pixels at 3 to the millimetre are 10 mm; the tolerance is a little over half a pixel.
        EXPECT_NEAR(nombre->FLeft, 10, 0.2);
        d->WidthBox->setValue(80);
        // The width goes to the memo, the height to the band that holds it, as the checks on memo
        // and its parent show at the end.
        d->BandHeightBox->setValue(40);
        // With everything selected, the typed text replaces the old one and is not added to it.
        d->TextEdit->selectAll();
        QTest::keyClicks(d->TextEdit, QStringLiteral("Nombre: [gStNombre]"));
        d->Tabs->setCurrentIndex(1);
        d->ScriptEdit->selectAll();
        // The new handler leaves out the lower case and the band's name, so the preview can show
        // "Nombre: UNO" only if it runs the edited script.
        QTest::keyClicks(d->ScriptEdit, QStringLiteral("var gStNombre = \"\"; function Detalle1OnBeforePrint(S) { gStNombre = Filas.Text(\"NAME\"); }"));
        // Answers in place of the file dialog, which would otherwise wait for a user. It is taken
        // away right after the save, since it refers to variables of this test.
        SetFileDialogResponder([&](const FileDialogRequest& r) {
            EXPECT_EQ(r.defaultSuffix, QStringLiteral("fr3"));
            return dir.filePath(QStringLiteral("cambiada.fr3"));
        });
        QTest::mouseClick(d->SaveButton, Qt::LeftButton);
        SetFileDialogResponder(nullptr);
        QTest::mouseClick(d->NewPageButton, Qt::LeftButton);
        // Opens the second window from inside this handler, so the next one runs now, and the
        // designer is closed only once the preview has been.
        QTest::mouseClick(d->PreviewButton, Qt::LeftButton);
        QTest::mouseClick(d->CloseButton, Qt::LeftButton);
    });
    ventanas.Then([&](TForm* form) {
        auto* preview = qobject_cast<TReportPreviewForm*>(form);
        ASSERT_TRUE(preview);
        // value(0) gives an empty page when there is none, so a preview without pages fails in the
        // text check below and does not end the program. The texts are copied out because the
        // window will be gone by then.
        vistaPrevia = ReportPageTexts(preview->Report().Pages.value(0));
        form->SetModalResult(mrCancel);
    });
    informe->DesignReport(0);
    // Both handlers must have run; otherwise the checks inside them would be skipped unnoticed.
    EXPECT_EQ(ventanas.Seen(), 2);
    EXPECT_TRUE(vistaPrevia.contains(QStringLiteral("Nombre: UNO"))) << vistaPrevia.join(u'|').toStdString();
    // Looked up again by name in the report itself: the edits must have reached the live template,
    // not only the saved file.
    auto* memo = qobject_cast<TfrxMemoView*>(informe->FindObject(QStringLiteral("MemNombre")));
    EXPECT_EQ(memo->FWidth, 80);
    EXPECT_EQ(memo->Parent()->FHeight, 40);
    // The new page has the designer's defaults.
    ASSERT_EQ(informe->Pages().size(), 2);
    TfrxReportPage* nueva = informe->Pages().last();
    EXPECT_EQ(nueva->SheetSize(), QSizeF(210, 297));
    EXPECT_EQ(nueva->FLeftMargin, 10);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("cambiada.fr3"))));
    disenador->Free();
    EXPECT_THROW(informe->DesignReport(0), Exception);
}
