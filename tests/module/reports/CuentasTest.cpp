// The banded accounts report form: its creation, the card's words for the
// stored codes (a table of accounts, in order, since captions last from one
// card to the next), the optional rows, and the whole report over them.
#include "ReportesFixture.h"

#include "Application.h"
#include "ReportInk.h"

using namespace ztest;

namespace {

// One row holds both sides of a case: first the values stored in the table, then the captions the
// card must show for them.
struct Cuenta {
    const char* codigo;
    const char* tipTerc; // nullptr: null
    // Goes into the INSERT as it stands, without quotes, so the text NULL becomes a real null and
    // 2.5 a number.
    const char* nitTerc; // SQL literal
    const char* natCuen;
    const char* manBase;
    const char* tipNomi;
    const char* manArbo;
    const char* tipCuen;
    // What the card prints.
    const char* tipo;
    // For type N the number is turned into a word: 11 gives CCP, 1 gives EPS and 23 gives FCG,
    // while null, 0, 24 and 2.5 leave it blank. For the other types the number itself is printed,
    // even for the unknown type o.
    const char* nit;
    // Codes are compared with their case: D and C give words, while d, an empty text and null give
    // a blank.
    const char* naturaleza;
    // Only a capital S gives SI; a small s, an empty text and null all give NO. The payroll and
    // tree captions follow the same rule with Si and No.
    const char* base;
    const char* nomina;
    const char* arbol;
    // The code stands in brackets after its word. Codes outside the known ones, such as X or a
    // small p, leave the caption empty.
    const char* tipoCuenta;
};

// Keeps null and the empty text apart: nullptr becomes NULL, while "" becomes ''. The table uses
// both, because a card must cope with either.
QString Literal(const char* v) { return v ? QStringLiteral("'%1'").arg(QString::fromUtf8(v)) : QStringLiteral("NULL"); }

// In this order: each case also shows that nothing stays from the card before.
const Cuenta kCuentas[] = {
    {"R01", "N", "11", "D", "S", "S", "S", "P", "ENTIDAD", "CCP", "DEBITO", "SI", "Si", "Si", "CXP (P)"},
    {"R02", "N", "NULL", "", "N", "N", "N", "", "ENTIDAD", "", "", "NO", "No", "No", ""},
    {"R03", "N", "0", "C", "", nullptr, nullptr, "G", "ENTIDAD", "", "CREDITO", "NO", "No", "No", "Gasto (G)"},
    {"R04", "N", "24", nullptr, nullptr, "S", "N", "C", "ENTIDAD", "", "", "NO", "Si", "No", "CXC (C)"},
    {"R05", "N", "2.5", "D", "S", "N", "S", "N", "ENTIDAD", "", "DEBITO", "SI", "No", "Si", "Ninguno (N)"},
    {"R06", "O", "900123456", "d", "s", "s", "s", "p", "OTROS", "900123456", "", "NO", "No", "No", ""},
    {"R07", nullptr, "NULL", "C", "S", "S", "S", "X", "", "", "CREDITO", "SI", "Si", "Si", ""},
    {"R08", "o", "123", "D", "S", "S", "S", "G", "", "123", "DEBITO", "SI", "Si", "Si", "Gasto (G)"},
    {"R09", "E", "5", "D", "S", "S", "S", "G", "EMPLEADOS", "5", "DEBITO", "SI", "Si", "Si", "Gasto (G)"},
    {"R10", "C", "800987654", "D", "S", "S", "S", "G", "CESANTIAS", "800987654", "DEBITO", "SI", "Si", "Si", "Gasto (G)"},
    {"R11", "M", "1.5", "D", "S", "S", "S", "G", "EMBARGOS", "1.5", "DEBITO", "SI", "Si", "Si", "Gasto (G)"},
    {"R12", "B", "1234567890123", "D", "S", "S", "S", "G", "BENEFICIARIO", "1234567890123", "DEBITO", "SI", "Si", "Si",
     "Gasto (G)"},
    {"R13", "A", "7", "D", "S", "S", "S", "G", "ACUMULADOS", "7", "DEBITO", "SI", "Si", "Si", "Gasto (G)"},
    {"R14", "N", "1", "D", "S", "S", "S", "G", "ENTIDAD", "EPS", "DEBITO", "SI", "Si", "Si", "Gasto (G)"},
    {"R15", "N", "23", "D", "S", "S", "S", "G", "ENTIDAD", "FCG", "DEBITO", "SI", "Si", "Si", "Gasto (G)"},
};

// Three captions with their three values; the report shows or hides all six together.
const QStringList kOpcionales = {"QRLblTipNomi", "QRLblTipNomiTxt", "QRLblManArbo", "QRLblManArboTxt", "QRLblTipCuen",
                                 "QRLblTipCuenTxt"};

// Replaces the demo accounts with the table above, so that counts and captions can be checked
// exactly. The helpers change the company's parameters, run the detail handler for one account and
// read a label back by its name.
class Cuentas : public Reportes {
protected:
    // The base set-up comes first because the rest needs its database and data module. The
    // accounts are written before the query is opened, so it finds just these rows.
    void SetUp() override
    {
        Reportes::SetUp();
        db->Exec(QStringLiteral("DELETE FROM NM_VEMDO"));
        // The columns not taken from the table are the same for every account: MAN_CCOS is S,
        // MAN_TERC is N and OBS_ACUM is null, which the cards show as SI, NO and NO.
        for (const Cuenta& c : kCuentas)
            db->Exec(QStringLiteral("INSERT INTO NM_VEMDO (COD_EMPR, COD_CONT, COD_CUEN, NOM_CUEN, SUB_CUE1, SUB_CUE2, "
                                    "SUB_CUE3, SUB_CUE4, SUB_CUE5, TIP_TERC, NIT_TERC, NAT_CUEN, MAN_BASE, TIP_NOMI, "
                                    "MAN_ARBO, TIP_CUEN, MAN_CCOS, MAN_TERC, OBS_ACUM, MAN_CEOP, MAN_UNES) VALUES "
                                    "(1, 1, '%1', 'CUENTA %1', '.', '.', '.', '.', '.', %2, %3, %4, %5, %6, %7, %8, "
                                    "'S', 'N', NULL, 'G', 'E')")
                         .arg(QString::fromLatin1(c.codigo), Literal(c.tipTerc), QString::fromLatin1(c.nitTerc),
                              Literal(c.natCuen), Literal(c.manBase), Literal(c.tipNomi), Literal(c.manArbo),
                              Literal(c.tipCuen)));
        // With all three flags on, a test starts with the optional rows visible.
        Parametros("S", "S", "S");
        DtmNmVemdo->QryNmVemdo->Open();
    }

