// The capture dialog driven through AbrirCaptura with small buttons over the
// demo schemes of company 1 (1 CONTABILIZACIÓN NÓMINA S, 2 PROVISIONES
// PRESTACIONES N, 3 SEGURIDAD SOCIAL S); the dialog is driven with Qt Test
// events from the modal hook.
#include "CapturaFixture.h"

#include "SysUtils.h"

#include <QTableView>

#include <functional>

using namespace ztest;

namespace {

const QStringList kEsquemas = {"SELECT COD_CONT, NOM_CONT, MAN_CLAV", "FROM NM_PILGO", "WHERE COD_EMPR = 1"};
// Marker put into Valores and ValorLookUp before a capture. Finding it afterwards proves that the
// capture left them alone; an empty text proves that it cleared them.
const QString kPrevio = QStringLiteral("previo");

// The key goes to whichever widget has the focus, so the dialog must be active first.
void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
void Esc() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }

// Clicks column 0 of the row with this zero-based index. If there is no such row the cell
// rectangle is invalid, and a fixed point in the viewport is clicked instead, which is how the
// case without rows tries its double click.
void DobleClic(int fila)
{
    QTableView* vista = Captura->DBGrid1->View();
    const QRect celda = vista->visualRect(vista->model()->index(fila, 0));
    const QPoint punto = celda.isValid() ? celda.center() : QPoint(20, 20);
    // As a user does: the first press of the two, then the double click.
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, punto);
}

// Returns the current row's COD_CONT, not its position: in company 1 the row at index 1 has code
// 2.
int Fila() { return Captura->CdsTmp->FieldByName(QStringLiteral("COD_CONT"))->AsInteger(); }

// Finds the scheme by its code in the incremental search, then Enter.
void ElegirConEnter(const QString& codigo)
{
    // The text is looked up in the column selected in CmbCampos, which is COD_CONT, the first
    // item, when the dialog opens. If the search lands on another row the ASSERT returns before
    // Enter, so a wrong row is not accepted.
    Captura->edtBusqueda->SetFocus();
    QTest::keyClicks(Captura->edtBusqueda->Widget(), codigo);
    ASSERT_EQ(Captura->CdsTmp->FieldByName(QStringLiteral("COD_CONT"))->AsString(), codigo);
    Enter();
}

// One capture: what the button is given, what the user does, and what must hold afterwards. Casos
// fills the members by position, so their order here and there must match.
struct Caso {
    const char* nombre;
    QStringList sql;
    QStringList variables, destino, titulos;
    QString lookUp;
    // Whether the destination is put in edit before the capture. Without it an accepted row still
    // fills Valores, but neither the record nor ValorLookUp changes.
    bool editar;
    std::function<void()> dialogo; // drives the shown dialog and ends it
    bool aceptado;
    // A value is added before its field is written. With NOM_CONT lacking a usable DESTINO line,
    // both "3" and "SEGURIDAD SOCIAL" are here while the record reads 3|ANTES|N. A bad VARIABLES
    // line adds nothing and ends the copy: COD_CONT, blank, NOM_CONT gives just "3". The capture
    // counts as accepted in both situations.
    QStringList valores;
    // The exact messages in order; an empty list means that none may appear.
    QStringList mensajes;
    QString registro;
    // Accepting in edit with no LookUpField empties it. A LookUpField that is not a column leaves
    // the old value and gives one message per variable, hence three for three variables.
    QString valorLookUp;
    QString columnas; // how the opening for the columns ended
};

// Compared whole, so the spaces at both ends count.
const QString kLookUp = QStringLiteral(
    " Error de parametrización de componente [ZPFPrueba] campo LookUpField [NO_HAY] no encontrado en query de consulta ");
const QString kTitulos = QStringLiteral("[Error en TITULOS][Falta definicion de titulos]");

