// The banded engine: band order, pages, events, growing bands, items and
// the export filters, over reports read from descriptions.

#include "DataModule.h"
#include "DataSet.h"
#include "Descriptions.h"
#include "FieldTypes.h"
#include "QRCtrls.h"
#include "QRExport.h"
#include "QtPrinting.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A dataset held in memory. The rows are copied from Filas at the moment of opening, so a change
// to Filas shows only after closing and opening again.
class TFilasDataSet : public TDataSet {
    Q_OBJECT
public:
    explicit TFilasDataSet(TComponent* owner) : TDataSet(owner) {}
    // One list per record, its values in the order in which the fields are created: NOMBRE, then
    // FOTO.
    QList<QVariantList> Filas;

protected:
    void InternalOpen() override
    {
        // The base class opens first, so whatever it does to the rows is replaced by the
        // assignment below.
        TDataSet::InternalOpen();
        Rows() = Filas;
    }
};

// A report root read from a description; the dataset "Datos" has the
// fields NOMBRE (text) and FOTO (blob).
class Reporte : public ::testing::Test {
protected:
    // Builds the root, the dataset and its fields in code and then reads the report into the same
    // root. The dataset has to exist and be named first, because the description refers to Datos
    // by name. It is left closed: a test fills and opens it, or works without it. The ASSERT at
    // the end leaves only this method, not the test.
    void Leer(const QString& bandas, const QString& ajustes = QString())
    {
        // A second call would destroy the earlier root with all it owns, so datos and rep are set
        // anew here.
        raiz.reset(new TDataModule(nullptr));
        datos = new TFilasDataSet(raiz.get());
        datos->SetName(QStringLiteral("Datos"));
        auto* nombre = new TStringField(raiz.get());
        nombre->SetFieldName(QStringLiteral("NOMBRE"));
        nombre->SetSize(200);
        nombre->SetDataSet(datos);
        auto* foto = new TBlobField(raiz.get());
        foto->SetFieldName(QStringLiteral("FOTO"));
        foto->SetDataSet(datos);
        // The settings come after the fixed Options line, so a test that gives its own Options
        // replaces these. Both texts go in through one call of arg, which leaves a percent sign
        // inside the bands alone.
        ReadDescription(raiz.get(),
                        QStringLiteral("object Raiz: TDataModule\n"
                                       "  object Rep: TQuickRep\n"
                                       "    Page.PaperSize = Letter\n"
                                       "    Options = [FirstPageHeader, LastPageFooter]\n"
                                       "    DataSet = Datos\n%1\n%2\n"
                                       "  end\n"
                                       "end\n")
                            .arg(ajustes, bandas),
                        QStringLiteral("Raiz.dfm"));
        rep = qobject_cast<TQuickRep*>(raiz->FindComponent(QStringLiteral("Rep")));
        ASSERT_NE(rep, nullptr);
    }

    // Closes first, since rows are taken over only on opening. The rows are "Fila 1" to "Fila n"
    // with an empty picture; with 0 the dataset is open but has no records.
    void Filas(int n)
    {
        datos->Close();
        datos->Filas.clear();
        for (int i = 1; i <= n; ++i)
            datos->Filas << QVariantList{QStringLiteral("Fila %1").arg(i), QVariant()};
        datos->Open();
    }

    // Gives null both when no component has that name and when it is of another type.
    template <class T>
    T* Item(const char* name) const
    {
        return qobject_cast<T*>(raiz->FindComponent(QString::fromLatin1(name)));
    }

    // The texts of the items of that name on a page.
    static QStringList Textos(const TReportPage& page, const QString& name)
    {
        // Items stay in the order in which they were printed, so the result also shows the order
        // of the records.
        QStringList out;
        for (const TReportItem& item : page.Items)
            if (item.Name == name && item.Kind == TItemKind::Text)
                out << item.Text;
        return out;
    }
    // The pointer leads into the page's own list and is good only while that report lives. It is
    // null when the page has no such item.
    static const TReportItem* Primero(const TReportPage& page, const QString& name)
    {
        for (const TReportItem& item : page.Items)
            if (item.Name == name)
                return &item;
        return nullptr;
    }

