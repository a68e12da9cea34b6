// The accounts report: the scripted template of the data module over the
// real server, read back from its prepared pages, its PDF, its preview and
// its designer.
#include "FormaFixture.h"

#include "FileDialogs.h"
#include "FrxDesigner.h"
#include "ReportInk.h"
#include "ReportPreviewForm.h"

#include <QGraphicsView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QImage>
#include <QTemporaryDir>

using namespace ztest;

namespace {

// PrepararDatos uses these names three ways: as the column list of its INSERT, with a colon in
// front as placeholders, and as keys into the map that Cuenta builds. A name added here needs a
// default in Cuenta, or its column is bound as NULL; a key that is missing here is left out of the
// INSERT without a word.
const QStringList kColumnas = {"COD_EMPR", "COD_CONT", "COD_CUEN", "NOM_CUEN", "NAT_CUEN", "MAN_CCOS", "MAN_TERC",
                               "TIP_TERC", "NIT_TERC", "COD_CLAV", "SUB_CUE1", "SUB_CUE2", "SUB_CUE3", "SUB_CUE4",
                               "SUB_CUE5", "MAN_BASE", "TIP_EMBA", "OBS_ACUM", "TIP_NOMI", "MAN_ARBO", "TIP_CUEN",
                               "MAN_CEOP", "COD_CEOP", "MAN_UNES", "COD_UNES", "CAS_CONT"};

// An account of the fixture: the demo's usual values, with these changes.
QVariantMap Cuenta(int empresa, const QString& codigo, const QVariantMap& cambios = {})
{
    // Counts on for the life of the process and is not reset between tests, so CAS_CONT differs
    // from one account to the next: the first gets 1001, the second 1002.
    static int serie = 1000;
    // The three QVariant() entries reach the database as NULL. With these defaults a card prints
    // DEBITO, EMPLEADOS and CXP (P), so a test names only what should differ.
    QVariantMap v = {{"COD_EMPR", empresa}, {"COD_CONT", 1},           {"COD_CUEN", codigo},   {"NOM_CUEN", "CUENTA " + codigo},
                     {"NAT_CUEN", "D"},     {"MAN_CCOS", "S"},         {"MAN_TERC", "S"},      {"TIP_TERC", "E"},
                     {"NIT_TERC", QVariant()}, {"COD_CLAV", "CLA" + codigo}, {"SUB_CUE1", "01"}, {"SUB_CUE2", "02"},
                     {"SUB_CUE3", "03"},    {"SUB_CUE4", "04"},        {"SUB_CUE5", "05"},     {"MAN_BASE", "S"},
                     {"TIP_EMBA", "B"},     {"OBS_ACUM", "N"},         {"TIP_NOMI", "S"},      {"MAN_ARBO", "N"},
                     {"TIP_CUEN", "P"},     {"MAN_CEOP", "N"},         {"COD_CEOP", QVariant()}, {"MAN_UNES", "N"},
                     {"COD_UNES", QVariant()}, {"CAS_CONT", ++serie}};
    // A change replaces the default of the same key, and a change to QVariant() stores NULL in
    // place of the default; that is how the tests ask for an empty column.
    for (auto it = cambios.begin(); it != cambios.end(); ++it)
        v[it.key()] = it.value();
    return v;
}

// Runs an external program to its end and returns its standard output as text. A program that
// cannot start, takes over 30 seconds or exits with another code than 0 is recorded as a failure
// without ending the test, and the caller gets whatever was printed. The export test needs
// pdfinfo, pdftotext and unrtf on the path.
QString Herramienta(const QString& programa, const QStringList& argumentos)
{
    QProcess proceso;
    proceso.start(programa, argumentos);
    EXPECT_TRUE(proceso.waitForFinished(30000)) << programa.toStdString();
    EXPECT_EQ(proceso.exitCode(), 0) << proceso.readAllStandardError().toStdString();
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// Finds the text item that equals texto exactly; vez picks among repeats, counting from 0 in the
// order of the page's items. Gives nullptr when there are not that many. The pointer leads into
// pagina and lives only as long as its items do.
const TReportItem* Texto(const TReportPage& pagina, const QString& texto, int vez = 0)
{
    // The countdown stands last in the condition, so only items that match in kind and text use it
    // up. With vez 1 the first match compares 1 with 0 and leaves 0, and the second match is
    // returned.
    for (const TReportItem& item : pagina.Items)
        if (item.Kind == TItemKind::Text && item.Text == texto && vez-- == 0)
            return &item;
    return nullptr;
}

// The value printed right under a caption (same left edge, starting where the caption ends).
QString Debajo(const TReportPage& pagina, const QString& titulo, int vez = 0)
{
    // A missing caption comes back as a marker text instead of a failure here, so the caller's
    // comparison fails and names the caption in its message.
    const TReportItem* t = Texto(pagina, titulo, vez);
    if (!t)
        return QStringLiteral("<sin «%1»>").arg(titulo);
    // Both edges must agree within 0.01, which absorbs rounding but not a neighbouring box. An
    // item with an empty text counts as found and gives "", so an expected "" means the box was
    // printed and is empty.
    for (const TReportItem& item : pagina.Items)
        if (item.Kind == TItemKind::Text && qAbs(item.Rect.left() - t->Rect.left()) < 0.01
            && qAbs(item.Rect.top() - t->Rect.bottom()) < 0.01)
            return item.Text;
    // Tells a caption with no box under it from one whose box is empty. Both markers begin with
    // "<", which the designer test relies on.
    return QStringLiteral("<nada bajo «%1»>").arg(titulo);
}

// The texts printed right of a caption on its line, left to right.
QStringList ALaDerecha(const TReportPage& pagina, const QString& titulo, int vez = 0)
{
    // Only the top edge has to agree with the caption's; heights may differ.
    const TReportItem* t = Texto(pagina, titulo, vez);
    if (!t)
        return {QStringLiteral("<sin «%1»>").arg(titulo)};
    QList<const TReportItem*> linea;
    // The window begins at the caption's right edge and is 40 wide: for a caption ending at 50 it
    // takes items whose left edge lies from 49.99 up to, but not including, 90. Texts further
    // along the same line belong to something else and stay out.
    for (const TReportItem& item : pagina.Items)
        if (item.Kind == TItemKind::Text && qAbs(item.Rect.top() - t->Rect.top()) < 0.01
            && item.Rect.left() >= t->Rect.right() - 0.01 && item.Rect.left() < t->Rect.right() + 40)
            linea.append(&item);
    // Items are stored in the order they were produced, which need not be the order across the
    // line, so they are sorted by left edge before their texts are compared as a list.
    std::sort(linea.begin(), linea.end(), [](auto* a, auto* b) { return a->Rect.left() < b->Rect.left(); });
    QStringList textos;
    for (const TReportItem* item : linea)
        textos << item->Text;
    return textos;
}

// Tests with accounts of their own call Usar first, then Crear, then Preparar, so the rows are in
// the table before the module reads them. The others skip Usar and work on the demo's accounts.
class ReporteCuentas : public FormaCuentas {
protected:
    // Company 1 (every payroll parameter "S") holds only the accounts a test gives.
    QList<QVariantMap> cuentas;

    void PrepararDatos() override
    {
        // An empty list leaves the demo's accounts as they are. It therefore cannot be used to
        // empty the company; the test that needs no accounts deletes them itself.
        if (cuentas.isEmpty())
            return;
        // Only company 1 is cleared; the rows of companies 2 and 3 remain for the test of the
        // payroll flags.
        db->Exec(QStringLiteral("DELETE FROM NM_VEMDO WHERE COD_EMPR = 1"));
        QSqlDatabase plain = db->Plain();
        for (const QVariantMap& c : std::as_const(cuentas)) {
            // Builds ":COD_EMPR", ":COD_CONT" and so on in the order of kColumnas, so the n-th
            // placeholder lines up with the n-th column. The three ACT_ columns are not in the
            // list and get fixed values in the statement.
            QStringList marcas;
            for (const QString& columna : kColumnas)
                marcas << u':' + columna;
            QSqlQuery q(plain);
            ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO NM_VEMDO (%1, ACT_USUA, ACT_HORA, ACT_ESTA) VALUES (%2, 'DEMO', "
                                                 "CURRENT_TIMESTAMP, 'A')")
                                      .arg(kColumnas.join(u','), marcas.join(u','))));
            // Bound by name, so a null value goes in as NULL and an empty string is handed over as
            // an empty string; the word test has cases for both.
            for (const QString& columna : kColumnas)
                q.bindValue(u':' + columna, c.value(columna));
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
    }

    // Replaces the accounts of company 1 rather than adding to them, since PrepararDatos deletes
    // before it inserts.
    void Usar(QList<QVariantMap> lista)
    {
        cuentas = std::move(lista);
        PrepararDatos();
    }

    // Goes through the global data module at each call, so it follows the module when a test frees
    // it and creates another. It needs Crear to have run.
    TfrxReport* Reporte() const { return DtmNmVemdo->FrxRptNmVemdo; }

    // Hands on the report's own pages by reference. A test should finish reading them before it
    // prepares again, and must not keep them past the module's life.
    const TPreparedReport& Preparar()
    {
        Reporte()->PrepareReport(true);
        return Reporte()->PreparedPages();
    }

    // The card of the account with that code.
    const TReportPage* Tarjeta(const TPreparedReport& r, const QString& codigo)
    {
        // Cards are recognised by the code printed on them, not by their position. The summary
        // page has no such caption, so Debajo gives its marker there and the search passes over
        // it.
        for (const TReportPage& p : r.Pages)
            if (Debajo(p, QStringLiteral("Cuenta Contable")) == codigo)
                return &p;
        // Callers dereference the result at once, so a missing card gives an empty page instead of
        // a null pointer. It is static because the pointer outlives this call; the checks that
        // follow then fail with the missing captions named.
        ADD_FAILURE() << "no card for " << codigo.toStdString();
        static const TReportPage vacia;
        return &vacia;
    }
};

} // namespace