// The dialog steps are only stored here and run once the dialog shows. They reach it through the
// global Captura, so the list can be built before any form exists.
std::vector<Caso> Casos()
{
    const QStringList todas = {"COD_CONT", "NOM_CONT", "MAN_CLAV"};
    return {
        {"TagCeroMuestraTodoYEnEdicionEscribe", kEsquemas, {"cod_cont ", " Nom_Cont"}, {" COD_CONT", "nom_cont"},
         {"Código", "Nombre", "Clave"}, QString(), true,
         [] {
             // This case writes its variables and destinations with stray spaces and mixed case,
             // and they must still match. MAN_CLAV is in neither list, so the record keeps N
             // although scheme 3 has S.
             EXPECT_EQ(Captura->Caption(), QStringLiteral(" Lista de Valores"));
             EXPECT_EQ(Captura->CdsTmp->RecordCount(), 3);
             EXPECT_TRUE(Captura->BitBtnAceptar->Enabled());
             EXPECT_EQ(TitulosDeLaGrilla(), (QStringList{"Código", "Nombre", "Clave"}));
             EXPECT_EQ(Captura->CmbCampos->Items(), (QStringList{"Código", "Nombre", "Clave"}));
             EXPECT_EQ(Captura->CmbCampos->Codigos(), (QStringList{"COD_CONT", "NOM_CONT", "MAN_CLAV"}));
             EXPECT_EQ(Captura->CmbCampos->ItemIndex(), 0);
             EXPECT_TRUE(Captura->LblVersion->Caption().startsWith(QStringLiteral("Versión ")));
             ElegirConEnter(QStringLiteral("3"));
         },
         true, {"3", "SEGURIDAD SOCIAL"}, {}, "3|SEGURIDAD SOCIAL|N", "", " AND 1=0"},
        {"WhereEnMinusculasEnMedioDeUnaLinea", {"select cod_cont, nom_cont, man_clav from nm_pilgo where cod_empr = 1"},
         {"COD_CONT"}, {"COD_CONT"}, {}, QString(), true, [] { ElegirConEnter(QStringLiteral("2")); }, true, {"2"}, {},
         "2|ANTES|N", "", " AND 1=0"},
        {"SinWhereSeAbreConWhere", {"SELECT COD_CONT, NOM_CONT, MAN_CLAV", "FROM NM_PILGO"}, {"COD_CONT"},
         {"COD_CONT"}, {}, QString(), true,
         [] {
             // With no WHERE in the text, the columns query must end in " WHERE 1=0" instead of "
             // AND 1=0".
             EXPECT_EQ(Captura->CdsTmp->RecordCount(), 6); // every company's schemes
             Esc();
         },
         false, {kPrevio}, {}, "9|ANTES|N", kPrevio, " WHERE 1=0"},
        {"DosTitulosParaTresColumnas", kEsquemas, {"COD_CONT"}, {"COD_CONT"}, {"Código", "Nombre"}, QString(), true,
         [] {
             // Too few titles affect the two controls differently. The grid drops them all and
             // shows column names, while the combo keeps the two given and uses the column name
             // for the third.
             EXPECT_EQ(TitulosDeLaGrilla(), (QStringList{"COD_CONT", "NOM_CONT", "MAN_CLAV"}));
             EXPECT_EQ(Captura->CmbCampos->Items(), (QStringList{"Código", "Nombre", "MAN_CLAV"}));
             Esc();
         },
         false, {kPrevio}, {kTitulos, kTitulos}, "9|ANTES|N", kPrevio, " AND 1=0"},
        {"SinTitulosYConDobleClic", kEsquemas, {"COD_CONT", "NOM_CONT"}, {"COD_CONT", "NOM_CONT"}, {}, QString(), true,
         [] {
             // Giving no titles at all is allowed: column names are shown and no message appears,
             // unlike a list that is too short.
             EXPECT_EQ(TitulosDeLaGrilla(), (QStringList{"COD_CONT", "NOM_CONT", "MAN_CLAV"}));
             EXPECT_EQ(Captura->CmbCampos->Items(), (QStringList{"COD_CONT", "NOM_CONT", "MAN_CLAV"}));
             // Index 1 is scheme 2. The double click alone accepts the row, with no Enter or
             // button.
             DobleClic(1);
         },
         true, {"2", "PROVISIONES PRESTACIONES"}, {}, "2|PROVISIONES PRESTACIONES|N", "", " AND 1=0"},
        {"SinFilasNiEnterNiDobleClicAceptan", {"SELECT COD_CONT, NOM_CONT, MAN_CLAV", "FROM NM_PILGO", "WHERE COD_EMPR = 99"},
         {"COD_CONT"}, {"COD_CONT"}, {}, QString(), true,
         [] {
             EXPECT_FALSE(Captura->BitBtnAceptar->Enabled());
             Captura->edtBusqueda->SetFocus();
             Enter();
             DobleClic(0);
             // Neither attempt may have ended the dialog; Esc does, so the capture reports a
             // cancel and the marker stays in Valores.
             EXPECT_EQ(Captura->ModalResult(), mrNone);
             Esc();
         },
         false, {kPrevio}, {}, "9|ANTES|N", kPrevio, " AND 1=0"},
        {"EnConsultaSoloLosValores", kEsquemas, {"COD_CONT", "NOM_CONT"}, {"COD_CONT", "NOM_CONT"}, {}, QString(), false,
         [] {
             // The search by value puts its text into the incremental search.
             Captura->edtValor->SetText(QStringLiteral("2"));
             Captura->SpeedButton1->Click();
             EXPECT_EQ(Captura->edtBusqueda->Text(), QStringLiteral("2"));
             EXPECT_EQ(Fila(), 2);
             // The destination is only being browsed, so scheme 2 goes to Valores while the record
             // stays 9|ANTES|N.
             Enter();
         },
         true, {"2", "PROVISIONES PRESTACIONES"}, {}, "9|ANTES|N", kPrevio, " AND 1=0"},
        {"SegundaVariableVacia", kEsquemas, {"COD_CONT", "  ", "NOM_CONT"}, {"COD_CONT", "NOM_CONT", "NOM_CONT"}, {},
         QString(), true, [] { ElegirConEnter(QStringLiteral("3")); }, true, {"3"},
         {"[Error en VARIABLES][Linea (2) vacia ]"}, "3|ANTES|N", "", " AND 1=0"},
        {"VariableQueNoEsColumna", kEsquemas, {"COD_CONT", " nom_xx "}, {"COD_CONT", "NOM_CONT"}, {}, QString(), true,
         [] { ElegirConEnter(QStringLiteral("3")); }, true, {"3"},
         {"[Error en VARIABLES][no existe variable <NOM_XX> en Query ]"}, "3|ANTES|N", "", " AND 1=0"},
        {"DestinoSinSegundaLinea", kEsquemas, {"COD_CONT", "NOM_CONT"}, {"COD_CONT"}, {}, QString(), true,
         [] { ElegirConEnter(QStringLiteral("3")); }, true, {"3", "SEGURIDAD SOCIAL"},
         {"[Error en DESTINO][Linea (2) vacia ]"}, "3|ANTES|N", "", " AND 1=0"},
        {"DestinoQueNoEsCampo", kEsquemas, {"COD_CONT", "NOM_CONT"}, {"COD_CONT", "NOM_XX"}, {}, QString(), true,
         [] { ElegirConEnter(QStringLiteral("3")); }, true, {"3", "SEGURIDAD SOCIAL"}, {"Field 'NOM_XX' not found"},
         "3|ANTES|N", "", " AND 1=0"},
        {"LookUpFieldQueNoEsColumnaTresVeces", kEsquemas, todas, todas, {}, QStringLiteral("NO_HAY"), true,
         [] { ElegirConEnter(QStringLiteral("3")); }, true, {"3", "SEGURIDAD SOCIAL", "S"}, {kLookUp, kLookUp, kLookUp},
         "3|SEGURIDAD SOCIAL|S", kPrevio, " AND 1=0"},
        {"LookUpFieldYBusquedaDeTextoSinMayusculas", kEsquemas, todas, todas, {}, QStringLiteral(" nom_cont "), true,
         [] {
             // Item 1 is NOM_CONT, so the search now runs over text: "prov" finds PROVISIONES
             // PRESTACIONES, code 2, whatever the case. The LookUpField " nom_cont " also matches
             // despite its spaces and case, and ValorLookUp receives the name.
             Captura->CmbCampos->SetItemIndex(1);
             Captura->edtBusqueda->SetFocus();
             QTest::keyClicks(Captura->edtBusqueda->Widget(), QStringLiteral("prov"));
             EXPECT_EQ(Fila(), 2);
             Enter();
         },
         true, {"2", "PROVISIONES PRESTACIONES", "N"}, {}, "2|PROVISIONES PRESTACIONES|N", "PROVISIONES PRESTACIONES",
         " AND 1=0"},
        {"UnaLetraEnUnaBusquedaNumericaSeDeshace", kEsquemas, {"COD_CONT"}, {"COD_CONT"}, {}, QString(), true,
         [] {
             Captura->edtBusqueda->SetFocus();
             QTest::keyClicks(Captura->edtBusqueda->Widget(), QStringLiteral("2"));
             // Filled so that its clearing can be seen: the rejected letter restores "2" in the
             // search and also empties this box.
             Captura->edtValor->SetText(QStringLiteral("algo"));
             QTest::keyClicks(Captura->edtBusqueda->Widget(), QStringLiteral("a"));
             EXPECT_EQ(Captura->edtBusqueda->Text(), QStringLiteral("2"));
             EXPECT_EQ(Captura->edtValor->Text(), QString());
             EXPECT_EQ(Fila(), 2);
             // The search column changed: both texts go.
             Captura->edtValor->SetText(QStringLiteral("x"));
             // The handler is called directly with the combo as sender. The selected column is
             // still the same, yet both texts are cleared.
             Captura->CmbCampos->OnClick(Captura->CmbCampos);
             EXPECT_EQ(Captura->edtBusqueda->Text(), QString());
             EXPECT_EQ(Captura->edtValor->Text(), QString());
             Esc();
         },
         false, {kPrevio}, {}, "9|ANTES|N", kPrevio, " AND 1=0"},
    };
}

