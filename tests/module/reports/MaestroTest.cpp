// The master template through a report derived from it that sets only its
// dataset, title and description.
#include "ReportesFixture.h"

#include "Application.h"
#include "FieldTypes.h"
#include "UREPORQ2.h"

#include <QMetaProperty>

using namespace ztest;

namespace {

// An in-memory dataset that fills itself when opened with Cuantas rows of one integer each.
// Cuantas is read only at that moment, so it has to be set before Open.
class TFilas : public TDataSet {
    Q_OBJECT
public:
    explicit TFilas(TComponent* owner) : TDataSet(owner) {}
    int Cuantas = 0;

protected:
    void InternalOpen() override
    {
        TDataSet::InternalOpen();
        // Each row holds a single value, for the one field N that the fixture defines. With
        // Cuantas at 3 the rows are 1, 2 and 3.
        for (int i = 0; i < Cuantas; ++i)
            Rows() << QVariantList{i + 1};
    }
};

// A concrete report with nothing of its own: the template's description only.
class TRptDePrueba : public TRptReporteMaestro {
    Q_OBJECT
public:
    explicit TRptDePrueba(TComponent* owner) : TRptReporteMaestro(owner) {}
};

// Builds the derived report with a closed dataset. Each test chooses the number of rows and opens
// it, so SetUp itself prepares nothing.
class Maestro : public Reportes {
protected:
    void SetUp() override
    {
        Reportes::SetUp();
        rpt = Create<TRptDePrueba>(Application());
        // The dataset and its field are owned by the report and go when it is freed, so TearDown
        // has only the report to release.
        filas = new TFilas(rpt);
        auto* campo = new TIntegerField(rpt);
        campo->SetFieldName(QStringLiteral("N"));
        campo->SetDataSet(filas);
        rpt->QCKReporte->SetDataSet(filas);
        rpt->QCKReporte->SetReportTitle(QStringLiteral("Título de prueba"));
        rpt->QRLblDescripcion->SetCaption(QStringLiteral("Descripción de prueba"));
    }
    void TearDown() override
    {
        // The report is freed before the base class takes down the data modules and the demo
        // server. The pointer is still null if SetUp stopped before creating it.
        if (rpt)
            rpt->Free();
        Reportes::TearDown();
    }
    TRptDePrueba* rpt = nullptr;
    TFilas* filas = nullptr;
};

} // namespace

TEST_F(Maestro, DeclaresItsComponentsInTheTemplatesOrder)
{
    // The list is compared in order as well as in content, so moving a property declaration in the
    // template fails this test just as removing one does.
    const QStringList esperados = {
        "QCKReporte", "QryEmpresa", "QryTemp", "DetailBand1", "QRDBTxtACT_USUA", "QRDBTxtACT_HORA",
        "QRDBTxtACT_ESTA", "ColumnHeaderBand1", "QRLblACT_USUA", "QRLblACT_HORA", "QRLblACT_ESTA",
        "PageFooterBand1", "QRLblZelmor", "QRLblNomProg", "QRLblUsuario", "QRLblNomUsua", "QRLblFFecha",
        "QRLblForFecha", "PageHeaderBand1", "QRSysDatReportTitle", "QRLblNIT", "QRLblDescripcion",
        "QRDBTxtNOM_EMPR", "QRDBTxtNIT_EMPR", "QRDBImgBMP_REPO", "QRSysDatPagina", "QRLblPagina", "QRLblFecha",
        "QRLblHora", "QRSysDatHora", "QRSysDatFecha", "SmmBndResumen", "QRLblRegistros", "QRSysDatRegistros",
        "QRShpLineaSuperior", "QRShpLineaInferior", "PrinterSetupDialog1", "QRVarquent", "QRTextFilter1",
        "QRHTMLFilter1", "QRCSVFilter1"};
    const QMetaObject& mo = TRptReporteMaestro::staticMetaObject;
    QStringList declarados;
    // Starting at propertyOffset leaves out the inherited properties, so only those declared by
    // the template itself are compared.
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
        declarados << QString::fromLatin1(mo.property(i).name());
    EXPECT_EQ(declarados, esperados);
    // Every one of them is made by the description, with its own name.
    for (const QString& nombre : esperados) {
        // The component is looked up by property name at run time. A null result means that the
        // description did not create it or did not connect it to its property.
        QObject* componente = rpt->property(nombre.toLatin1().constData()).value<QObject*>();
        ASSERT_NE(componente, nullptr) << nombre.toStdString();
        EXPECT_EQ(qobject_cast<TComponent*>(componente)->Name(), nombre);
    }
    const TQuickRep* rep = rpt->QCKReporte;
    // Letter paper in millimetres: 8.5 by 11 inches times 25.4 gives 215.9 by 279.4.
    EXPECT_NEAR(rep->Page()->SheetMm().width(), 215.9, 1e-9);
    EXPECT_NEAR(rep->Page()->SheetMm().height(), 279.4, 1e-9);
    for (double margen : {rep->Page()->TopMargin(), rep->Page()->BottomMargin(), rep->Page()->LeftMargin(),
                          rep->Page()->RightMargin()})
        EXPECT_EQ(margen, 10.0);
    // Unlike the error report, the template prints nothing for an empty dataset. The last test of
    // this class relies on it.
    EXPECT_FALSE(rep->PrintIfEmpty());
    EXPECT_TRUE(rep->HasOption(QStringLiteral("FirstPageHeader")));
    EXPECT_TRUE(rep->HasOption(QStringLiteral("LastPageFooter")));
    EXPECT_EQ(rpt->QryEmpresa->ProviderName(), QStringLiteral("DtsPEmpresa"));
    EXPECT_EQ(rpt->QryEmpresa->Params()->Names(), QStringList{"CODEMPR"});
    EXPECT_EQ(rpt->QryTemp->ProviderName(), QStringLiteral("DtsPTemporal"));
    // The template comes without a connection. Nothing in this fixture gives it one, so the
    // company query stays closed in the printing test.
    EXPECT_EQ(rpt->QryEmpresa->RemoteServer(), nullptr);
    // Band heights in millimetres, as the template gives them.
    const struct {
        TQRBand* banda;
        double mm;
    } alturas[] = {{rpt->PageHeaderBand1, 24.6}, {rpt->ColumnHeaderBand1, 13.2}, {rpt->DetailBand1, 6.1},
                   {rpt->SmmBndResumen, 7.1},    {rpt->PageFooterBand1, 10.8}};
    // The heights are kept in report units and converted here, so they are compared within 0.05
    // mm.
    for (const auto& a : alturas)
        EXPECT_NEAR(QRUnitsToMm(a.banda->Height()), a.mm, 0.05) << a.banda->Name().toStdString();
}

