// The account record rules and the controls that follow the current account,
// through the real data module, main form and server: writes by code, by the
// grid and by the form's controls, saves checked through plain SQL.
#include "ReglasFixture.h"

#include "AppServer.h"
#include "ZNavegador.h"

#include <QLineEdit>
#include <QToolButton>

using namespace ztest;

namespace {

using Reglas = ReglasCuentas;

// Compared as whole texts, accents included, so a change of wording in the module fails these
// tests.
const QString kFaltaTipo = QString::fromUtf8("Falta Definición de Tipo de Tercero");
const QString kFaltaNit = QString::fromUtf8("Falta Definición de Nit Tercero");
const QString kNaturaleza = QString::fromUtf8("La Naturaleza de la cuenta no es válida");
const QString kCentro = QString::fromUtf8("El caracter asignado a Maneja Centro de Costo no es válido");
const QString kTercero = QString::fromUtf8("El caracter asignado a Maneja Tercero no es válido");

// MAN_TERC, TIP_TERC, NIT_TERC, MAN_CCOS, OBS_ACUM and NAT_CUEN, "-" for null.
QString Dependientes()
{
    // The order is that of the expected strings below: "S,O,123,-,N,-" reads as third parties "S",
    // type "O", number 123, cost centre null, observations "N", nature null.
    QStringList v;
    for (const char* c : {"MAN_TERC", "TIP_TERC", "NIT_TERC", "MAN_CCOS", "OBS_ACUM", "NAT_CUEN"}) {
        TField* f = DtmNmVemdo->QryNmVemdo->FieldByName(QString::fromLatin1(c));
        v << (f->IsNull() ? QStringLiteral("-") : f->AsString());
    }
    return v.join(u',');
}

// One column write, applied through Escribir(). An empty QVariant() writes null.
struct Escritura {
    const char* campo;
    QVariant valor;
};

// An employee account with a cost centre whose observations are carried.
const QList<Escritura> kEmpleado = {{"MAN_TERC", "S"}, {"TIP_TERC", "E"}, {"MAN_CCOS", "S"}, {"OBS_ACUM", "S"}};
// The order counts: kOtro.mid(0, 2) further down is the same account without its number.
const QList<Escritura> kOtro = {{"MAN_TERC", "S"}, {"TIP_TERC", "O"}, {"NIT_TERC", 123.0}};

} // namespace

TEST_P(Reglas, ANewAccountTakesItsDefaultsAndSavesWithDotsForItsEmptyLevels)
{
    // The second taken off allows for a stamp that holds no fractions of a second.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    Cuentas()->Append();
    // These six get no default, and the rules that fill some of them have not run, since no column
    // has been written yet.
    EXPECT_EQ(Dependientes(), "-,-,-,-,-,-");
    const struct {
        const char* campo;
        const char* valor;
    } defaults[] = {{"COD_EMPR", "1"}, {"ACT_USUA", "DEMO"}, {"ACT_ESTA", "A"}, {"MAN_BASE", "N"},
                    {"TIP_EMBA", "B"}, {"TIP_NOMI", "N"},    {"MAN_ARBO", "N"}, {"TIP_CUEN", "N"}};
    for (const auto& d : defaults)
        EXPECT_EQ(Valor(d.campo), QString::fromLatin1(d.valor)) << d.campo;
    EXPECT_GE(Cuentas()->FieldByName("ACT_HORA")->AsDateTime(), antes);
    for (const char* nivel : {"SUB_CUE1", "SUB_CUE2", "SUB_CUE3", "SUB_CUE4", "SUB_CUE5", "COD_CONT", "COD_CUEN"})
        EXPECT_TRUE(Cuentas()->FieldByName(QString::fromLatin1(nivel))->IsNull()) << nivel;

    // Third parties and type still null pass the check; empty levels get ".".
    Escribir("COD_CONT", 1);
    Escribir("COD_CUEN", "519901");
    // Five sorts of level in one record: a code with a leading blank, which must be saved as it
    // is, then spaces, an empty text, an untouched null (SUB_CUE4) and a tab. The last four all
    // count as empty and become ".".
    Escribir("SUB_CUE1", " 01");
    Escribir("SUB_CUE2", "   ");
    Escribir("SUB_CUE3", "");
    Escribir("SUB_CUE5", "\t");
    Cuentas()->Post();
    EXPECT_EQ(Filas("COD_EMPR = 1 AND COD_CONT = 1 AND COD_CUEN = '519901' AND SUB_CUE1 = ' 01' AND SUB_CUE2 = '.' "
                    "AND SUB_CUE3 = '.' AND SUB_CUE4 = '.' AND SUB_CUE5 = '.' AND ACT_ESTA = 'A' AND ACT_USUA = 'DEMO' "
                    "AND MAN_TERC IS NULL AND TIP_TERC IS NULL AND TIP_CUEN = 'N' AND TIP_EMBA = 'B'"),
              1);
}