class CasosDeCaptura : public CapturaFixture, public ::testing::WithParamInterface<Caso> {};

} // namespace

// Runs one Caso from start to end: marks the button's results, opens the capture, lets the case
// drive the dialog, then compares the result, the record, the messages and the queries that
// reached the server.
TEST_P(CasosDeCaptura, TheCaptureDoesWhatItsButtonAndTheUserSay)
{
    const Caso& caso = GetParam();
    TZPField* boton = Boton(caso.sql, caso.variables, caso.destino, caso.titulos);
    boton->SetLookUpField(caso.lookUp);
    boton->Valores()->SetStrings({kPrevio});
    boton->SetValorLookUp(kPrevio);
    if (caso.editar)
        destino->Edit();

    Messages mensajes;
    // The steps must be queued before AbrirCaptura, which does not return until the dialog has
    // ended.
    ModalDriver modal;
    modal.Then([&](TForm* forma) {
        // Leaves only this lambda on failure, so the case's steps do not run against some other
        // form.
        ASSERT_EQ(forma, Captura);
        Activar(forma);
        caso.dialogo();
    });
    const bool aceptado = AbrirCaptura(boton);

    // The button's Tag was not set, so the capture dialog is the only one; a criteria dialog would
    // make this 2.
    EXPECT_EQ(modal.Seen(), 1);
    EXPECT_EQ(aceptado, caso.aceptado);
    EXPECT_EQ(boton->Valores()->Strings(), caso.valores);
    EXPECT_EQ(mensajes.Texts(), caso.mensajes);
    EXPECT_EQ(Registro(), caso.registro);
    EXPECT_EQ(boton->ValorLookUp(), caso.valorLookUp);
    // The capture neither posts nor starts an edit: the dataset stays in the state the test gave
    // it.
    EXPECT_EQ(destino->State(), caso.editar ? dsEdit : dsBrowse);
    // The columns first, with a condition that is never true; then the rows.
    const QStringList textos = TextosTemporal();
    // Guards the two indexed reads below.
    ASSERT_GE(textos.size(), 2);
    EXPECT_TRUE(textos[0].endsWith(caso.columnas)) << textos[0].toStdString();
    // Without criteria the rows query is the button's own text with nothing added; trimming
    // ignores line ends.
    EXPECT_EQ(textos[1].trimmed(), boton->SQL()->Text().trimmed());
    // The button's own lists are as they were; the dataset is closed again.
    EXPECT_EQ(boton->Variables()->Strings(), caso.variables);
    EXPECT_EQ(boton->Destino()->Strings(), caso.destino);
    EXPECT_FALSE(Captura->CdsTmp->Active());
    EXPECT_FALSE(Captura->Visible());
}