TEST_F(ReporteCuentas, ThreeAccountsGiveThreeCardsAndASummaryPageUnderHeaderAndFooter)
{
    // The three accounts take different codes for the same captions, so a card that printed
    // another account's data would show it. The first keeps most defaults, the second turns most
    // of the yes/no columns round, and the third has a third party given by number.
    Usar({Cuenta(1, "510506", {{"NOM_CUEN", "SUELDOS"}, {"SUB_CUE1", "10"}, {"MAN_CEOP", "G"}, {"COD_CEOP", 11},
                               {"MAN_UNES", "E"}}),
          Cuenta(1, "237005", {{"NAT_CUEN", "C"}, {"TIP_TERC", "N"}, {"NIT_TERC", 11.0}, {"MAN_CCOS", "N"}, {"MAN_BASE", "N"},
                               {"OBS_ACUM", "S"}, {"TIP_NOMI", "N"}, {"MAN_ARBO", "S"}, {"TIP_CUEN", "G"}}),
          Cuenta(1, "237045", {{"TIP_TERC", "O"}, {"NIT_TERC", 860002964.0}, {"MAN_TERC", "N"}, {"TIP_CUEN", "N"}})});
    Crear(QStringLiteral("1"));
    // Has to be set before the report is prepared: the footer's "Usuario: DEMO" comes from it.
    gStCodiUsua = QStringLiteral("DEMO");
    const TPreparedReport& r = Preparar();
    // One page for each account and one for the summary. The check is fatal because the loop and
    // the lines after it index these pages.
    ASSERT_EQ(r.Pages.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const TReportPage& p = r.Pages[i];
        // 215.9 by 279.4 mm is Letter paper, 8.5 by 11 inches.
        EXPECT_NEAR(p.SizeMm.width(), 215.9, 0.01);
        EXPECT_NEAR(p.SizeMm.height(), 279.4, 0.01);
        EXPECT_TRUE(Texto(p, QString::fromUtf8("ZELMOR DEMOSTRACIÓN S.A."))) << i;
        EXPECT_TRUE(Texto(p, QStringLiteral("900123456"))) << i;
        EXPECT_TRUE(Texto(p, QStringLiteral("NOMINA - Cuentas Contables"))) << i;
        EXPECT_TRUE(Texto(p, QString::fromUtf8("Definición de Cuentas Contables"))) << i;
        // The printed number starts at 1 while the pages are indexed from 0.
        EXPECT_TRUE(Texto(p, QString::fromUtf8("Página: %1").arg(i + 1))) << i;
        EXPECT_TRUE(Texto(p, QStringLiteral("Usuario: DEMO"))) << i;
        EXPECT_TRUE(Texto(p, QStringLiteral("Zelmor: ZNmVemdo"))) << i;
        // The logo of the company, from its blob.
        EXPECT_TRUE(std::any_of(p.Items.begin(), p.Items.end(), [](const TReportItem& it) {
            return it.Kind == TItemKind::Image && !it.Picture.isNull();
        })) << i;
    }
    // The list must match whole, so a second text beside the count would fail as well.
    EXPECT_EQ(ALaDerecha(r.Pages[3], QString::fromUtf8("Número de Registros de Detalle:")), QStringList{"3"});
    // The summary stands on a page with no card, as this card caption is absent from it.
    EXPECT_FALSE(Texto(r.Pages[3], QStringLiteral("Contabilización")));

    const TReportPage& a = *Tarjeta(r, "510506");
    // Captions are compared letter by letter with what the template prints, unusual spellings
    // included, so they must not be tidied here alone. The empty "Nit Tercero" stands for an
    // account whose NIT_TERC is NULL: its box is there with nothing in it.
    const QList<std::pair<const char*, const char*>> primera = {
        {"Clave", "CLA510506"}, {"Nombre", "SUELDOS"}, {"Naturaleza", "DEBITO"}, {"Nit Tercero", ""},
        {"Maneja Centro de Costo", "SI"}, {"Maneja Tercero", "SI"}, {"Tipo Tercero", "EMPLEADOS"},
        {"Maneja Base Concepto Rtención en la fuente", "SI"}, {"Llevar observaciones de acomulados al movimiento", "NO"},
        {"SubCuenta 1", "10"}, {"SubCuenta 2", "02"}, {"SubCuenta 3", "03"}, {"SubCuenta 4", "04"}, {"SubCuenta 5", "05"},
        {"Tipo de Nomina", "SI"}, {"Maneja Árbol", "NO"}, {"Tipo de Cuenta", "CXP (P)"}};
    for (const auto& [titulo, valor] : primera)
        EXPECT_EQ(Debajo(a, QString::fromUtf8(titulo)), QString::fromUtf8(valor)) << titulo;
    // The scheme's code, four blanks and its name.
    const QString esquema = db->Scalar(QStringLiteral("SELECT NOM_CONT FROM NM_PILGO WHERE COD_EMPR = 1 AND COD_CONT = 1")).toString();
    // With an empty name the comparison below would only prove that the code "1" is printed.
    ASSERT_FALSE(esquema.isEmpty());
    EXPECT_EQ(Debajo(a, QString::fromUtf8("Contabilización")), QStringLiteral("1    ") + esquema.trimmed());
    // Asks for the second occurrence, so the caption has to be on the card twice.
    EXPECT_TRUE(Texto(a, QStringLiteral("Centro de Observaciones"), 1));
    // Texto matches whole texts, so "Maneja Tercero" does not count as a "Maneja". Occurrence 0
    // belongs to MAN_CEOP, where "G" prints Genérico, and occurrence 1 to MAN_UNES, where "E"
    // prints Empleado.
    EXPECT_EQ(ALaDerecha(a, QStringLiteral("Maneja"), 0), QStringList{QString::fromUtf8("Genérico")});
    EXPECT_EQ(ALaDerecha(a, QStringLiteral("Maneja"), 1), QStringList{QStringLiteral("Empleado")});
    // Only the first text to the right is the code; what follows it on the line is not checked
    // here. value(0) gives an empty string when the line has nothing, so the check fails instead
    // of stopping the program.
    EXPECT_EQ(ALaDerecha(a, QString::fromUtf8("Código"), 0).value(0), QStringLiteral("11"));

    const TReportPage& b = *Tarjeta(r, "237005");
    EXPECT_EQ(Debajo(b, "Naturaleza"), "CREDITO");
    EXPECT_EQ(Debajo(b, "Tipo Tercero"), "ENTIDAD");
    // For type "N" the number 11 prints as the word CCP, whereas the third account, of type "O",
    // prints its number as digits.
    EXPECT_EQ(Debajo(b, "Nit Tercero"), "CCP");
    EXPECT_EQ(Debajo(b, "Maneja Centro de Costo"), "NO");
    EXPECT_EQ(Debajo(b, QString::fromUtf8("Maneja Base Concepto Rtención en la fuente")), "NO");
    EXPECT_EQ(Debajo(b, "Llevar observaciones de acomulados al movimiento"), "SI");
    EXPECT_EQ(Debajo(b, "Tipo de Nomina"), "NO");
    EXPECT_EQ(Debajo(b, QString::fromUtf8("Maneja Árbol")), "SI");
    EXPECT_EQ(Debajo(b, "Tipo de Cuenta"), "Gasto (G)");
    EXPECT_EQ(ALaDerecha(b, QStringLiteral("Maneja"), 0), QStringList{"NO"});

    const TReportPage& c = *Tarjeta(r, "237045");
    EXPECT_EQ(Debajo(c, "Tipo Tercero"), "OTROS");
    // The number is stored from a floating-point value and must print without decimals, grouping
    // or exponent.
    EXPECT_EQ(Debajo(c, "Nit Tercero"), "860002964");
    EXPECT_EQ(Debajo(c, "Maneja Tercero"), "NO");
    EXPECT_EQ(Debajo(c, "Tipo de Cuenta"), "Ninguno (N)");
}