TEST_P(Reglas, EnteringEditStampsTheAccountAndCancellingTakesTheStampsBack)
{
    // Gives the row stamps that differ from what an edit writes, so that "A" to "M" and "OTRO" to
    // "DEMO" show as changes.
    db->Exec(QStringLiteral("UPDATE NM_VEMDO SET ACT_USUA = 'OTRO', ACT_ESTA = 'A' WHERE CAS_CONT = 22"));
    Escoger(1);
    IrACaso(kProvision);
    // Taken before Edit() and over every field, so the comparison after Cancel() covers ACT_HORA
    // and any column the stamping might touch besides the three checked.
    const QString guardado = Registro();
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    Cuentas()->Edit();
    EXPECT_EQ(Valor("ACT_ESTA"), "M");
    EXPECT_EQ(Valor("ACT_USUA"), "DEMO");
    EXPECT_GE(Cuentas()->FieldByName("ACT_HORA")->AsDateTime(), antes);
    Cuentas()->Cancel();
    EXPECT_EQ(Registro(), guardado);

    // The cancelled edit left nothing behind, so this second one has to stamp again; the count
    // then shows that the stamps reach the table and not just the record in memory.
    Cuentas()->Edit();
    Escribir("NOM_CUEN", "PROVISIÓN CESANTÍAS AJUSTADA");
    Cuentas()->Post();
    EXPECT_EQ(Filas("CAS_CONT = 22 AND ACT_ESTA = 'M' AND ACT_USUA = 'DEMO'"), 1);
}