// The name becomes part of the test's name, so googletest needs it unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Captura, CasosDeCaptura, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

// With Tag 7 two dialogs follow each other, the criteria and then the capture, so two steps are
// queued in that order. The typed value must reach the server as a parameter and not inside the
// SQL text.
TEST_F(CapturaFixture, AnyOtherTagOpensTheCriteriaFirstAndTheirValuesTravelBound)
{
    TZPField* boton = Boton(kEsquemas, {"COD_CONT"}, {"COD_CONT"}, {"Código", "Nombre", "Clave"});
    boton->SetTag(7);
    ModalDriver modal;
    modal.Then([](TForm* criterios) {
        EXPECT_EQ(criterios->Name(), QStringLiteral("FrmZSDBQbe"));
        // The criteria name the columns by their titles.
        EXPECT_EQ(qobject_cast<TLabel*>(criterios->FindComponent(QStringLiteral("LblCampo_COD_CONT")))->Caption(),
                  QStringLiteral("Código"));
        // "Contains" turns the typed "seguridad" into the bound value %SEGURIDAD%, in upper case
        // with a wildcard on each side. Only scheme 3 matches, hence one record below.
        qobject_cast<TComboBox*>(criterios->FindComponent(QStringLiteral("CmbOper_NOM_CONT")))
            ->SetItemIndex(TZSDBQbe::opContiene);
        qobject_cast<TEdit*>(criterios->FindComponent(QStringLiteral("EdtValor_NOM_CONT")))->SetText(QStringLiteral("seguridad"));
        qobject_cast<TButton*>(criterios->FindComponent(QStringLiteral("BtnAceptar")))->Click();
    });
    modal.Then([](TForm* forma) {
        EXPECT_EQ(forma, Captura);
        EXPECT_EQ(Captura->CdsTmp->RecordCount(), 1);
        EXPECT_EQ(Fila(), 3);
        Captura->BitBtnAceptar->Click();
    });
    EXPECT_TRUE(AbrirCaptura(boton));
    EXPECT_EQ(modal.Seen(), 2);
    EXPECT_EQ(boton->Valores()->Strings(), QStringList{"3"});
    // The rows query is the last open, after the one for the columns.
    const AperturaVista& conFilas = aperturas->last();
    EXPECT_FALSE(conFilas.texto.contains(QStringLiteral("SEGURIDAD"), Qt::CaseInsensitive)) << conFilas.texto.toStdString();
    ASSERT_EQ(conFilas.parametros.size(), 1);
    EXPECT_EQ(conFilas.parametros[0].value.toString(), QStringLiteral("%SEGURIDAD%"));
}