// Account values and the words they print, each case on a card of its own;
// the cards with no word follow cards that had one.
TEST_F(ReporteCuentas, EveryCodeGivesItsWordAndACodeOutsideTheTablesNothing)
{
    // One row of the table: the changes handed to Cuenta, the caption to look under and the text
    // expected there. codigo must be unique, since Tarjeta finds the card by it; two checks on the
    // same values therefore take two codes, as 101 and 101A do.
    struct Caso {
        const char* codigo;
        QVariantMap valores;
        const char* titulo;
        const char* palabra;
    };
    // Neighbouring rows mark the limits. 23 prints FCG and 24 nothing, although its type still
    // prints ENTIDAD; lower-case "o", "d" and "s" print nothing; and TIP_NOMI prints NO for NULL,
    // "" and "X" alike, where NAT_CUEN stays blank. The suffixed codes keep the rows in the same
    // sequence by insertion and by code, so a word left over from the card before would show.
    const QList<Caso> casos = {
        {"100", {{"TIP_TERC", "N"}, {"NIT_TERC", 11.0}}, "Nit Tercero", "CCP"},
        {"100A", {{"TIP_TERC", "N"}, {"NIT_TERC", QVariant()}}, "Nit Tercero", ""},
        {"101", {{"TIP_TERC", "N"}, {"NIT_TERC", 24.0}}, "Nit Tercero", ""},
        {"101A", {{"TIP_TERC", "N"}, {"NIT_TERC", 24.0}}, "Tipo Tercero", "ENTIDAD"},
        {"102", {{"TIP_TERC", "N"}, {"NIT_TERC", QVariant()}}, "Tipo Tercero", "ENTIDAD"},
        {"103", {{"TIP_TERC", "N"}, {"NIT_TERC", 23.0}}, "Nit Tercero", "FCG"},
        {"104", {{"TIP_TERC", "O"}, {"NIT_TERC", 900123456.0}}, "Nit Tercero", "900123456"},
        {"105", {{"TIP_TERC", "C"}}, "Tipo Tercero", "CESANTIAS"},
        {"105A", {{"NAT_CUEN", ""}}, "Naturaleza", ""},
        {"106", {{"TIP_TERC", "M"}}, "Tipo Tercero", "EMBARGOS"},
        {"107", {{"TIP_TERC", "B"}}, "Tipo Tercero", "BENEFICIARIO"},
        {"108", {{"TIP_TERC", "A"}}, "Tipo Tercero", "ACUMULADOS"},
        {"109", {{"TIP_TERC", "o"}}, "Tipo Tercero", ""},
        {"110", {{"NAT_CUEN", "d"}}, "Naturaleza", ""},
        {"111", {{"NAT_CUEN", QVariant()}}, "Naturaleza", ""},
        {"111A", {{"MAN_BASE", ""}}, "Maneja Base Concepto Rtención en la fuente", ""},
        {"112", {{"MAN_BASE", QVariant()}}, "Maneja Base Concepto Rtención en la fuente", ""},
        {"113", {{"MAN_CCOS", "s"}}, "Maneja Centro de Costo", ""},
        {"114", {{"OBS_ACUM", "S"}}, "Llevar observaciones de acomulados al movimiento", "SI"},
        {"115", {{"TIP_NOMI", QVariant()}}, "Tipo de Nomina", "NO"},
        {"115A", {{"TIP_NOMI", ""}}, "Tipo de Nomina", "NO"},
        {"116", {{"TIP_NOMI", "X"}}, "Tipo de Nomina", "NO"},
        {"117", {{"MAN_ARBO", QVariant()}}, "Maneja Árbol", "NO"},
        {"118", {{"TIP_CUEN", "C"}}, "Tipo de Cuenta", "CXC (C)"},
        {"119", {{"TIP_CUEN", "X"}}, "Tipo de Cuenta", ""},
        {"120", {{"TIP_CUEN", QVariant()}}, "Tipo de Cuenta", ""},
    };
    QList<QVariantMap> lista;
    for (const Caso& caso : casos)
        lista << Cuenta(1, QString::fromUtf8(caso.codigo), caso.valores);
    Usar(lista);
    Crear(QStringLiteral("1"));
    const TPreparedReport& r = Preparar();
    // 26 cases make 27 pages; a lost or doubled card is noticed before the words are compared.
    ASSERT_EQ(r.Pages.size(), casos.size() + 1);
    for (const Caso& caso : casos)
        EXPECT_EQ(Debajo(*Tarjeta(r, caso.codigo), QString::fromUtf8(caso.titulo)), QString::fromUtf8(caso.palabra))
            << caso.codigo << " " << caso.titulo;
}