    // Owns the dataset, the fields and the report; the two plain pointers below are good only as
    // long as it lives.
    std::unique_ptr<TDataModule> raiz;
    TFilasDataSet* datos = nullptr;
    TQuickRep* rep = nullptr;
};

// One band of each of the five kinds, shared by several tests. The heights decide the page breaks,
// and header plus column header, 40 + 20 units, give the place of the first detail. The label of
// the column header reads "Nombre" while the item called Nombre prints the field, so a test for
// the text and one for the name look at different things. Suelto is bound to no dataset and no
// field.
const char* kBandas = R"(
    object Cabeza: TQRBand
      BandType = rbPageHeader
      Height = 40
      object Pagina: TQRSysData
        Data = qrsPageNumber
        Text = 'Página '
      end
      object Titulo: TQRSysData
        Left = 200
        Data = qrsReportTitle
      end
    end
    object Columnas: TQRBand
      BandType = rbColumnHeader
      Height = 20
      object Encabezado: TQRLabel
        Caption = 'Nombre'
      end
    end
    object Detalle: TQRBand
      BandType = rbDetail
      Height = 100
      object Nombre: TQRDBText
        DataSet = Datos
        DataField = 'NOMBRE'
      end
      object Suelto: TQRDBText
        Left = 300
      end
    end
    object Resumen: TQRBand
      BandType = rbSummary
      Height = 20
      object Cuenta: TQRSysData
        Data = qrsDetailCount
      end
    end
    object Pie: TQRBand
      BandType = rbPageFooter
      Height = 30
      object Nota: TQRLabel
        Caption = 'Pie'
      end
    end
)";

TEST_F(Reporte, BandsPrintInThePlatformsOrderAcrossPages)
{
    // The text is a narrow string with accents, so it is converted as UTF-8.
    Leer(QString::fromUtf8(kBandas), QStringLiteral("    ReportTitle = 'Lista'"));
    // Letter: 279.4 mm less 20 of margins; header 40, column header 20 and
    // footer 30 units leave 235.6 mm, room for 8 details of 100 units (26.5 mm).
    Filas(10);
    const TPreparedReport r = rep->Prepare();
    ASSERT_EQ(r.Pages.size(), 2);
    EXPECT_EQ(r.Title, QStringLiteral("Lista"));
    EXPECT_NEAR(r.Pages[0].SizeMm.width(), 215.9, 1e-9);
    EXPECT_NEAR(r.Pages[0].SizeMm.height(), 279.4, 1e-9);
    EXPECT_EQ(ReportPageTexts(r.Pages[0]),
              (QStringList{"Página 1", "Lista", "Nombre", "Fila 1", "Fila 2", "Fila 3", "Fila 4", "Fila 5", "Fila 6",
                           "Fila 7", "Fila 8", "Pie"}));
    // The remaining two records follow a new header and column header. The "10" is the summary,
    // which counts the details of the whole run and not those of this page.
    EXPECT_EQ(ReportPageTexts(r.Pages[1]),
              (QStringList{"Página 2", "Lista", "Nombre", "Fila 9", "Fila 10", "10", "Pie"}));
    // The footer stands at the foot of the page, the first band under the top margin.
    EXPECT_NEAR(Primero(r.Pages[1], QStringLiteral("Nota"))->Rect.top(), 279.4 - 10 - QRUnitsToMm(30), 1e-6);
    EXPECT_NEAR(Primero(r.Pages[0], QStringLiteral("Pagina"))->Rect.top(), 10.0, 1e-6);
    // The first detail lies under the header and the column header: 60 units are about 15.9 mm, so
    // its top is at about 25.9 mm.
    EXPECT_NEAR(Primero(r.Pages[0], QStringLiteral("Nombre"))->Rect.top(), 10.0 + QRUnitsToMm(60), 1e-6);
    EXPECT_NEAR(Primero(r.Pages[0], QStringLiteral("Nombre"))->Rect.left(), 10.0, 1e-6);
    // The unbound data text prints nothing; the dataset is back where it was.
    EXPECT_TRUE(Textos(r.Pages[0], QStringLiteral("Suelto")).isEmpty());
    EXPECT_EQ(datos->RecNo(), 1);
}