TEST_F(Maestro, ADerivedReportWithOnlyDatasetTitleAndDescriptionPrintsTheFrame)
{
    // The row count has to be set before Open, which is when the rows are made.
    filas->Cuantas = 3;
    filas->Open();
    // The global date format is changed only around Prepare and put back before the first
    // assertion, so a failed ASSERT cannot leave it altered for other tests.
    const QString formatoAntes = ShortDateFormat();
    SetShortDateFormat(QStringLiteral("dd/MM/yyyy"));
    const TPreparedReport r = rpt->QCKReporte->Prepare();
    SetShortDateFormat(formatoAntes);
    ASSERT_EQ(r.Pages.size(), 1);
    const TReportPage& p = r.Pages[0];
    // The expected date and time come from the run's own start. Reading the clock here could give
    // a later second than the one printed.
    const QDateTime inicio = rpt->QCKReporte->RunStarted();
    // Every text on the page is compared, in print order, so an unexpected extra item fails as
    // well. The 3 after the record caption comes from the three rows set above.
    EXPECT_EQ(ReportPageTexts(p),
              (QStringList{// page header: the company items print nothing while QryEmpresa is closed
                           "Título de prueba", "NIT:", "Descripción de prueba", "1", "Página:", "Fecha:", "Hora:",
                           inicio.time().toString("hh:mm:ss"), inicio.date().toString("dd/MM/yyyy"),
                           // column header
                           "Usuario", "Hora", "Op.",
                           // three detail bands print nothing; the summary counts them
                           "Número de Registros de Detalle:", "3",
                           // footer
                           "Zelmor:", "Programa ", "Usuario:", "Nombre Usuario", "Formato Fecha:", "Formato Fecha",
                           "Varquent"}));
    EXPECT_EQ(Items(p, "QRShpLineaSuperior").size(), 1);
    EXPECT_EQ(Items(p, "QRShpLineaInferior").size(), 1);
    // The logo comes from the company data, which is closed here, so no image item appears at all.
    EXPECT_FALSE(Imprime(r, "QRDBImgBMP_REPO"));
    // The title and description are bold, the maker's name italic.
    EXPECT_TRUE(Items(p, "QRSysDatReportTitle").first().Font.Bold);
    EXPECT_TRUE(Items(p, "QRLblDescripcion").first().Font.Bold);
    EXPECT_TRUE(Items(p, "QRVarquent").first().Font.Italic);
    // The rules run across the band, one at its top and one near its bottom.
    const TReportItem superior = Items(p, "QRShpLineaSuperior").first();
    const TReportItem inferior = Items(p, "QRShpLineaInferior").first();
    // The width is the sheet less its two 10 mm side margins, 195.9 mm.
    EXPECT_NEAR(superior.Rect.width(), 215.9 - 20, 0.5);
    // A column caption serves as the reference: the upper rule must start above its top edge and
    // the lower rule below its bottom edge.
    EXPECT_LT(superior.Rect.top(), Items(p, "QRLblACT_USUA").first().Rect.top());
    EXPECT_GT(inferior.Rect.top(), Items(p, "QRLblACT_USUA").first().Rect.bottom());
}

TEST_F(Maestro, AnEmptyDatasetGivesNoPageAndTheBeforePrintHandlerNeverStopsARun)
{
    // Cuantas is still 0, so the dataset is open but has no rows.
    filas->Open();
    EXPECT_TRUE(rpt->QCKReporte->Prepare().Pages.isEmpty());
    bool imprimir = true;
    // The handler is called directly with the flag already true, and must leave it so. A false
    // would cancel the run.
    rpt->QCKReporteBeforePrint(rpt->QCKReporte, imprimir);
    EXPECT_TRUE(imprimir);
}

#include "MaestroTest.moc"