TEST_F(ReporteCuentas, WithoutTheThreePayrollFlagsTheOptionalCaptionsPrintWithNothingUnder)
{
    // Company 3 has MAN_TINO "N"; company 2 has no payroll parameters at all.
    for (int empresa : {3, 2}) {
        // Company 3 has the parameter row with a flag off and company 2 has no row, so both ways
        // of lacking the flags take the same checks.
        Crear(QString::number(empresa));
        const TPreparedReport& r = Preparar();
        // At least one card and the summary; with fewer pages the loop below would check nothing
        // and pass.
        ASSERT_GE(r.Pages.size(), 2) << empresa;
        // Stops before the last page, the summary, which has none of these captions. An expected
        // empty QString means the caption is printed with an empty box under it, because a missing
        // caption or box would give a marker.
        for (qsizetype i = 0; i + 1 < r.Pages.size(); ++i)
            for (const char* titulo : {"Tipo de Nomina", "Maneja Árbol", "Tipo de Cuenta"})
                EXPECT_EQ(Debajo(r.Pages[i], QString::fromUtf8(titulo)), QString()) << empresa << " " << titulo;
        // The module of this company has to go before the next round creates one for the other
        // company.
        Liberar();
    }
}

// The accounts come from the server in packets: the report walks past the
// first packet to the last account.
TEST_F(ReporteCuentas, AccountsBeyondTheFirstPacketEachGetTheirCardAndAreCounted)
{
    QList<QVariantMap> lista;
    // The number is padded to three digits, giving 5105000 to 5105129, so order by code and order
    // of insertion agree and a page index can be matched to an account.
    for (int i = 0; i < 130; ++i)
        lista << Cuenta(1, QStringLiteral("5105%1").arg(i, 3, 10, QLatin1Char('0')));
    // Only the last account gets a third party that prints a word, so finding CCP on its card
    // shows that the row itself was read and not merely counted.
    lista.last()["TIP_TERC"] = "N";
    lista.last()["NIT_TERC"] = 11.0;
    Usar(lista);
    Crear(QStringLiteral("1"));
    // Makes sure that 130 accounts do exceed one packet. If this fails, raise the number of
    // accounts, as the test would no longer cover the fetching.
    ASSERT_TRUE(Cuentas()->CanFetchMore());
    const TPreparedReport& r = Preparar();
    ASSERT_EQ(r.Pages.size(), 131);
    EXPECT_EQ(ALaDerecha(r.Pages.last(), QString::fromUtf8("Número de Registros de Detalle:")), QStringList{"130"});
    // Index 129 is the last card, since index 130 holds the summary.
    EXPECT_EQ(Debajo(r.Pages[129], QStringLiteral("Cuenta Contable")), QStringLiteral("5105129"));
    EXPECT_EQ(Debajo(r.Pages[129], QStringLiteral("Nit Tercero")), QStringLiteral("CCP"));
    EXPECT_EQ(Debajo(r.Pages[100], QStringLiteral("Cuenta Contable")), QStringLiteral("5105100"));
}