// Each case starts from a new account with the writes of "antes", makes one
// more write by code and looks at the dependent columns and the controls.
TEST_P(Reglas, EveryWriteRunsTheFieldChecksAndTheChangeRules)
{
    // In these cases the observation controls are open just where MAN_TERC is "S", TIP_TERC is "E"
    // and MAN_CCOS is "S", in capitals. An accepted write to one of those columns that leaves the
    // three otherwise sets OBS_ACUM to "N"; a write to NAT_CUEN alone leaves it null. Example:
    // kOtro gives "S,O,123,-,N,-", and writing type "E" clears the number, which makes
    // "S,E,-,-,N,-".
    const struct {
        const char* nombre;
        QList<Escritura> antes;
        Escritura escritura;
        QString rechazo;      // empty: accepted
        const char* esperado; // Dependientes() afterwards
        bool abiertas;
    } casos[] = {
        {"no third parties clears type and number", kOtro, {"MAN_TERC", "N"}, {}, "N,-,-,-,N,-", false},
        {"no third parties on an employee account", kEmpleado, {"MAN_TERC", "N"}, {}, "N,-,-,S,N,-", false},
        {"yes to third parties keeps type and number", {{"MAN_TERC", "N"}}, {"MAN_TERC", "S"}, {}, "S,-,-,-,N,-", false},
        {"yes again keeps type and number", kOtro, {"MAN_TERC", "S"}, {}, "S,O,123,-,N,-", false},
        {"other to employee clears the number", kOtro, {"TIP_TERC", "E"}, {}, "S,E,-,-,N,-", false},
        {"other to entity keeps the number", kOtro, {"TIP_TERC", "N"}, {}, "S,N,123,-,N,-", false},
        {"a lower-case type is no code", kEmpleado, {"TIP_TERC", "e"}, {}, "S,e,-,S,N,-", false},
        {"cost centre again keeps the observations", kEmpleado, {"MAN_CCOS", "S"}, {}, "S,E,-,S,S,-", true},
        {"no cost centre drops the observations", kEmpleado, {"MAN_CCOS", "N"}, {}, "S,E,-,N,N,-", false},
        {"cost centre null", kEmpleado, {"MAN_CCOS", QVariant()}, {}, "S,E,-,-,N,-", false},
        {"third parties empty", kEmpleado, {"MAN_TERC", ""}, {}, "-,E,-,S,N,-", false},
        {"cost centre lower case", kEmpleado, {"MAN_CCOS", "s"}, kCentro, "S,E,-,S,S,-", true},
        {"cost centre X", kEmpleado, {"MAN_CCOS", "X"}, kCentro, "S,E,-,S,S,-", true},
        {"cost centre blank", kEmpleado, {"MAN_CCOS", " "}, kCentro, "S,E,-,S,S,-", true},
        {"third parties lower case", kEmpleado, {"MAN_TERC", "s"}, kTercero, "S,E,-,S,S,-", true},
        {"third parties X", kEmpleado, {"MAN_TERC", "X"}, kTercero, "S,E,-,S,S,-", true},
        {"nature X", {{"NAT_CUEN", "D"}}, {"NAT_CUEN", "X"}, kNaturaleza, "-,-,-,-,-,D", false},
        {"nature lower case", {{"NAT_CUEN", "D"}}, {"NAT_CUEN", "c"}, kNaturaleza, "-,-,-,-,-,D", false},
        {"nature empty", {{"NAT_CUEN", "D"}}, {"NAT_CUEN", ""}, {}, "-,-,-,-,-,-", false},
        {"nature null", {{"NAT_CUEN", "C"}}, {"NAT_CUEN", QVariant()}, {}, "-,-,-,-,-,-", false},
        {"nature by its first letter", {}, {"NAT_CUEN", QString::fromUtf8("Crédito")}, {}, "-,-,-,-,-,C", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Cuentas()->Append();
        // The list order matters for kEmpleado: its first writes leave the three columns
        // incomplete and set OBS_ACUM to "N", so the "S" for OBS_ACUM has to come last, when the
        // account qualifies.
        for (const Escritura& e : c.antes)
            Escribir(e.campo, e.valor);
        // Taken after the preparing writes, so a refused write must leave the dependent columns
        // alone as well as its own.
        const QString antes = Registro();
        // An accepted write yields a null QString, which compares equal to the empty text in the
        // table.
        EXPECT_EQ(Rechazo([&] { Escribir(c.escritura.campo, c.escritura.valor); }), c.rechazo);
        EXPECT_EQ(Dependientes(), QString::fromUtf8(c.esperado));
        if (!c.rechazo.isEmpty()) {
            EXPECT_EQ(Registro(), antes);
        }
        EXPECT_EQ(ObservacionesAbiertas(), c.abiertas);
        // A refused write does not end the insert. Cancel() then drops the record, so nothing is
        // saved and the next case starts from null columns.
        EXPECT_EQ(Cuentas()->State(), dsInsert);
        Cuentas()->Cancel();
    }
}

TEST_P(Reglas, TheGridGetsTheSameChecksAsCode)
{
    // Writes through the grid's model, the path an in-place editor takes, without needing a
    // visible window.
    QAbstractItemModel* modelo = FrmNmVemdo->DBGFrm()->Model();
    const struct {
        int columna;
        const char* texto;
        QString mensaje;
    } casos[] = {{3, "s", kCentro}, {3, "X", kCentro}, {4, "x", kTercero}, {4, "X", kTercero}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        IrACaso(kEmpleadoConCentro);
        // The cases address columns by position; this stops the test if the grid's column order
        // changes, instead of checking some other field.
        ASSERT_EQ(FrmNmVemdo->DBGFrm()->Columns()->Column(c.columna)->FieldName(),
                  c.columna == 3 ? QStringLiteral("MAN_CCOS") : QStringLiteral("MAN_TERC"));
        Messages mensajes;
        // RecNo() counts from 1 and model rows from 0, so record 1 is row 0. Unlike a write by
        // code, which throws, the refusal comes back as false with the text shown as a message.
        EXPECT_FALSE(modelo->setData(modelo->index(Cuentas()->RecNo() - 1, c.columna), QString::fromLatin1(c.texto)));
        EXPECT_EQ(mensajes.Texts(), QStringList{c.mensaje});
        // These are the account's stored values, so the refused text has reached neither its own
        // column nor the dependent ones.
        EXPECT_EQ(Dependientes(), "S,E,-,S,S,D");
        Cuentas()->Cancel();
    }
    // An accepted write through the grid runs the change rule.
    IrACaso(kEmpleadoConCentro);
    // Changing the cost centre from "S" to "N" must also turn OBS_ACUM to "N" and lock its
    // controls, just as the same write by code does.
    EXPECT_TRUE(modelo->setData(modelo->index(Cuentas()->RecNo() - 1, 3), QStringLiteral("N")));
    EXPECT_EQ(Dependientes(), "S,E,-,N,N,D");
    EXPECT_FALSE(ObservacionesAbiertas());
    Cuentas()->Cancel();
}

TEST_P(Reglas, TheCheckBeforeSavingRefusesWithItsMessageAndChangesNothing)
{
    // A null "guardado" marks a case that must be refused. With third parties "S" a type is
    // required; types "O" and "N" also need a number, where 0 counts as none, and type "E" needs
    // none. In the rows here the number of an entity is one more than its combo position: 4 saves
    // 5 and 22 saves 23.
    const struct {
        const char* codigo;
        QList<Escritura> escrituras;
        int entidad; // the entity combo's position, -1 none
        QString rechazo;
        const char* guardado; // condition on the saved row
    } casos[] = {
        {"519801", {{"MAN_TERC", "S"}}, -1, kFaltaTipo, nullptr},
        {"519802", kOtro.mid(0, 2), -1, kFaltaNit, nullptr},
        {"519803", {{"MAN_TERC", "S"}, {"TIP_TERC", "O"}, {"NIT_TERC", 0.0}}, -1, kFaltaNit, nullptr},
        {"519804", kOtro, -1, {}, "MAN_TERC = 'S' AND TIP_TERC = 'O' AND NIT_TERC = 123"},
        {"519805", {{"MAN_TERC", "S"}, {"TIP_TERC", "N"}}, -1, kFaltaNit, nullptr},
        {"519806", {{"MAN_TERC", "S"}, {"TIP_TERC", "N"}}, 4, {}, "TIP_TERC = 'N' AND NIT_TERC = 5"},
        {"519807", {{"MAN_TERC", "S"}, {"TIP_TERC", "N"}}, 22, {}, "TIP_TERC = 'N' AND NIT_TERC = 23"},
        // The number of an entity comes from the combo, by the type alone.
        {"519808", {{"MAN_TERC", "N"}, {"TIP_TERC", "N"}}, -1, kFaltaNit, nullptr},
        {"519809", {{"MAN_TERC", "S"}, {"TIP_TERC", "E"}}, -1, {}, "TIP_TERC = 'E' AND NIT_TERC IS NULL"},
        // From "O" to "N": the identity number stays until the save puts the
        // chosen entity's kind in its place, or refuses without one.
        {"519810", kOtro + QList<Escritura>{{"TIP_TERC", "N"}}, -1, kFaltaNit, nullptr},
        {"519811", kOtro + QList<Escritura>{{"TIP_TERC", "N"}}, 4, {}, "TIP_TERC = 'N' AND NIT_TERC = 5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        Nueva(QString::fromLatin1(c.codigo));
        for (const Escritura& e : c.escrituras)
            Escribir(e.campo, e.valor);
        // The combo is left alone for -1. Case 519808 comes right after one that chose position 22
        // and still expects the number to be missing, so a choice must not carry over to the next
        // new account.
        if (c.entidad >= 0)
            FrmNmVemdo->CBNIT_TERC->SetItemIndex(c.entidad);
        // Includes the combo's effect, if any, and the levels still null. A refusal by this check
        // must not even leave the dots in SUB_CUE1 to SUB_CUE5.
        const QString antes = Registro();
        const int filas = Cuentas()->RecordCount();
        EXPECT_EQ(Rechazo([&] { Cuentas()->Post(); }), c.rechazo);
        const QString donde = QStringLiteral("COD_EMPR = 1 AND COD_CUEN = '%1'").arg(QString::fromLatin1(c.codigo));
        if (c.guardado) {
            // The dot in SUB_CUE1 shows that the empty levels were filled on the way to the table.
            EXPECT_EQ(Filas(donde + QStringLiteral(" AND SUB_CUE1 = '.' AND ") + QString::fromLatin1(c.guardado)), 1);
            EXPECT_EQ(Cuentas()->State(), dsBrowse);
        } else {
            // The refused record stays open for correction. The unchanged record count and the
            // zero rows in the table show that nothing was added on either side, and Cancel()
            // clears it away for the next case.
            EXPECT_EQ(Cuentas()->State(), dsInsert);
            EXPECT_EQ(Registro(), antes);
            EXPECT_EQ(Cuentas()->RecordCount(), filas);
            EXPECT_EQ(Filas(donde), 0);
            Cuentas()->Cancel();
        }
    }
}

TEST_P(Reglas, ARefusedAccountStaysAsTypedThroughACompanyChangeAndUnloadSavesNothing)
{
    IrACaso(kProvision);
    // Third parties "S" without a type is what the check before saving refuses, so this edit
    // cannot be posted by any of the steps that follow.
    Cuentas()->Edit();
    Escribir("MAN_TERC", "S");
    Escribir("NOM_CUEN", "PROVISIÓN SIN TIPO");
    const QString tecleado = Registro();
    {
        // Collects only what the company change shows. Here the refusal arrives as a message, not
        // as an exception.
        Messages mensajes;
        Escoger(3);
        EXPECT_EQ(mensajes.Texts(), QStringList{kFaltaTipo});
    }
    // The tag carries the current company's number, so 1 means that the change to company 3 did
    // not happen.
    EXPECT_EQ(Application()->Tag(), 1);
    EXPECT_EQ(Cuentas()->State(), dsEdit);
    EXPECT_EQ(Registro(), tecleado);
    // Unloading with the edit still open must drop it: the row in the table keeps third parties
    // "N" and its old name.
    Liberar();
    EXPECT_EQ(Filas("CAS_CONT = 22 AND MAN_TERC = 'N' AND NOM_CUEN = 'PROVISIÓN CESANTÍAS'"), 1);
}

// Company 3 has the module family's web-service row; company 1 only another.
TEST_P(Reglas, TheWebServiceChecksEverySaveOfACompanyWithItsRow)
{
    // Shared between the test and the remote function below, so the test can change the answer
    // between saves and count the calls.
    struct Servicio {
        QList<QVariantList> llamadas;
        zserver::RemoteAnswer respuesta;
        bool fallar = false;
    };
    auto servicio = std::make_shared<Servicio>();
    // Answers for "ConsumoWeb" as long as this object lives. The lambda holds its own shared_ptr,
    // so the state lasts as long as the function does.
    zserver::ScopedRemoteFunction consumo(QStringLiteral("ConsumoWeb"), [servicio](zserver::Database&,
                                                                                    const QVariantList& p) {
        // Recorded before the possible error, so failed calls count too.
        servicio->llamadas.append(p);
        if (servicio->fallar)
            throw EDatabaseError(QString::fromUtf8("El servicio de integración no responde"));
        return servicio->respuesta;
    });
    const QString rechazo = QString::fromUtf8("La cuenta 519701 no existe en Zavaz (código 17)");
    // An answer with a code and a text refuses the save with that text; the default answer set
    // further down accepts it.
    servicio->respuesta = {17, rechazo, QVariant()};

    Escoger(3);
    ASSERT_EQ(Application()->Tag(), 3);
    Nueva(QStringLiteral("519701"));
    Escribir("MAN_TERC", "S");
    Escribir("TIP_TERC", "N");
    FrmNmVemdo->CBNIT_TERC->SetItemIndex(4);
    EXPECT_EQ(Rechazo([&] { Cuentas()->Post(); }), rechazo);
    // What the check wrote before the server refused stays in the record.
    EXPECT_EQ(Cuentas()->State(), dsInsert);
    // The combo's position 4 has already become number 5 and the levels have their dots, so the
    // service is asked after the check before saving has done its writes. That check's own
    // refusals leave the record untouched.
    EXPECT_EQ(Valor("NIT_TERC"), "5");
    EXPECT_EQ(Valor("SUB_CUE1"), ".");
    EXPECT_EQ(Valor("SUB_CUE5"), ".");
    EXPECT_EQ(Filas("COD_CUEN = '519701'"), 0);
    ASSERT_EQ(servicio->llamadas.size(), 1);
    // The call carries the module's name and the account code.
    EXPECT_EQ(servicio->llamadas[0], (QVariantList{QStringLiteral("ZNmVemdo"), QStringLiteral("519701")}));

    // The same record is posted again without retyping, which works because the refusal left it in
    // insert state with its values.
    servicio->respuesta = {};
    Cuentas()->Post();
    EXPECT_EQ(Filas("COD_EMPR = 3 AND COD_CUEN = '519701' AND NIT_TERC = 5 AND SUB_CUE3 = '.'"), 1);
    EXPECT_EQ(servicio->llamadas.size(), 2);

    // An edited account is checked too; an error of the call refuses with its text.
    Cuentas()->Edit();
    Escribir("NOM_CUEN", "CAMBIADA");
    servicio->fallar = true;
    // Looks for the text inside the message, since the wording around it is not fixed here.
    EXPECT_TRUE(Rechazo([&] { Cuentas()->Post(); }).contains(QString::fromUtf8("El servicio de integración no responde")));
    EXPECT_EQ(Cuentas()->State(), dsEdit);
    EXPECT_EQ(Filas("COD_CUEN = '519701' AND NOM_CUEN = 'CAMBIADA'"), 0);
    servicio->fallar = false;
    Cuentas()->Post();
    EXPECT_EQ(Filas("COD_CUEN = '519701' AND NOM_CUEN = 'CAMBIADA'"), 1);
    // Four calls so far: the refused insert, the accepted insert, the edit that failed and the
    // edit that was saved.
    EXPECT_EQ(servicio->llamadas.size(), 4);

    // A refusal of an earlier step calls nothing.
    Nueva(QStringLiteral("519702"));
    Escribir("MAN_TERC", "S");
    EXPECT_EQ(Rechazo([&] { Cuentas()->Post(); }), kFaltaTipo);
    EXPECT_EQ(servicio->llamadas.size(), 4);
    Cuentas()->Cancel();

    // A lookup of the row that fails lets the save go on without a call.
    peticiones->antesDeAbrir = [](const QString&, const QString& texto) {
        if (texto.contains(QStringLiteral("GN_WEBSE")))
            throw EDatabaseError(QStringLiteral("GN_WEBSE no se puede leer"));
    };
    Nueva(QStringLiteral("519703"));
    // Third parties are still null, which the check before saving accepts, so the save does get as
    // far as the lookup.
    Cuentas()->Post();
    peticiones->antesDeAbrir = nullptr;
    EXPECT_EQ(Filas("COD_EMPR = 3 AND COD_CUEN = '519703'"), 1);
    EXPECT_EQ(servicio->llamadas.size(), 4);

    // A row of another service type does not count.
    Escoger(1);
    Nueva(QStringLiteral("519704"));
    // The count of lookups tells two outcomes apart: the row was looked for and did not match,
    // which is expected, or the lookup was left out. The calls to the service stay at 4 in both.
    const int consultas = peticiones->Aperturas(QStringLiteral("DtsPTemporal"), QStringLiteral("GN_WEBSE"));
    Cuentas()->Post();
    EXPECT_EQ(Filas("COD_EMPR = 1 AND COD_CUEN = '519704'"), 1);
    EXPECT_EQ(servicio->llamadas.size(), 4);
    EXPECT_EQ(peticiones->Aperturas(QStringLiteral("DtsPTemporal"), QStringLiteral("GN_WEBSE")), consultas + 1);
}

TEST_P(Reglas, TheKeyControlsFollowTheSchemeOfTheRecordThatBecomesCurrent)
{
    TFrmNmVemdo* f = FrmNmVemdo;
    // The order of the steps is the point. Scheme 9 has no row, so kSinEsquema keeps whatever the
    // record before it set: locked after kProvision, open after kPensiones.
    const struct {
        int caso;
        bool clave;
    } pasos[] = {{kProvision, false}, {kSinEsquema, false}, {kPensiones, true}, {kSinEsquema, true},
                 {kProvision, false}, {kEmpleadoConCentro, true}};
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.caso);
        const int consultas = peticiones->Aperturas(QStringLiteral("DtsPManejoClave"));
        IrACaso(p.caso);
        // One key query for each change of record, also for the scheme without a row.
        EXPECT_EQ(peticiones->Aperturas(QStringLiteral("DtsPManejoClave")), consultas + 1);
        EXPECT_EQ(f->DBECod_Clav->Enabled(), p.clave);
        EXPECT_EQ(f->DBECod_Clav->Color(), p.clave ? clWindow : TColor(0x00E9E9E9));
        EXPECT_EQ(f->ZPField2->Enabled(), p.clave);
    }

    // Changing the scheme while editing leaves them until the record is current again.
    Cuentas()->Edit();
    // Scheme 2 has no keys, so the controls would close if the write or the save looked the scheme
    // up again. They stay open through both.
    Escribir("COD_CONT", 2);
    EXPECT_TRUE(f->DBECod_Clav->Enabled());
    Cuentas()->Post();
    EXPECT_TRUE(f->DBECod_Clav->Enabled());

    // An insert asks for scheme 0, which has no row: the key controls stay.
    IrACaso(kProvision);
    const int consultas = peticiones->Aperturas(QStringLiteral("DtsPManejoClave"));
    Cuentas()->Insert();
    EXPECT_EQ(peticiones->Aperturas(QStringLiteral("DtsPManejoClave")), consultas + 1);
    EXPECT_EQ(DtmNmVemdo->QryManejoClave->RecordCount(), 0);
    EXPECT_FALSE(f->DBECod_Clav->Enabled());
    EXPECT_FALSE(ObservacionesAbiertas());
    // Cancelling it makes the record before current again, with its own states.
    IrACaso(kPensiones);
    Cuentas()->Insert();
    Cuentas()->Cancel();
    EXPECT_EQ(Valor("CAS_CONT"), QString::number(kPensiones));
    EXPECT_TRUE(f->DBECod_Clav->Enabled());
    EXPECT_FALSE(ObservacionesAbiertas());

    // A key query that fails reaches the caller; the record stays current
    // and the controls stay as they were.
    IrACaso(kProvision);
    // Only the key query fails; the other providers go on answering.
    peticiones->antesDeAbrir = [](const QString& proveedor, const QString&) {
        if (proveedor == QLatin1String("DtsPManejoClave"))
            throw EDatabaseError(QStringLiteral("Se perdió la conexión con el servidor"));
    };
    // The move itself succeeds and the query that follows it throws, so the error passes out of
    // Locate(). The current account is then kPensiones, which has keys, while the controls still
    // show the locked state of kProvision.
    EXPECT_EQ(Rechazo([&] { IrACaso(kPensiones); }), QString::fromUtf8("Se perdió la conexión con el servidor"));
    peticiones->antesDeAbrir = nullptr;
    EXPECT_EQ(Valor("CAS_CONT"), QString::number(kPensiones));
    EXPECT_FALSE(f->DBECod_Clav->Enabled());
}