TEST_F(Reporte, FirstHeaderAndLastFooterFollowTheOptions)
{
    // Read after the fixed Options line of the description, this empty set takes its place.
    Leer(QString::fromUtf8(kBandas), QStringLiteral("    Options = []"));
    Filas(10);
    const TPreparedReport r = rep->Prepare();
    // Even with the header's 40 units free on the first page, 259.4 mm less 50 units leaves about
    // 246.2 mm, room for 9 details of 26.5 mm. Ten records still need two pages.
    ASSERT_EQ(r.Pages.size(), 2);
    EXPECT_TRUE(Textos(r.Pages[0], QStringLiteral("Pagina")).isEmpty());
    // The options rule only the header of the first page and the footer of the last: page one
    // keeps its footer and page two its header.
    EXPECT_EQ(Textos(r.Pages[0], QStringLiteral("Nota")), QStringList{"Pie"});
    EXPECT_EQ(Textos(r.Pages[1], QStringLiteral("Pagina")), QStringList{"Página 2"});
    EXPECT_TRUE(Textos(r.Pages[1], QStringLiteral("Nota")).isEmpty());
}

TEST_F(Reporte, AnEmptyDatasetPrintsOnlyWhenPrintIfEmpty)
{
    Leer(QString::fromUtf8(kBandas), QStringLiteral("    PrintIfEmpty = False"));
    Filas(0);
    // Nothing to print gives a report without pages, not one with a blank page.
    EXPECT_TRUE(rep->Prepare().Pages.isEmpty());
    rep->SetPrintIfEmpty(true);
    const TPreparedReport r = rep->Prepare();
    ASSERT_EQ(r.Pages.size(), 1);
    // The bands print without any detail and the count is 0. The title is missing because this
    // description sets no ReportTitle, and an empty text leaves no item.
    EXPECT_EQ(ReportPageTexts(r.Pages[0]), (QStringList{"Página 1", "Nombre", "0", "Pie"}));
    // A closed dataset has no records either.
    datos->Close();
    rep->SetPrintIfEmpty(false);
    EXPECT_TRUE(rep->Prepare().Pages.isEmpty());
}

// Keeps a log of the questions the engine asks before printing, and answers them.
class Eventos : public QObject {
    Q_OBJECT
public:
    QStringList visto;
    // The answer for the whole report; the test changes it between two runs.
    bool imprimirReporte = true;
    int lineas = 0;
    Q_INVOKABLE void AntesReporte(TQuickRep*, bool& print)
    {
        visto << QStringLiteral("reporte");
        print = imprimirReporte;
    }
    Q_INVOKABLE void AntesBanda(TQRBand* band, bool& print)
    {
        // Logged before the answer is given, so a band that is refused is in the log as well.
        visto << band->Name();
        // The column header prints on no page.
        print = band->BandType() != TQRBand::rbColumnHeader;
    }
};