    // Writes the three flags that together decide on the optional rows. It is an UPDATE, so the
    // company's row must still exist; once it has been deleted, this changes nothing.
    void Parametros(const char* liqDeta, const char* manArbo, const char* manTino)
    {
        db->Exec(QStringLiteral("UPDATE NM_PARIC SET LIQ_DETA = '%1', MAN_ARBO = '%2', MAN_TINO = '%3' WHERE COD_EMPR = 1")
                     .arg(QLatin1String(liqDeta), QLatin1String(manArbo), QLatin1String(manTino)));
        // The query still holds the row it read before, so it is run again for the handler to see
        // the new flags.
        DtmGnLibre->ReConsultar(DtmNmVemdo->QryNmParic, {1});
    }

    // Runs the detail handler on the account, as the engine does before its card.
    void Tarjeta(const char* codigo)
    {
        // A failed ASSERT leaves only this helper, not the calling test. The handler reads the
        // dataset's current row, so the account must be found first.
        ASSERT_TRUE(DtmNmVemdo->QryNmVemdo->Locate(QStringLiteral("COD_CUEN"), QString::fromLatin1(codigo)));
        bool imprimir = true;
        // The handler could suppress the card through its second argument; the flag must still be
        // true afterwards.
        RptNmVemdo->DetailBand1BeforePrint(RptNmVemdo->DetailBand1, imprimir);
        EXPECT_TRUE(imprimir);
    }

    // nombre must be the name of a TQRLabel on the report form.
    QString Caption(const QString& nombre) const
    {
        return qobject_cast<TQRLabel*>(RptNmVemdo->FindComponent(nombre))->Caption();
    }
    int Altura(const QString& nombre) const
    {
        return qobject_cast<TQRLabel*>(RptNmVemdo->FindComponent(nombre))->Height();
    }
};

} // namespace