TEST_F(ReporteCuentas, ACompanyWithoutAccountsPrintsHeaderSummaryWithZeroAndFooter)
{
    // Deleted directly, because Usar with an empty list would leave the demo's accounts in place.
    db->Exec(QStringLiteral("DELETE FROM NM_VEMDO WHERE COD_EMPR = 1"));
    Crear(QStringLiteral("1"));
    const TPreparedReport& r = Preparar();
    // The summary alone makes the one page, and its header and footer still print.
    ASSERT_EQ(r.Pages.size(), 1);
    EXPECT_EQ(ALaDerecha(r.Pages[0], QString::fromUtf8("Número de Registros de Detalle:")), QStringList{"0"});
    EXPECT_TRUE(Texto(r.Pages[0], QString::fromUtf8("Página: 1")));
    EXPECT_TRUE(Texto(r.Pages[0], QStringLiteral("Zelmor: ZNmVemdo")));
}

TEST_F(ReporteCuentas, TheValueHandlerAnswersItsFourNamesExactlyAndLeavesTheRest)
{
    Crear(QStringLiteral("1"));
    // The format, the user and the application's Tag are the sources of three of the answers, so
    // they are set to known values after Crear and before the handler is asked.
    SetShortDateFormat(QStringLiteral("dd/MM/yyyy"));
    gStCodiUsua = QStringLiteral("DEMO");
    Application()->SetTag(0);
    // A value that none of the answers equals, used to see whether the handler wrote to its
    // argument.
    const QVariant intacto(QStringLiteral("sin tocar"));
    // The altered names differ from the real ones in the case of one letter: "gstDateFormat" has
    // to leave the value alone where "gStDateFormat" answers. "PAGE#" and the empty name must pass
    // untouched too.
    const QList<std::pair<QString, QVariant>> casos = {
        {"gStDateFormat", QStringLiteral("dd/MM/yyyy")}, {"gSmCodEmpr", 0}, {"gStCodUsua", QStringLiteral("DEMO")},
        {"gStNomProg", QStringLiteral("ZNmVemdo")},      {"gstDateFormat", intacto}, {"gSmcodEmpr", intacto},
        {"GStCodUsua", intacto}, {"gStNomprog", intacto}, {"PAGE#", intacto}, {"", intacto}};
    for (const auto& [nombre, esperado] : casos) {
        // Starts afresh for each name, so the answer to one cannot pass for the answer to the
        // next.
        QVariant valor = intacto;
        DtmNmVemdo->FrxRptNmVemdoGetValue(nombre, valor);
        EXPECT_EQ(valor, esperado) << nombre.toStdString();
    }
    QVariant empresa;
    // A negative number shows that the Tag is passed on with its sign. The type is checked apart,
    // because QVariant compares numbers of different types as equal.
    Application()->SetTag(-3);
    DtmNmVemdo->FrxRptNmVemdoGetValue(QStringLiteral("gSmCodEmpr"), empresa);
    EXPECT_EQ(empresa.typeId(), QMetaType::Int);
    EXPECT_EQ(empresa.toInt(), -3);
    // The template offers the four variables in their categories.
    TfrxVariables* v = Reporte()->Variables();
    EXPECT_EQ(v->CategoryOf("gStCodUsua"), "Globales");
    EXPECT_EQ(v->CategoryOf("gStDateFormat"), "Globales");
    EXPECT_EQ(v->CategoryOf("gStNomProg"), "Globales");
    EXPECT_EQ(v->CategoryOf("gSmCodEmpr"), "Reporte");
}