TEST_F(Reporte, BeforePrintEventsDecideWhatPrints)
{
    Leer(QString::fromUtf8(kBandas));
    Filas(2);
    Eventos e;
    // The handlers refer to the local e, so the report may be prepared only while this test is
    // running.
    rep->BeforePrint = [&](TQuickRep* s, bool& p) { e.AntesReporte(s, p); };
    for (TQRBand* band : rep->Bands())
        band->BeforePrint = [&](TQRBand* b, bool& p) { e.AntesBanda(b, p); };
    TPreparedReport r = rep->Prepare();
    ASSERT_EQ(r.Pages.size(), 1);
    // The report is asked first, then the bands in printing order, the detail once for each
    // record. Columnas is asked too, although the answer keeps it off the page.
    EXPECT_EQ(e.visto, (QStringList{"reporte", "Cabeza", "Columnas", "Detalle", "Detalle", "Resumen", "Pie"}));
    // "Nombre" as a whole text is the label of the column header; the records print "Fila 1" and
    // "Fila 2".
    EXPECT_FALSE(ReportPageTexts(r.Pages[0]).contains(QStringLiteral("Nombre")));
    e.imprimirReporte = false;
    // Empties the log, so that the last check sees only the second run.
    e.visto.clear();
    EXPECT_TRUE(rep->Prepare().Pages.isEmpty());
    // Once the report is refused, no band is asked.
    EXPECT_EQ(e.visto, QStringList{"reporte"});
}

TEST_F(Reporte, WithoutADatasetTheNeedDataEventGivesTheDetails)
{
    Leer(QString::fromUtf8(kBandas));
    rep->SetDataSet(nullptr);
    // Added in code to the band that was read, so that the handler can change its caption before
    // each detail. The root owns it.
    auto* texto = new TQRLabel(raiz.get());
    texto->SetName(QStringLiteral("Texto"));
    texto->SetLeft(100);
    texto->SetBand(Item<TQRBand>("Detalle"));
    int llamadas = 0;
    rep->OnNeedData = [&](TObject*, bool& more) {
        ++llamadas;
        // The handler is asked before each detail. Calls 1 to 3 say yes and call 4 says no, which
        // ends the run: four calls for three details.
        more = llamadas <= 3;
        if (more)
            texto->SetCaption(QStringLiteral("línea %1").arg(llamadas));
    };
    const TPreparedReport r = rep->Prepare();
    ASSERT_EQ(r.Pages.size(), 1);
    EXPECT_EQ(Textos(r.Pages[0], QStringLiteral("Texto")), (QStringList{"línea 1", "línea 2", "línea 3"}));
    // The count follows the details printed and needs no dataset.
    EXPECT_EQ(Textos(r.Pages[0], QStringLiteral("Cuenta")), QStringList{"3"});
    EXPECT_EQ(llamadas, 4);
}