TEST_F(Cuentas, CreationSetsTheDatasetTitleAndDescription)
{
    EXPECT_EQ(RptNmVemdo->QCKReporte->DataSet(), DtmNmVemdo->QryNmVemdo);
    EXPECT_EQ(RptNmVemdo->QCKReporte->ReportTitle(), QStringLiteral("NOMINA - Cuentas Contables"));
    EXPECT_EQ(RptNmVemdo->QRLblDescripcion->Caption(), QStringLiteral("Definición de Cuentas Contables"));
    EXPECT_NE(RptNmVemdo->PrinterSetupDialog1, nullptr);
    EXPECT_EQ(RptNmVemdo->DetailBand1->Height(), 342);
}

TEST_F(Cuentas, EachCardTurnsTheStoredCodesIntoTheReportsWords)
{
    // The cards run in table order on one form, so a caption that is not set again shows up as an
    // error: R01 leaves CCP in the third-party label, and R02 must then show it empty.
    for (const Cuenta& c : kCuentas) {
        SCOPED_TRACE(c.codigo);
        Tarjeta(c.codigo);
        EXPECT_EQ(Caption("QRLBTipTerc"), QString::fromUtf8(c.tipo));
        EXPECT_EQ(Caption("QRLBNitTerc"), QString::fromUtf8(c.nit));
        EXPECT_EQ(Caption("QRDLnat_cuen"), QString::fromUtf8(c.naturaleza));
        EXPECT_EQ(Caption("QrlManejaBase"), QString::fromUtf8(c.base));
        EXPECT_EQ(Caption("QRDLman_ccos"), QStringLiteral("SI"));
        EXPECT_EQ(Caption("QRDLManTerc"), QStringLiteral("NO"));
        EXPECT_EQ(Caption("QRLblObsAcum"), QStringLiteral("NO"));
        EXPECT_EQ(Caption("QRLblTipNomiTxt"), QString::fromUtf8(c.nomina));
        EXPECT_EQ(Caption("QRLblManArboTxt"), QString::fromUtf8(c.arbol));
        EXPECT_EQ(Caption("QRLblTipCuenTxt"), QString::fromUtf8(c.tipoCuenta));
        // With the three flags at S, the six labels have their full height; a hidden one has
        // height 0.
        for (const QString& nombre : kOpcionales)
            EXPECT_EQ(Altura(nombre), 15) << nombre.toStdString();
    }
}

TEST_F(Cuentas, TheOptionalRowsNeedAllThreeParametersAndHideWithoutChangingTheirCaptions)
{
    // Shown with all flags on, this card leaves the captions that the hidden cards below must not
    // touch.
    Tarjeta("R01");
    // Each of the first three cases turns off one flag, so none of them may be ignored. The case
    // without a row comes last, because the UPDATE in Parametros would then have nothing to
    // change.
    const struct {
        const char* liqDeta;
        const char* manArbo;
        const char* manTino;
        bool borrar; // no parameter row for the company
    } casos[] = {{"S", "S", "N", false}, {"N", "S", "S", false}, {"S", "N", "S", false}, {"S", "S", "S", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.liqDeta) + caso.manArbo + caso.manTino + (caso.borrar ? " sin fila" : ""));
        if (caso.borrar) {
            db->Exec(QStringLiteral("DELETE FROM NM_PARIC WHERE COD_EMPR = 1"));
            DtmGnLibre->ReConsultar(DtmNmVemdo->QryNmParic, {1});
        } else {
            Parametros(caso.liqDeta, caso.manArbo, caso.manTino);
        }
        // R02 would give an empty account type and No for payroll if its values were set. The
        // captions of R01 are still there instead, which shows that hiding the rows also skips
        // their values.
        Tarjeta("R02");
        for (const QString& nombre : kOpcionales)
            EXPECT_EQ(Altura(nombre), 0) << nombre.toStdString();
        // The values keep what the last shown card gave them.
        EXPECT_EQ(Caption("QRLblTipCuenTxt"), QStringLiteral("CXP (P)"));
        EXPECT_EQ(Caption("QRLblTipNomiTxt"), QStringLiteral("Si"));
        EXPECT_EQ(Caption("QRLBTipTerc"), QStringLiteral("ENTIDAD"));
    }
}