TEST_P(Reglas, TheObservationControlsFollowTheCurrentAccount)
{
    IrACaso(kEmpleadoConCentro);
    EXPECT_TRUE(ObservacionesAbiertas());
    EXPECT_EQ(Valor("OBS_ACUM"), "S");

    // Locked, but the stored "S" stays until one of the three columns is written.
    IrACaso(kSinCentro);
    EXPECT_FALSE(ObservacionesAbiertas());
    EXPECT_EQ(Valor("OBS_ACUM"), "S");
    Cuentas()->Edit();
    EXPECT_EQ(Valor("OBS_ACUM"), "S");
    // Writes the value the column already has. The change rule runs all the same and sets OBS_ACUM
    // to "N", because the cost centre is "N".
    Escribir("MAN_TERC", "S");
    EXPECT_EQ(Valor("OBS_ACUM"), "N");
    Cuentas()->Cancel();
    EXPECT_EQ(Valor("OBS_ACUM"), "S");

    // Cancelling restores the stored values and the controls with them.
    IrACaso(kEmpleadoConCentro);
    Cuentas()->Edit();
    Escribir("MAN_CCOS", "N");
    EXPECT_EQ(Valor("OBS_ACUM"), "N");
    EXPECT_FALSE(ObservacionesAbiertas());
    Cuentas()->Cancel();
    EXPECT_EQ(Valor("OBS_ACUM"), "S");
    // Cancel() must bring the controls back as well as the columns; no move to another record does
    // it here.
    EXPECT_TRUE(ObservacionesAbiertas());
}