TEST_F(Reporte, AWrappedLabelBreaksAtBlanksAndItsBandGrows)
{
    Leer(QStringLiteral(R"(
    object Detalle: TQRBand
      BandType = rbDetail
      Height = 20
      object Linea: TQRLabel
        Left = 4
        Top = 2
        Width = 200
        Height = 16
        AutoSize = False
        AutoStretch = True
        WordWrap = True
      end
    end
    object Pie: TQRBand
      BandType = rbPageFooter
      Height = 20
    end)"));
    rep->SetDataSet(nullptr);
    const QStringList lineas = {QStringLiteral("corta"),
                                QStringLiteral("1105   una línea larga que no cabe en el ancho de la etiqueta y sigue en "
                                               "otras líneas partida en los blancos"),
                                QStringLiteral("fin")};
    int i = 0;
    auto* linea = Item<TQRLabel>("Linea");
    rep->OnNeedData = [&](TObject*, bool& more) {
        // False once the list is used up; the caption then stays as it was and no detail prints.
        more = i < lineas.size();
        if (more)
            linea->SetCaption(lineas.at(i++));
    };
    const TPreparedReport r = rep->Prepare();
    ASSERT_EQ(r.Pages.size(), 1);
    const QStringList textos = Textos(r.Pages[0], QStringLiteral("Linea"));
    // More than three, because the two short lines give one text each and the long one must break
    // into at least two.
    ASSERT_GT(textos.size(), 3);
    EXPECT_EQ(textos.first(), QStringLiteral("corta"));
    EXPECT_EQ(textos.last(), QStringLiteral("fin"));
    // Every piece fits the label's width, blanks inside the line stay, and
    // the pieces put together give the line again.
    QStringList partes = textos.mid(1, textos.size() - 2);
    // The three blanks after the number survive, as no break falls there.
    EXPECT_TRUE(partes.first().startsWith(QStringLiteral("1105   una")));
    // Each break uses up the one blank it falls on, so joining with a single blank restores the
    // line.
    EXPECT_EQ(partes.join(QLatin1Char(' ')), lineas.at(1));
    QList<double> tops;
    for (const TReportItem& item : r.Pages[0].Items) {
        // The label is 200 units wide, about 52.9 mm; the 0.2 allows for rounding in the measured
        // text. Only Linea prints items here, since the footer is empty.
        EXPECT_LE(QRTextWidthMm(item.Font, item.Text), QRUnitsToMm(200) + 0.2) << item.Text.toStdString();
        tops << item.Rect.top();
    }
    // The band grew by what its label grew: from a label of 16 units to its lines.
    const double paso = QRLineHeightMm(r.Pages[0].Items.first().Font);
    // The distance between the first and the last text is the height of two bands: the first keeps
    // its 20 units, about 5.3 mm, and the second has the 4 units its label leaves free, about 1.1
    // mm, plus one line height for each piece.
    EXPECT_NEAR(tops.last() - tops.first(), QRUnitsToMm(20) + QRUnitsToMm(20 - 16) + paso * double(partes.size()), 1e-6);
}

TEST_F(Reporte, AWordWiderThanTheLineIsBrokenWhereItMust)
{
    TReportFont font;
    // Without a blank there is no natural place to break, so the word has to be cut between
    // letters.
    const QString palabra(300, QLatin1Char('x'));
    const QStringList partes = QRWrapText(font, palabra, 30.0);
    ASSERT_GT(partes.size(), 1);
    // Joined with nothing in between: a cut inside a word drops no character.
    EXPECT_EQ(partes.join(QString()), palabra);
    for (const QString& parte : partes)
        EXPECT_LE(QRTextWidthMm(font, parte), 30.0 + 0.1);
    // An empty text gives one empty line, not an empty list.
    EXPECT_EQ(QRWrapText(font, QString(), 30.0), QStringList{QString()});
}

TEST_F(Reporte, ItemsOfNoHeightShapesAndPicturesFromBlobs)
{
    Leer(QStringLiteral(R"(
    object Detalle: TQRBand
      BandType = rbDetail
      Height = 60
      object Oculta: TQRLabel
        Caption = 'no se ve'
        Height = 0
      end
      object Marco: TQRShape
        Width = 100
        Height = 50
      end
      object Raya: TQRShape
        Top = 10
        Width = 100
        Height = 20
        Shape = qrsHorLine
      end
      object Foto: TQRDBImage
        Left = 200
        Width = 40
        Height = 40
        DataSet = Datos
        DataField = 'FOTO'
      end
    end)"));
    // Wider than high and smaller than the 40 by 40 image item, so the size check below shows
    // whether the picture kept its own pixels.
    QImage imagen(8, 4, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer must be open for writing before save, which puts the PNG bytes into png.
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "PNG");
    // Three kinds of picture: a readable one, none at all, and bytes that are no image. Only the
    // first may give an item.
    datos->Filas = {{QStringLiteral("con foto"), png}, {QStringLiteral("sin foto"), QVariant()},
                    {QStringLiteral("foto rota"), QByteArray("no es imagen")}};
    datos->Open();
    const TPreparedReport r = rep->Prepare();
    ASSERT_EQ(r.Pages.size(), 1);
    int marcos = 0, rayas = 0, fotos = 0;
    for (const TReportItem& item : r.Pages[0].Items) {
        EXPECT_NE(item.Name, QStringLiteral("Oculta"));
        // The comparison counts as 1 or 0.
        marcos += item.Kind == TItemKind::Frame;
        fotos += item.Kind == TItemKind::Image;
        if (item.Kind == TItemKind::Line) {
            ++rayas;
            // A horizontal line has no height on the page, although its shape is 20 units high,
            // and runs over the full width of 100 units.
            EXPECT_NEAR(item.Rect.top(), item.Rect.bottom(), 1e-9);
            EXPECT_NEAR(item.Rect.width(), QRUnitsToMm(100), 1e-6);
        }
        if (item.Kind == TItemKind::Image) {
            EXPECT_EQ(item.Picture.size(), QSize(8, 4));
        }
    }
    // The shapes do not depend on the data and print once for each of the three records.
    EXPECT_EQ(marcos, 3);
    EXPECT_EQ(rayas, 3);
    // The empty picture and the unreadable one are left out without stopping the run; their
    // records still print the shapes.
    EXPECT_EQ(fotos, 1);
}

TEST_F(Reporte, SystemDataPrintsTheRunsDateAndTimeWithTheShortDateFormat)
{
    Leer(QStringLiteral(R"(
    object Cabeza: TQRBand
      BandType = rbPageHeader
      Height = 40
      object Fecha: TQRSysData
        Data = qrsDate
      end
      object Hora: TQRSysData
        Left = 100
        Data = qrsTime
      end
    end)"),
         QStringLiteral("    PrintIfEmpty = True"));
    // The format belongs to the whole program. It is put back right after each Prepare and before
    // the checks, so a failing ASSERT cannot leave it changed for other tests.
    const QString antes = ShortDateFormat();
    SetShortDateFormat(QStringLiteral("yyyy-MM-dd"));
    // No records are needed: PrintIfEmpty gives one page, and the header band carries the date and
    // the time.
    Filas(0);
    const TPreparedReport r = rep->Prepare();
    SetShortDateFormat(antes);
    ASSERT_EQ(r.Pages.size(), 1);
    // Compared with the moment the run itself recorded, not with the current time, so a second or
    // a midnight that passes in between does no harm.
    EXPECT_EQ(Textos(r.Pages[0], QStringLiteral("Fecha")), QStringList{rep->RunStarted().date().toString("yyyy-MM-dd")});
    EXPECT_EQ(Textos(r.Pages[0], QStringLiteral("Hora")), QStringList{rep->RunStarted().time().toString("hh:mm:ss")});
    // A blank format prints the date as the platform shows dates.
    SetShortDateFormat(QString());
    const TPreparedReport blanco = rep->Prepare();
    SetShortDateFormat(antes);
    // RunStarted now belongs to the second run, the one that made this report.
    EXPECT_EQ(Textos(blanco.Pages[0], QStringLiteral("Fecha")), QStringList{rep->RunStarted().date().toString("dd/MM/yyyy")});
}

TEST(Filtros, AreOfferedWhileTheyExist)
{
    // Other filters may be registered already, so the test counts from here and not from zero.
    const qsizetype antes = RegisteredExportFilters().size();
    QStringList extensiones;
    {
        // The inner block ends the life of the root, and with it that of the three filters, before
        // the last check.
        TDataModule raiz(nullptr);
        ReadDescription(&raiz, QStringLiteral(R"(object Raiz: TDataModule
  object Texto: TQRTextFilter
    TextEncoding = DefaultEncoding
  end
  object Html: TQRHTMLFilter
    LinkFont.Name = 'Arial'
    LinkFont.Size = 12
    ConcatCount = 1
  end
  object Csv: TQRCommaSeparatedFilter
    Separator = ','
  end
end
)"),
                        QStringLiteral("Raiz.dfm"));
        ASSERT_EQ(RegisteredExportFilters().size(), antes + 3);
        // Skips the filters that were there before; the new ones stand at the end, in the order of
        // the description.
        for (TReportExportFilter* filtro : RegisteredExportFilters().mid(antes))
            extensiones << filtro->FilterExtension();
    }
    EXPECT_EQ(extensiones, (QStringList{"txt", "html", "csv"}));
    // Destroying the filters takes them off the list, with no call to unregister them here.
    EXPECT_EQ(RegisteredExportFilters().size(), antes);
}

} // namespace

#include "QuickRepTest.moc"