// The first capture accepts scheme 2 and the second, on the same button, is cancelled. Valores
// must still hold the first result, so opening the dialog alone may not clear it.
TEST_F(CapturaFixture, CancellingAfterAnAcceptedCaptureKeepsTheEarlierValues)
{
    TZPField* boton = Boton(kEsquemas, {"COD_CONT", "NOM_CONT"}, {"COD_CONT", "NOM_CONT"});
    ModalDriver modal;
    modal.Then([](TForm* forma) {
        Activar(forma);
        ElegirConEnter(QStringLiteral("2"));
    });
    modal.Then([](TForm* forma) {
        Activar(forma);
        // The dialog opens afresh: no search text is left from before.
        EXPECT_EQ(Captura->edtBusqueda->Text(), QString());
        Captura->BitBtn2->Click();
    });
    EXPECT_TRUE(AbrirCaptura(boton));
    EXPECT_FALSE(AbrirCaptura(boton));
    EXPECT_EQ(boton->Valores()->Strings(), (QStringList{"2", "PROVISIONES PRESTACIONES"}));
    // The destination was never put in edit, so even the accepted capture wrote nothing to it.
    EXPECT_EQ(Registro(), QStringLiteral("9|ANTES|N"));
}

// WHERE is found inside NOWHERE_NAME, so the query ends "FROM NM_PILGO AND 1=0", which is not
// valid SQL. It fails on the columns query, before the dialog shows, so the exception leaves
// AbrirCaptura.
TEST_F(CapturaFixture, AQueryTheServerRefusesOpensNoDialogAndChangesNothing)
{
    // WHERE inside a word counts: " AND 1=0" follows a text without WHERE.
    TZPField* boton = Boton({"SELECT COD_CONT, NOM_CONT AS NOWHERE_NAME", "FROM NM_PILGO"}, {"COD_CONT"}, {"COD_CONT"});
    boton->Valores()->SetStrings({kPrevio});
    destino->Edit();
    // No steps are queued; it is here to count dialogs, and none may appear.
    ModalDriver modal;
    EXPECT_THROW(AbrirCaptura(boton), EDatabaseError);
    EXPECT_EQ(modal.Seen(), 0);
    // Only the columns query was sent; the rows query is not tried after the refusal.
    ASSERT_EQ(TextosTemporal().size(), 1);
    EXPECT_TRUE(TextosTemporal()[0].endsWith(QStringLiteral(" AND 1=0")));
    EXPECT_EQ(Captura->ZSDBQbe1->Tag(), 1);
    EXPECT_EQ(boton->Valores()->Strings(), QStringList{kPrevio});
    EXPECT_EQ(Registro(), QStringLiteral("9|ANTES|N"));
    EXPECT_EQ(destino->State(), dsEdit);
    EXPECT_FALSE(Captura->CdsTmp->Active());
    EXPECT_FALSE(Captura->Visible());
}