TEST_F(Cuentas, TheReportPrintsOneCardPerAccountAndNoColumnHeader)
{
    const TPreparedReport r = RptNmVemdo->QCKReporte->Prepare();
    const int cuentas = int(std::size(kCuentas));
    ASSERT_FALSE(r.Pages.isEmpty());
    EXPECT_FALSE(Imprime(r, "QRLblACT_USUA"));
    EXPECT_FALSE(Imprime(r, "QRShpLineaSuperior"));
    int marcos = 0;
    QList<double> alturas;
    for (const TReportPage& p : r.Pages) {
        // QRShape3 is the frame printed once on each card, so counting frames counts cards.
        const QList<TReportItem> tarjetas = Items(p, "QRShape3");
        marcos += int(tarjetas.size());
        for (const TReportItem& t : tarjetas)
            alturas << t.Rect.height();
        EXPECT_EQ(Textos(p, "QRSysDatReportTitle"), QStringList{"NOMINA - Cuentas Contables"});
        EXPECT_EQ(Textos(p, "QRLblDescripcion"), QStringList{"Definición de Cuentas Contables"});
        EXPECT_EQ(Textos(p, "QRLblZelmor"), QStringList{"Zelmor:"});
        EXPECT_TRUE(Textos(p, "QRDBTxtNOM_EMPR").isEmpty());
        // The operating-centre mode prints as stored; the business-unit group
        // stands under the same caption.
        EXPECT_EQ(Textos(p, "QRDBText2"), QStringList(tarjetas.size(), QStringLiteral("G")));
        EXPECT_EQ(Textos(p, "QRDBText7"), QStringList(tarjetas.size(), QStringLiteral("E")));
        // Each card carries this caption twice, so a page with n cards has it 2n times.
        EXPECT_EQ(ReportPageTexts(p).count(QStringLiteral("Centro de Operaciones")), 2 * tarjetas.size());
    }
    EXPECT_EQ(marcos, cuentas);
    // Every frame has the same height, 340 report units turned into millimetres, whatever the
    // account holds.
    EXPECT_EQ(alturas, QList<double>(cuentas, QRUnitsToMm(340)));
    // The record count is printed on the last page and must match the number of rows in the table,
    // 15.
    EXPECT_EQ(Textos(r.Pages.last(), "QRSysDatRegistros"), QStringList{QString::number(cuentas)});
    // Every card of the account of the last row shows its code and name.
    EXPECT_TRUE(ReportPageTexts(r.Pages.last()).contains(QStringLiteral("CUENTA R15")));

    // Hidden optional rows print nothing, and every card keeps its height.
    Parametros("S", "S", "N");
    // The first run has walked the dataset to its end, so this second one also shows that the
    // report starts again from the first account.
    const TPreparedReport oculto = RptNmVemdo->QCKReporte->Prepare();
    for (const QString& nombre : kOpcionales)
        EXPECT_FALSE(Imprime(oculto, nombre)) << nombre.toStdString();
    // Hidden rows leave their space empty instead of closing it up, so the page breaks stay where
    // they were.
    EXPECT_EQ(oculto.Pages.size(), r.Pages.size());
    QList<double> ocultas;
    for (const TReportPage& p : oculto.Pages)
        for (const TReportItem& t : Items(p, "QRShape3"))
            ocultas << t.Rect.height();
    EXPECT_EQ(ocultas, alturas);
}