// Through the window: the navigator's insert, the grid's arrow keys.
TEST_P(Reglas, AnInsertFocusesTheSchemeAndTheArrowKeysMoveTheKeyStates)
{
    // Focus, mouse clicks and keys need the window on screen.
    Mostrar();
    TFrmNmVemdo* f = FrmNmVemdo;
    IrACaso(kProvision);
    // Puts the focus on another control first, so that finding it on the scheme afterwards is the
    // work of the insert.
    f->DBEnom_cuen->SetFocus();
    QToolButton* insertar = f->ZNvgdrFrm()->Button(nbInsert);
    ASSERT_NE(insertar, nullptr);
    QTest::mouseClick(insertar, Qt::LeftButton);
    ASSERT_EQ(Cuentas()->State(), dsInsert);
    // The first control bound to the scheme that takes the focus: here the
    // grid, which links first, on its scheme column.
    TZelmorDBgrid* grid = f->DBGFrm();
    // The grid counts only when its selected column is the scheme; having the focus on another
    // column is not enough.
    const bool enElGrid = grid->Focused()
        && grid->Columns()->Column(grid->SelectedIndex())->FieldName() == QLatin1String("COD_CONT");
    EXPECT_TRUE(enElGrid || f->DBECod_Cont->Focused()) << QApplication::focusWidget()->metaObject()->className();
    EXPECT_FALSE(ObservacionesAbiertas());
    Cuentas()->Cancel();

    // Two neighbours in the grid, the first with keys, the second without.
    int conClave = 0;
    // Reads each record together with the next one, hence the bound below RecordCount(). Schemes 1
    // and 3 have keys and scheme 2 has none; the first such pair ends the search, and 0 means none
    // was found.
    for (int n = 1; n < Cuentas()->RecordCount() && !conClave; ++n) {
        Cuentas()->SetRecNo(n);
        const int esquema = Cuentas()->FieldByName("COD_CONT")->AsInteger();
        Cuentas()->SetRecNo(n + 1);
        if ((esquema == 1 || esquema == 3) && Cuentas()->FieldByName("COD_CONT")->AsInteger() == 2)
            conClave = n;
    }
    ASSERT_GT(conClave, 0);
    // The search leaves the data set on the second record of the pair, so it goes back to the
    // first before the keys are sent.
    Cuentas()->SetRecNo(conClave);
    grid->SetFocus();
    // Sent to the widget that really holds the focus, which may be a child of the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(Cuentas()->RecNo(), conClave + 1);
    EXPECT_FALSE(f->DBECod_Clav->Enabled());
    // Checks the Qt widget too, since the control's own property could change without it.
    EXPECT_FALSE(f->DBECod_Clav->Widget()->isEnabled());
    EXPECT_FALSE(f->ZPField2->Enabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(Cuentas()->RecNo(), conClave);
    EXPECT_TRUE(f->DBECod_Clav->Widget()->isEnabled());
    EXPECT_TRUE(f->ZPField2->Enabled());
}

TEST_P(Reglas, ALetterTypedIntoTheGridIsCheckedLikeAnyOtherWrite)
{
    Mostrar();
    IrACaso(kEmpleadoConCentro);
    TZelmorDBgrid* grid = FrmNmVemdo->DBGFrm();
    grid->SetFocus();
    // The assertion on the message below depends on this position being the cost centre column, as
    // in the grid test above.
    grid->SetSelectedIndex(3); // MAN_CCOS
    Messages mensajes;
    // The form makes the letter a capital; "X" is still no code.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::NoModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The message may come only after the key event has returned, so the test waits for it.
    EXPECT_TRUE(WaitFor([&] { return mensajes.Count() > 0; }));
    EXPECT_EQ(mensajes.Texts(), QStringList{kCentro});
    // The stored "S" is still there, and so is the observation mark, which an accepted change of
    // this column away from "S" would have set to "N".
    EXPECT_EQ(Valor("MAN_CCOS"), "S");
    EXPECT_EQ(Valor("OBS_ACUM"), "S");
    Cuentas()->Cancel();
}

// A TEST_P runs only through an instantiation. The value supplied here reaches the fixture as
// GetParam(), which Base() returns to choose the database.
ZTEST_INSTANTIATE_BACKENDS(Reglas);