// A format made only of spaces counts as blank, and one with content is kept. Each round cancels
// the dialog, so the change comes from opening it and not from accepting a row.
TEST_F(CapturaFixture, ABlankShortDateFormatBecomesDayMonthYearForTheWholeProcess)
{
    const struct {
        QString antes, despues;
    } casos[] = {{QString(), "dd/MM/yyyy"}, {"  ", "dd/MM/yyyy"}, {"yyyy-MM-dd", "yyyy-MM-dd"}};
    TZPField* boton = Boton(kEsquemas, {"COD_CONT"}, {"COD_CONT"});
    for (const auto& caso : casos) {
        SetShortDateFormat(caso.antes);
        ModalDriver modal;
        modal.Then([](TForm*) { Captura->BitBtn2->Click(); });
        AbrirCaptura(boton);
        EXPECT_EQ(ShortDateFormat(), caso.despues);
        EXPECT_EQ(Captura->ZSDBQbe1->FormatoFecha(), caso.despues);
        EXPECT_TRUE(Captura->ZSDBQbe1->UsarFormatoFecha());
    }
}

// The raised tag lets a field's own handler tell a capture's write from any other: with Tag 5 the
// handler sees 1005, and 5 is back afterwards, also when the handler throws.
TEST_F(CapturaFixture, TheDestinationFieldsTagIsRaisedBy1000WhileWrittenAndRestoredAlsoOnARefusal)
{
    TZPField* boton = Boton(kEsquemas, {"COD_CONT", "NOM_CONT"}, {"COD_CONT", "NOM_CONT"});
    codCont->SetTag(5);
    nomCont->SetTag(5);
    QList<int> vistos;
    // OnValidate runs during the write, the moment at which the tag is raised.
    codCont->OnValidate = [&](TField* f) { vistos << f->Tag(); };
    nomCont->OnValidate = [&](TField* f) {
        vistos << f->Tag();
        // Refuses only scheme 3's name, so the first capture, of scheme 2, goes through and the
        // second fails on its second field.
        if (f->AsString() == QLatin1String("SEGURIDAD SOCIAL"))
            throw Exception(QStringLiteral("Nombre no permitido"));
    };
    destino->Edit();

    Messages mensajes;
    ModalDriver modal;
    modal.Then([](TForm* forma) {
        Activar(forma);
        ElegirConEnter(QStringLiteral("2"));
    });
    EXPECT_TRUE(AbrirCaptura(boton));
    // One validation per field, each with 5 + 1000.
    EXPECT_EQ(vistos, (QList<int>{1005, 1005}));
    EXPECT_EQ(codCont->Tag(), 5);
    EXPECT_EQ(nomCont->Tag(), 5);
    EXPECT_EQ(Registro(), QStringLiteral("2|PROVISIONES PRESTACIONES|N"));

    // Refused: a double click shows the error and the dialog stays; Aceptar
    // then closes it as accepted, and the values of both copies are kept.
    vistos.clear();
    modal.Then([](TForm* forma) {
        Activar(forma);
        Captura->edtBusqueda->SetFocus();
        QTest::keyClicks(Captura->edtBusqueda->Widget(), QStringLiteral("3"));
        // Index 2 is scheme 3. The code is written, then the name is refused, so the dialog stays
        // open.
        DobleClic(2);
        EXPECT_EQ(Captura->ModalResult(), mrNone);
        EXPECT_TRUE(Captura->Visible());
        QTest::mouseClick(Captura->BitBtnAceptar->Widget(), Qt::LeftButton);
    });
    EXPECT_TRUE(AbrirCaptura(boton));
    // Two attempts, by double click and by Aceptar, each validate both fields: four entries, and
    // one message per attempt.
    EXPECT_EQ(vistos, (QList<int>{1005, 1005, 1005, 1005}));
    EXPECT_EQ(codCont->Tag(), 5);
    EXPECT_EQ(nomCont->Tag(), 5);
    EXPECT_EQ(mensajes.Texts(), (QStringList{"Nombre no permitido", "Nombre no permitido"}));
    // The code from the refused copy stays, beside the name left by the first capture.
    EXPECT_EQ(Registro(), QStringLiteral("3|PROVISIONES PRESTACIONES|N"));
    EXPECT_EQ(destino->State(), dsEdit);
    // Each attempt adds its pair, and the name is added although its field refuses it. Scheme 2
    // from the first capture is gone, so the list is cleared once per capture and not once per
    // attempt.
    EXPECT_EQ(boton->Valores()->Strings(), (QStringList{"3", "SEGURIDAD SOCIAL", "3", "SEGURIDAD SOCIAL"}));
}