TEST_F(ReporteCuentas, EveryReportCommandShowsThePreviewAndTheRecordsStayWhereTheyWere)
{
    Crear(QStringLiteral("1"));
    Mostrar();
    // A record other than the first, so that a report which walked the accounts and came back to
    // the start would be caught.
    Cuentas()->SetRecNo(3);
    const QString actual = Valor("COD_CUEN") + Valor("NOM_CUEN");
    // One card for each account and the summary page.
    const int paginas = Cuentas()->RecordCount() + 1;
    ModalDriver ventanas;
    QList<int> vistas;
    // One action for each of the four commands below. The action has to end the modal window, or
    // the Click that opened it would not return.
    for (int i = 0; i < 4; ++i)
        ventanas.Then([&](TForm* form) {
            auto* preview = qobject_cast<TReportPreviewForm*>(form);
            ASSERT_TRUE(preview);
            vistas << int(preview->Report().Pages.size());
            EXPECT_EQ(preview->ZoomPercent(), 100);
            form->SetModalResult(mrCancel);
        });
    Messages mensajes;
    TFrmNmVemdo* f = FrmNmVemdo;
    Application()->Guard([&] { f->spbReporte()->Click(); });
    Application()->Guard([&] { f->spbPreview()->Click(); });
    Application()->Guard([&] { f->Imprimir1()->Click(); });
    Application()->Guard([&] { f->Imprimir3()->Click(); });
    EXPECT_EQ(mensajes.Count(), 0) << mensajes.Texts().join(u'\n').toStdString();
    // Four equal entries: each command opened a preview, and each preview held the full report.
    EXPECT_EQ(vistas, QList<int>(4, paginas));
    // The sets that the report reads must stay open, for the form goes on using them.
    for (TDataSet* ds : std::initializer_list<TDataSet*>{Cuentas(), DtmNmVemdo->QryNmParic, DtmNmVemdo->QryGnEmpre2})
        EXPECT_TRUE(ds->Active()) << ds->Name().toStdString();
    EXPECT_EQ(Cuentas()->RecNo(), 3);
    EXPECT_EQ(Valor("COD_CUEN") + Valor("NOM_CUEN"), actual);
    EXPECT_FALSE(Cuentas()->ControlsDisabled());
}

TEST_F(ReporteCuentas, AServerErrorWhilePreparingIsShownWithoutAPreviewAndTheFormGoesOn)
{
    Crear(QStringLiteral("1"));
    Cuentas()->SetRecNo(2);
    // The company's row cannot be read: the provider is gone.
    DtmNmVemdo->QryGnEmpre2->Close();
    // The closed set has to ask its provider when it is opened again, and this name makes that
    // fail while the report is being prepared.
    DtmNmVemdo->QryGnEmpre2->SetProviderName(QStringLiteral("DtsNoExiste"));
    ModalDriver ventanas;  // no window may open
    Messages mensajes;
    Application()->Guard([&] { FrmNmVemdo->BtnReporteClick(FrmNmVemdo->spbReporte()); });
    EXPECT_EQ(ventanas.Seen(), 0);
    ASSERT_EQ(mensajes.Count(), 1);
    // No half-made pages may be left behind after the error.
    EXPECT_EQ(Reporte()->PreparedPages().Pages.size(), 0);
    EXPECT_FALSE(Cuentas()->ControlsDisabled());
    EXPECT_TRUE(Cuentas()->Active());
    // The server answers again: the form goes on, and so does the report.
    DtmNmVemdo->QryGnEmpre2->SetProviderName(QStringLiteral("DtsGnEmpre"));
    Cuentas()->SetRecNo(3);
    EXPECT_EQ(Cuentas()->RecNo(), 3);
    // The driver had no action until now, so the earlier check of Seen() at 0 covers the failed
    // attempt and the 1 below this second one alone.
    ventanas.Then([](TForm* form) { form->SetModalResult(mrCancel); });
    Application()->Guard([&] { FrmNmVemdo->BtnReporteClick(FrmNmVemdo->spbReporte()); });
    EXPECT_EQ(ventanas.Seen(), 1);
    // Still the one message of the failed attempt; the second attempt adds none.
    EXPECT_EQ(mensajes.Count(), 1);
    EXPECT_EQ(Cuentas()->RecNo(), 3);
}