// The accounts come from the server in packets: the report walks past the
// first packet to the last account.
TEST_F(Cuentas, AccountsBeyondTheFirstPacketEachGetTheirCardAndAreCounted)
{
    // The number is padded to three digits, giving S000 to S119. These codes come after R15, so
    // S119 is the last account of the report.
    for (int i = 0; i < 120; ++i)
        db->Exec(QStringLiteral("INSERT INTO NM_VEMDO (COD_EMPR, COD_CONT, COD_CUEN, NOM_CUEN, SUB_CUE1, SUB_CUE2, "
                                "SUB_CUE3, SUB_CUE4, SUB_CUE5, TIP_TERC, NIT_TERC) VALUES "
                                "(1, 1, 'S%1', 'CUENTA S%1', '.', '.', '.', '.', '.', 'N', 23)")
                     .arg(i, 3, 10, QLatin1Char('0')));
    // The query was opened in SetUp, before these rows existed; it must be opened again to find
    // them.
    DtmNmVemdo->QryNmVemdo->Close();
    DtmNmVemdo->QryNmVemdo->Open();
    // Makes sure that rows are still waiting on the server. If all had come in the first packet,
    // the test would prove nothing about fetching the rest.
    ASSERT_TRUE(DtmNmVemdo->QryNmVemdo->CanFetchMore());
    // 15 accounts from the table and 120 new ones, 135 cards in all.
    const int cuentas = int(std::size(kCuentas)) + 120;
    const TPreparedReport r = RptNmVemdo->QCKReporte->Prepare();
    QStringList entidades;
    int marcos = 0;
    for (const TReportPage& p : r.Pages) {
        marcos += int(Items(p, "QRShape3").size());
        entidades << Textos(p, "QRLBNitTerc");
    }
    EXPECT_EQ(marcos, cuentas);
    // The 120 new accounts have type N and number 23, and so has R15: 121 cards show FCG.
    EXPECT_EQ(entidades.count(QStringLiteral("FCG")), 121);
    EXPECT_EQ(Textos(r.Pages.last(), "QRSysDatRegistros"), QStringList{QString::number(cuentas)});
    EXPECT_TRUE(ReportPageTexts(r.Pages.last()).contains(QStringLiteral("CUENTA S119")));
}

TEST_F(Cuentas, AnEmptyAccountListPrintsNothing)
{
    db->Exec(QStringLiteral("DELETE FROM NM_VEMDO"));
    DtmNmVemdo->QryNmVemdo->Close();
    DtmNmVemdo->QryNmVemdo->Open();
    // No page at all is expected, not even one with just the title.
    EXPECT_TRUE(RptNmVemdo->QCKReporte->Prepare().Pages.isEmpty());
}

// The left box: every caption prints whole, and its value stands clear of it
// in one column inside the box.
TEST_F(Cuentas, TheLeftBoxsCaptionsPrintWholeAndClearOfTheirValues)
{
    // Each caption label with the label that prints its value, as they stand side by side in the
    // box.
    const struct {
        const char* caption;
        const char* value;
    } filas[] = {{"QRLabel3", "RDBCod_Cuen"},    {"QRLabel5", "QRDLnat_cuen"},  {"QRLabel6", "QRLBNitTerc"},
                 {"QRLabel7", "QRDLman_ccos"},   {"QRLabel8", "QRDLManTerc"},   {"QRLabel9", "QRLBTipTerc"},
                 {"QRLabel10", "QrlManejaBase"}, {"QRLabel11", "QRLblObsAcum"}};
    const TPreparedReport r = RptNmVemdo->QCKReporte->Prepare();
    ASSERT_FALSE(r.Pages.isEmpty());
    const TReportPage& pagina = r.Pages.first();
    // value(0) gives a default item when nothing was printed under that name, so a missing label
    // shows up as a failed check below and not as a crash.
    const QRectF caja = Items(pagina, "QRShape1").value(0).Rect;
    QList<double> columna;
    for (const auto& f : filas) {
        SCOPED_TRACE(f.caption);
        const TReportItem caption = Items(pagina, QString::fromLatin1(f.caption)).value(0);
        const TReportItem value = Items(pagina, QString::fromLatin1(f.value)).value(0);
        ASSERT_FALSE(caption.Text.isEmpty());
        // Measures where the drawn letters really end, which can differ from the edge of the
        // label's rectangle.
        const QRectF tinta = InkMm(caption);
        // At least half a millimetre must stay free inside the label. Text cut off by the label
        // would run right up to its edge.
        EXPECT_LE(tinta.right(), caption.Rect.right() - 0.5) << "the caption's end is cut";
        // The distance is measured from the ink and not from the caption's rectangle, so it is the
        // gap a reader sees: 4 mm or more.
        EXPECT_GE(value.Rect.left() - tinta.right(), 4.0) << "the value touches its caption";
        EXPECT_LE(value.Rect.right(), caja.right());
        columna << value.Rect.left();
    }
    // All the left edges must equal the first one exactly, with no tolerance, so a value moved
    // even slightly out of the column fails.
    EXPECT_EQ(columna, QList<double>(columna.size(), columna.first()));
}