// A long list arrives in packets: opening the dialog and enabling Aceptar
// read only the first one, and the search still reaches a row past it.
TEST_F(CapturaFixture, ALongListIsReadInPacketsAndSearchedPastTheFirstOne)
{
    constexpr int kFilas = 250;
    // arg(i) fills both marks, so row 240 gets code 240 and the name ESQUEMA 240. Company 50 keeps
    // these rows apart from the schemes of company 1.
    for (int i = 1; i <= kFilas; ++i)
        db->Exec(QStringLiteral("INSERT INTO NM_PILGO (COD_EMPR, COD_CONT, NOM_CONT, MAN_CLAV) VALUES (50, %1, "
                                "'ESQUEMA %1', 'N')")
                     .arg(i));
    TZPField* boton = Boton({"SELECT COD_CONT, NOM_CONT, MAN_CLAV", "FROM NM_PILGO", "WHERE COD_EMPR = 50"},
                            {"COD_CONT", "NOM_CONT"}, {"COD_CONT", "NOM_CONT"});
    destino->Edit();
    ModalDriver modal;
    modal.Then([&](TForm* forma) {
        Activar(forma);
        EXPECT_TRUE(Captura->BitBtnAceptar->Enabled());
        // Fewer than 250 rows read means that neither showing the grid nor enabling Aceptar
        // fetched the whole list.
        EXPECT_LT(Captura->CdsTmp->FetchedCount(), kFilas);
        // Code 240 lies near the end, so the search has to read on when the packets fetched so far
        // stop before it.
        ElegirConEnter(QStringLiteral("240"));
    });
    EXPECT_TRUE(AbrirCaptura(boton));
    EXPECT_EQ(boton->Valores()->Strings(), (QStringList{"240", "ESQUEMA 240"}));
    EXPECT_EQ(Registro(), QStringLiteral("240|ESQUEMA 240|N"));
}

// The rows are opened while the dialog is showing, so a refusal becomes a message and the dialog
// stays, whereas a refused columns query throws out of AbrirCaptura. The countdown of 1 lets the
// columns query pass and stops the next one.
TEST_F(CapturaFixture, ARowsQueryRefusedAsTheDialogShowsLeavesItOpenWithNothingToAccept)
{
    TZPField* boton = Boton(kEsquemas, {"COD_CONT"}, {"COD_CONT"});
    boton->Valores()->SetStrings({kPrevio});
    destino->Edit();
    *rehusarTemporal = 1; // the columns pass, the rows are refused
    Messages mensajes;
    ModalDriver modal;
    modal.Then([&](TForm* forma) {
        Activar(forma);
        // The refusal has already been reported when this step runs.
        EXPECT_EQ(mensajes.Texts(), QStringList{"Consulta rehusada por el servidor"});
        EXPECT_TRUE(Captura->Visible());
        EXPECT_FALSE(Captura->BitBtnAceptar->Enabled());
        Captura->edtBusqueda->SetFocus();
        // Enter in the search box must not accept when no rows were loaded, so the dialog has to
        // be cancelled.
        Enter();
        EXPECT_EQ(Captura->ModalResult(), mrNone);
        Captura->BitBtn2->Click();
    });
    EXPECT_FALSE(AbrirCaptura(boton));
    // The refusal is collected as a message and does not count as a second dialog.
    EXPECT_EQ(modal.Seen(), 1);
    EXPECT_EQ(boton->Valores()->Strings(), QStringList{kPrevio});
    EXPECT_EQ(Registro(), QStringLiteral("9|ANTES|N"));
    EXPECT_FALSE(Captura->CdsTmp->Active());
}