TEST_F(ReporteCuentas, TheExportsNameThisEngineAndReadBackWithEveryPage)
{
    // Three accounts give four pages, the number that the PDF, its last footer and the pictures
    // are checked against.
    Usar({Cuenta(1, "510506"), Cuenta(1, "237005", {{"TIP_TERC", "N"}, {"NIT_TERC", 11.0}}), Cuenta(1, "237045")});
    Crear(QStringLiteral("1"));
    const TPreparedReport& r = Preparar();
    // Removes itself and the exported files when the test ends, also after a fatal check.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cuentas.pdf"));
    DtmNmVemdo->frxPDFExport1->ExportTo(r, pdf);
    const QString info = Herramienta(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4")))) << info.toStdString();
    // The blanks are part of the match: pdfinfo lines up its values in a column after the label.
    EXPECT_TRUE(info.contains(QStringLiteral("Author:          ") + kFrxEngineName)) << info.toStdString();
    EXPECT_FALSE(info.contains(QStringLiteral("FastReport"))) << info.toStdString();
    // "-" makes pdftotext write to standard output, which is what Herramienta returns.
    const QString texto = Herramienta(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* t : {"Contabilización", "Maneja Base Concepto Rtención en la fuente", "ENTIDAD", "CCP",
                          "Número de Registros de Detalle:", "Usuario:", "Página: 4"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    // The RTF names this engine as its creator too.
    const QString rtf = dir.filePath(QStringLiteral("cuentas.rtf"));
    DtmNmVemdo->frxRTFExport1->ExportTo(r, rtf);
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.contains("FastReport"));
    EXPECT_TRUE(bytes.contains(kFrxEngineName.toLatin1().left(8)));
    const QString rtfTexto = Herramienta(QStringLiteral("unrtf"), {QStringLiteral("--text"), QStringLiteral("--nopict"), rtf});
    // (unrtf's text leaves out the page header and footer, which the RTF keeps as its own.)
    for (const char* t : {"Cuenta Contable", "ENTIDAD", "SubCuenta 5", "Centro de Observaciones"})
        EXPECT_TRUE(rtfTexto.contains(QString::fromUtf8(t))) << t;
    // One picture per page, none of them blank.
    const QString bmp = dir.filePath(QStringLiteral("cuentas.bmp"));
    // The exporter puts the page number before the extension: cuentas.bmp becomes cuentas.1.bmp to
    // cuentas.4.bmp.
    DtmNmVemdo->frxBMPExport1->ExportTo(r, bmp);
    for (int i = 1; i <= 4; ++i) {
        const QImage imagen(dir.filePath(QStringLiteral("cuentas.%1.bmp").arg(i)));
        ASSERT_FALSE(imagen.isNull()) << i;
        EXPECT_GT(imagen.width(), 700) << i;
        // Looks at one pixel in four, taking every second row and column, and counts those darker
        // than half lightness. Over 1000 such samples is more than stray marks would give.
        int tinta = 0;
        for (int y = 0; y < imagen.height(); y += 2)
            for (int x = 0; x < imagen.width(); x += 2)
                tinta += imagen.pixelColor(x, y).lightness() < 128;
        EXPECT_GT(tinta, 1000) << "blank page " << i;
    }
    // QFile::copy does not overwrite, so a file already at that path stays as it was.
    if (qEnvironmentVariableIsSet("ZNM_KEEP_REPORT"))  // for a look at page 1: pdftoppm -png -f 1 -l 1
        QFile::copy(pdf, qEnvironmentVariable("ZNM_KEEP_REPORT"));
}

TEST_F(ReporteCuentas, TheDesignerOpenedFromThePreviewChangesWhatPrints)
{
    Crear(QStringLiteral("1"));
    ModalDriver ventanas;
    QString despues;
    // The actions are taken in the order they were queued. This one opens the designer from inside
    // itself, so the second action runs to its end before Edit returns here.
    ventanas.Then([&](TForm* form) {
        auto* preview = qobject_cast<TReportPreviewForm*>(form);
        ASSERT_TRUE(preview);
        preview->GoToPage(1);
        preview->Edit();  // the designer, driven below; then the preview prepares again
        // value(1) gives a copy that the reference keeps alive, and an empty page if there were no
        // second one; Debajo would then return its marker.
        const TReportPage& p = preview->Report().Pages.value(1);
        despues = Debajo(p, QStringLiteral("NATURALEZA DE LA CUENTA"));
        form->SetModalResult(mrCancel);
    });
    ventanas.Then([&](TForm* form) {
        auto* designer = qobject_cast<TfrxDesignerForm*>(form);
        ASSERT_TRUE(designer);
        EXPECT_EQ(designer->CurrentPage(), 0);
        TfrxComponent* titulo = Reporte()->FindObject(QStringLiteral("CapNaturaleza"));
        ASSERT_TRUE(titulo);
        // ViewPoint gives the place of the caption in the view, so the selection is made by a real
        // click and not by a call.
        QTest::mouseClick(designer->View->viewport(), Qt::LeftButton, {}, designer->ViewPoint(titulo));
        ASSERT_EQ(designer->Selected(), titulo);
        // With all of the old text selected, the typed keys replace it instead of adding to it.
        designer->TextEdit->selectAll();
        QTest::keyClicks(designer->TextEdit, QStringLiteral("NATURALEZA DE LA CUENTA"));
        QTest::mouseClick(designer->CloseButton, Qt::LeftButton);
    });
    Application()->Guard([&] { FrmNmVemdo->BtnReporteClick(FrmNmVemdo->spbPreview()); });
    EXPECT_EQ(ventanas.Seen(), 2);
    // Markers begin with "<", so any other text means the new caption was printed with a box under
    // it.
    EXPECT_FALSE(despues.startsWith(u'<')) << despues.toStdString();
    // The change is in the template's own object, not only in the pages of that preview.
    EXPECT_EQ(qobject_cast<TfrxMemoView*>(Reporte()->FindObject(QStringLiteral("CapNaturaleza")))->Text(),
              QStringLiteral("NATURALEZA DE LA CUENTA"));
}

namespace {

// A text of exactly n characters, words of capitals as a payroll office
// writes them (a code without blanks), not ending in a blank.
QString Largo(const QString& palabras, int n, const QString& entre = QStringLiteral(" "))
{
    QString texto;
    // Repeats past the length and then cuts: 14 characters asked for 30 grow to 14, 28 and 42
    // before the cut to 30. palabras and entre must not both be empty, or the loop would not end.
    while (texto.size() < n)
        texto += palabras + entre;
    texto.truncate(n);
    // A blank at the end could be trimmed on the way and would leave no ink, so it is swapped for
    // a letter and the length stays n.
    if (texto.endsWith(u' '))
        texto[n - 1] = u'X';
    return texto;
}

} // namespace

// The card keeps its 91 mm: values at their fields' full length print whole,
// each inside its own box, in a smaller letter where they must; short values
// keep theirs.
TEST_F(ReporteCuentas, ValuesAtTheirFullLengthPrintWholeInsideTheirBoxes)
{
    const QString nombre = Largo(QString::fromUtf8("PROVISIÓN PRESTACIONES SOCIALES EMPLEADOS"), 60);
    const QString codigo = Largo(QStringLiteral("51050601BOGOTA"), 30, {});
    const QString sub = Largo(QStringLiteral("SUBCUENTA0987654321"), 20, {});
    const QString clave = Largo(QStringLiteral("CLAVEMENSUAL"), 15, {});
    const QString esquema = Largo(QString::fromUtf8("CONTABILIZACIÓN NÓMINA MENSUAL"), 40);
    const QString centro = Largo(QString::fromUtf8("SEDE NORTE DIRECCIÓN ADMINISTRATIVA Y FINANCIERA"), 80);
    const QString unidad = Largo(QString::fromUtf8("UNIDAD DE NEGOCIO CONSUMO MASIVO REGIONAL"), 80);
    // The codes 11 and 1 point to the GN_NIVEL and NM_UNEST rows renamed below, which is how the
    // two names of 80 characters reach the card.
    Usar({Cuenta(1, codigo, {{"NOM_CUEN", nombre}, {"COD_CLAV", clave}, {"SUB_CUE1", sub}, {"SUB_CUE2", sub},
                             {"SUB_CUE3", sub}, {"SUB_CUE4", sub}, {"SUB_CUE5", sub}, {"MAN_CEOP", "G"},
                             {"COD_CEOP", 11}, {"MAN_UNES", "G"}, {"COD_UNES", 1}}),
          Cuenta(1, "510506", {{"NOM_CUEN", "SUELDOS"}})});
    // These updates come before Crear, so the module reads the long names. The texts are placed
    // between quotes in the SQL as they are and therefore must not contain an apostrophe.
    db->Exec(QStringLiteral("UPDATE NM_PILGO SET NOM_CONT = '%1' WHERE COD_EMPR = 1 AND COD_CONT = 1").arg(esquema));
    db->Exec(QStringLiteral("UPDATE GN_NIVEL SET NOM_NIVE = '%1' WHERE COD_EMPR = 1 AND COD_NIVE = 11").arg(centro));
    db->Exec(QStringLiteral("UPDATE NM_UNEST SET NOM_UNES = '%1' WHERE COD_EMPR = 1 AND COD_UNES = 1").arg(unidad));
    Crear(QStringLiteral("1"));
    const TPreparedReport& r = Preparar();
    ASSERT_EQ(r.Pages.size(), 3);
    const TReportPage& larga = *Tarjeta(r, codigo);

    // Finds an item by its name in the template, for here its box and font matter and not only its
    // text. A missing one is recorded as a failure and gives a blank item, so the checks after it
    // can still run.
    const auto item = [](const TReportPage& p, const char* nombre) {
        for (const TReportItem& i : p.Items)
            if (i.Name == QLatin1String(nombre))
                return i;
        ADD_FAILURE() << "no " << nombre;
        return TReportItem();
    };
    // The names are those of the template's views as well as of the printed items. The first value
    // is the code, four blanks and 40 characters of name, 45 in all.
    const struct {
        const char* nombre;
        QString valor;
    } valores[] = {{"ValContabilizacion", QStringLiteral("1    ") + esquema},
                   {"ValClave", clave},
                   {"ValCodCuen", codigo},
                   {"ValNomCuen", nombre},
                   {"ValSubCue1", sub},
                   {"ValSubCue2", sub},
                   {"ValSubCue3", sub},
                   {"ValSubCue4", sub},
                   {"ValSubCue5", sub},
                   {"ValCodigoCeop", QStringLiteral("11")},
                   {"ValNombreCeop", centro},
                   {"ValCodigoUnes", QStringLiteral("1")},
                   {"ValNombreUnes", unidad}};
    for (const auto& v : valores) {
        SCOPED_TRACE(v.nombre);
        const TReportItem i = item(larga, v.nombre);
        // The view in the template under the same name supplies the designed size, so the test
        // holds no measures of its own for these boxes.
        const auto* vista = qobject_cast<TfrxView*>(DtmNmVemdo->FindComponent(QString::fromLatin1(v.nombre)));
        ASSERT_NE(vista, nullptr);
        // Its box, as the template gives it.
        EXPECT_EQ(i.Rect.size(), QSizeF(vista->FWidth, vista->FHeight));
        // The text must be complete: a value may be set in a smaller letter, down to 5 points, but
        // not shortened.
        EXPECT_EQ(i.Text, v.valor);
        EXPECT_GE(i.Font.SizePt, 5.0);
        // Measures what is drawn, since a box of the right size does not prove that its letters
        // stay inside. An empty area would pass the four edge checks, so it is ruled out first;
        // 0.1 mm is allowed on each side.
        const QRectF tinta = InkMm(i);
        EXPECT_FALSE(tinta.isEmpty());
        EXPECT_GE(tinta.left(), i.Rect.left() - 0.1);
        EXPECT_LE(tinta.right(), i.Rect.right() + 0.1);
        EXPECT_GE(tinta.top(), i.Rect.top() - 0.1);
        EXPECT_LE(tinta.bottom(), i.Rect.bottom() + 0.1);
    }
    // The frame keeps its height, so the long values did not make the card grow.
    EXPECT_EQ(item(larga, "ShpCuenta").Rect.height(), 89.0);
    const TReportPage& corta = *Tarjeta(r, "510506");
    // Letters made smaller for the long account must not carry over to the other card, which keeps
    // 9 points.
    EXPECT_EQ(item(corta, "ValNomCuen").Font.SizePt, 9.0);
    EXPECT_EQ(item(corta, "ValCodCuen").Font.SizePt, 9.0);
}
