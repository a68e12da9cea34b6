// The import of accounts from the accounting system's master, driven as a
// caller outside the module does (by name) and as a user does in its dialog;
// the result read back through plain SQL and from the error log.
#include "DGnLibre.h"
#include "FormaFixture.h"
#include "ReportPreviewForm.h"
#include "URERRLQ2.h"
#include "UTrasOrv.h"
#include "Uprogres.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMetaObject>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>

namespace ztest {
namespace {

// The lines of the message are parted by a carriage return alone, and the two blanks after
// "Tercero" belong to it; the tests compare the whole text.
const QString kExito = QStringLiteral("Proceso Terminado Exitosamente.") + QChar(13)
                       + QStringLiteral("Por Favor Verifique los Campos Tipo de Tercero  de las Cuentas que Han Sido Trasladadas");
// Differs from the success message in its first line only. It is expected when at least one
// account of the copy was refused.
const QString kConErrores = QStringLiteral("Proceso Terminado con Errores. Por Favor Verifique.") + QChar(13)
                            + QStringLiteral("Por Favor Verifique los Campos Tipo de Tercero  de las Cuentas que Han Sido Trasladadas");

// A test drives the import through Trasladar, or expects it to stop through Rechazo, and then
// compares three results: the rows in NM_VEMDO, the messages shown and the lines of the log.
class Traslado : public FormaCuentas {
protected:
    // Runs on the first of the test backends only.
    Backend Base() const override { return TestBackends().front(); }
    void SetUp() override
    {
        FormaCuentas::SetUp();
        // A fatal failure or a skip in the base returns from the base's SetUp only, so it has to
        // be asked about here before the form is created.
        if (HasFatalFailure() || IsSkipped())
            return;
        Crear();
        inicio = FrmTrasOrv;
    }

    // Runs the import by name, as the host's menu does; each action drives
    // one showing of the selection dialog and must close it.
    void Trasladar(const ModalDriver::Action& enElDialogo)
    {
        // The action is queued before the call, because the import shows its dialog modally and
        // returns only after the dialog is closed.
        ModalDriver modal;
        modal.Then(enElDialogo);
        // Found by name at run time: a method that was renamed or is not invokable gives false
        // instead of a compile error. The direct connection runs the import before the next line.
        const bool invocado = QMetaObject::invokeMethod(DtmNmVemdo, "TrasladarCuentasOrvex", Qt::DirectConnection);
        ASSERT_TRUE(invocado);
        EXPECT_EQ(modal.Seen(), 1);
    }

    // "Selección" without criteria: every master row of the company.
    // Runs the import expecting it to stop before the dialog: the message.
    static QString Rechazo()
    {
        // Calls the method directly, so the exception arrives here as thrown and its message can
        // be compared. A run that does not throw is recorded as a failure.
        try {
            DtmNmVemdo->TrasladarCuentasOrvex();
        } catch (const Exception& e) {
            return e.Message();
        }
        ADD_FAILURE() << "the import did not stop";
        return QString();
    }
    static void SeleccionarTodo(TFrmTrasOrv* f) { f->ZSDBQbe1->Zquery(QString()); }
    static void Aceptar(TFrmTrasOrv* f) { Application()->Guard([f] { f->BitBtn1->Click(); }); }
    static void Cerrar(TFrmTrasOrv* f) { f->BitBtn2->Click(); }

    // A count rather than a yes or no, so that an account written twice shows as 2.
    int Filas(const QString& codigo)
    {
        return db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_EMPR = 1 AND COD_CUEN = '%1'").arg(codigo));
    }
    // The column name goes into the SQL as it stands, so it has to be a literal of the test. The
    // result means something only when Filas gives 1 for the code.
    QVariant Columna(const QString& codigo, const char* columna)
    {
        return db->Scalar(QStringLiteral("SELECT %1 FROM NM_VEMDO WHERE COD_EMPR = 1 AND COD_CUEN = '%2'")
                              .arg(QLatin1String(columna), codigo));
    }
    // Counts over all companies, so a row written under another company would be noticed too.
    int TotalCuentas() { return db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO")); }
    static QStringList LineasDelLog()
    {
        // A file that cannot be opened gives a marker, which keeps "no log" apart from "a log
        // without lines", an empty list.
        QFile f(LocalPath(QStringLiteral("C:\\Zelmor\\Tolp\\nm\\wrk\\ZNmVemdo.Err")));
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<sin archivo>")};
        QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        // The last line ends with a line feed, so the split leaves one empty piece: "a\n" gives
        // "a" and "", and an empty file gives just "". That piece is dropped.
        if (!lineas.isEmpty() && lineas.last().isEmpty())
            lineas.removeLast();
        return lineas;
    }

    // Kept only to be compared with FrmTrasOrv. It must not be followed after an import, which
    // puts another dialog in its place.
    TFrmTrasOrv* inicio = nullptr;
};

TEST_F(Traslado, AceptarBeforeAnySelectionImportsNothingAndSaysSo)
{
    Messages mensajes;
    const int antes = TotalCuentas();
    // Starts with the opposite of what is expected, so the check fails if the action did not run.
    bool erroresHabilitado = true;
    Trasladar([&](TForm*) {
        EXPECT_EQ(DtmNmVemdo->QryIcCuent->RecordCount(), 0);
        Aceptar(FrmTrasOrv);
        erroresHabilitado = FrmTrasOrv->BitBtnErrores->Enabled();
        Cerrar(FrmTrasOrv);
    });
    EXPECT_EQ(TotalCuentas(), antes);
    // A copy of no accounts still ends with the success message and leaves a log file that exists
    // and is empty.
    EXPECT_EQ(mensajes.Texts(), QStringList{kExito});
    EXPECT_FALSE(erroresHabilitado);
    EXPECT_TRUE(LineasDelLog().isEmpty());
}

TEST_F(Traslado, EveryNewAccountArrivesUnderTheRulesAndTheRefusedOneIsLogged)
{
    Messages mensajes;
    bool erroresHabilitado = false;
    Trasladar([&](TForm*) {
        SeleccionarTodo(FrmTrasOrv);
        EXPECT_EQ(DtmNmVemdo->QryIcCuent->RecordCount(), 7);
        Aceptar(FrmTrasOrv);
        // Read while the dialog is open, since the button belongs to the dialog.
        erroresHabilitado = FrmTrasOrv->BitBtnErrores->Enabled();
        Cerrar(FrmTrasOrv);
    });
    EXPECT_EQ(mensajes.Texts(), QStringList{kConErrores});
    EXPECT_TRUE(erroresHabilitado);
    // A log line is the account's code, three blanks and the reason.
    EXPECT_EQ(LineasDelLog(), QStringList{QStringLiteral("999999   La Naturaleza de la cuenta no es válida")});

    // Known to NM_CTACO: skipped without a word; refused: not written.
    EXPECT_EQ(Filas(QStringLiteral("510527")), 1);
    EXPECT_EQ(Filas(QStringLiteral("237005")), 1);
    EXPECT_EQ(Filas(QStringLiteral("250505")), 1);
    EXPECT_EQ(Filas(QStringLiteral("999999")), 0);
    struct Esperado {
        const char* codigo;
        const char* nombre;
        const char* naturaleza;
        const char* centro;
        const char* terceros;
        QVariant tipo;
    };
    // The type of third party follows the fourth flag: 510545 keeps none and gets no type, while
    // 251005 keeps them and arrives with "E".
    const Esperado esperados[] = {
        {"510545", "VACACIONES", "D", "S", "N", QVariant()},
        {"251005", "CESANTÍAS CONSOLIDADAS", "C", "N", "S", QStringLiteral("E")},
    };
    for (const Esperado& e : esperados) {
        const QString codigo = QString::fromLatin1(e.codigo);
        ASSERT_EQ(Filas(codigo), 1) << e.codigo;
        EXPECT_EQ(Columna(codigo, "NOM_CUEN").toString().trimmed(), QString::fromUtf8(e.nombre));
        EXPECT_EQ(Columna(codigo, "NAT_CUEN").toString(), e.naturaleza);
        EXPECT_EQ(Columna(codigo, "MAN_CCOS").toString(), e.centro);
        EXPECT_EQ(Columna(codigo, "MAN_TERC").toString(), e.terceros);
        const QVariant tipo = Columna(codigo, "TIP_TERC");
        // NULL and an empty string both count as no type.
        EXPECT_EQ(tipo.isNull() || tipo.toString().isEmpty() ? QVariant() : tipo, e.tipo) << e.codigo;
        // Values not taken from the table above: both accounts arrive with scheme 0, state "A" and
        // "." as first subaccount.
        EXPECT_EQ(Columna(codigo, "COD_CONT").toInt(), 0) << e.codigo;
        EXPECT_EQ(Columna(codigo, "ACT_ESTA").toString(), "A") << e.codigo;
        EXPECT_EQ(Columna(codigo, "SUB_CUE1").toString(), ".") << e.codigo;
    }
    // After the import the progress dialog is gone and the dialog of the
    // import replaced the one of the start-up.
    EXPECT_EQ(FrmProgress, nullptr);
    EXPECT_NE(FrmTrasOrv, nullptr);
    EXPECT_NE(FrmTrasOrv, inicio);
    EXPECT_FALSE(DtmNmVemdo->QryNmVemdo->ControlsDisabled());
}

TEST_F(Traslado, ASecondCopyHasItsOwnLogAndMessageAndAddsNoSecondRow)
{
    Messages mensajes;
    bool erroresDespues = true;
    Trasladar([&](TForm*) {
        SeleccionarTodo(FrmTrasOrv);
        Aceptar(FrmTrasOrv);
        // Now only the accounts NM_CTACO knows.
        FrmTrasOrv->ZSDBQbe1->AsignarCriterio(QStringLiteral("CUE_CODI"), TZSDBQbe::opIgual, QStringLiteral("250505"));
        // Runs the selection again with the criterion just given, which leaves the single account
        // 250505.
        FrmTrasOrv->ZSDBQbe1->Zquery(QString());
        EXPECT_EQ(DtmNmVemdo->QryIcCuent->RecordCount(), 1);
        Aceptar(FrmTrasOrv);
        erroresDespues = FrmTrasOrv->BitBtnErrores->Enabled();
        Cerrar(FrmTrasOrv);
    });
    // The second copy ends in success although the first had errors, so neither the error state
    // nor the log lines carry over between two copies in one dialog.
    EXPECT_EQ(mensajes.Texts(), (QStringList{kConErrores, kExito}));
    EXPECT_FALSE(erroresDespues);
    EXPECT_TRUE(LineasDelLog().isEmpty());

    // The same selection imported again is refused by the key, not doubled.
    const int antes = TotalCuentas();
    // Collects the messages of the second import apart from those of the first.
    Messages otra;
    Trasladar([&](TForm*) {
        SeleccionarTodo(FrmTrasOrv);
        Aceptar(FrmTrasOrv);
        Cerrar(FrmTrasOrv);
    });
    EXPECT_EQ(TotalCuentas(), antes);
    EXPECT_EQ(Filas(QStringLiteral("510545")), 1);
    // 510545 and 251005 are tried again and not skipped, so each gives an error line; with 999999
    // that makes three.
    EXPECT_EQ(otra.Texts(), QStringList{kConErrores});
    // The two imported before, refused by the key, and the invalid nature.
    EXPECT_EQ(LineasDelLog().size(), 3);
}

TEST_F(Traslado, ConfirmingCancelStopsAfterTheAccountShown)
{
    // Answers Yes to the question that the Cancel button raises.
    Messages mensajes(IDYES);
    QTimer vigia;
    bool pulsado = false;
    // The user clicks Cancel while the progress shows 510545.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (!pulsado && FrmProgress && FrmProgress->MensajeProgreso() == QLatin1String("510545")) {
            pulsado = true;
            QTest::mouseClick(FrmProgress->BtnCancel->Widget(), Qt::LeftButton);
        }
    });
    vigia.start(0);
    Trasladar([&](TForm*) {
        SeleccionarTodo(FrmTrasOrv);
        Aceptar(FrmTrasOrv);
        Cerrar(FrmTrasOrv);
    });
    vigia.stop();
    ASSERT_TRUE(pulsado);
    // The account on show when Cancel was clicked is still written, and the next one is not.
    // 999999 was not reached either, so the closing message is the success one.
    EXPECT_EQ(Filas(QStringLiteral("510545")), 1);
    EXPECT_EQ(Filas(QStringLiteral("251005")), 0);
    EXPECT_EQ(mensajes.Texts(), (QStringList{QStringLiteral("Esta seguro de cancelar el proceso?"), kExito}));
    EXPECT_EQ(FrmProgress, nullptr);
}

TEST_F(Traslado, EnterAcceptsAndEscapeCloses)
{
    Messages mensajes;
    Trasladar([&](TForm* dialogo) {
        SeleccionarTodo(FrmTrasOrv);
        FrmTrasOrv->BitBtn1->SetFocus();
        // The focused widget is asked for again before each key, because the import runs between
        // the two and may move the focus.
        QTest::keyClick(dialogo->Widget()->focusWidget(), Qt::Key_Return);
        QTest::keyClick(dialogo->Widget()->focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(Filas(QStringLiteral("510545")), 1);
    EXPECT_EQ(mensajes.Count(), 1);
    EXPECT_FALSE(FrmTrasOrv->Visible());
}

TEST_F(Traslado, AnUnreachableMasterStopsBeforeTheDialog)
{
    // Without its table the master cannot be read, which is how the test makes the connection
    // fail.
    db->Exec(QStringLiteral("DROP TABLE IC_CUENT"));
    ModalDriver modal;
    const QString mensaje = Rechazo();
    const QString cabeza = QStringLiteral("Error al Conectarse al Maestro de Cuentas del Sistema Orvex") + QChar(13)
                           + QStringLiteral("Consulte con el Administrador.") + QChar(13) + QChar(13);
    EXPECT_TRUE(mensaje.startsWith(cabeza)) << mensaje.toStdString();
    // After the fixed head comes the detail of the error, whose wording depends on the database,
    // so only its presence is checked.
    EXPECT_GT(mensaje.size(), cabeza.size());
    EXPECT_EQ(modal.Seen(), 0);
    // The same dialog as after the start-up: the import stopped before replacing it.
    EXPECT_EQ(FrmTrasOrv, inicio);
    EXPECT_FALSE(DtmNmVemdo->QryNmVemdo->ControlsDisabled());
}

TEST_F(Traslado, AnAccountBeingEditedIsSavedFirstOrKeptAsTypedWithoutImporting)
{
    // An account open on the main form when the import is called: a save that
    // the rules refuse stops the import with the rule's message and keeps what
    // was typed; one they accept is saved, and the import then runs.
    QFile::remove(LocalPath(QStringLiteral("C:\\Zelmor\\Tolp\\nm\\wrk\\ZNmVemdo.Err")));
    {
        ASSERT_TRUE(Cuentas()->Locate(QStringLiteral("COD_CUEN"), QStringLiteral("250505"), {}));
        Cuentas()->Edit();
        Cuentas()->FieldByName(QStringLiteral("NOM_CUEN"))->SetAsString(QStringLiteral("NOMBRE ESCRITO"));
        // Clearing the type breaks a rule that is applied on saving, so the save which the import
        // asks for is refused.
        Cuentas()->FieldByName(QStringLiteral("TIP_TERC"))->Clear();
        const int antes = TotalCuentas();
        ModalDriver modal;
        EXPECT_EQ(Rechazo(), QString::fromUtf8("Falta Definición de Tipo de Tercero"));
        EXPECT_EQ(modal.Seen(), 0);
        EXPECT_EQ(TotalCuentas(), antes);
        // Still in edit on the same account with the typed name, so the user can correct it and go
        // on.
        EXPECT_EQ(Cuentas()->State(), dsEdit);
        EXPECT_EQ(Cuentas()->FieldByName(QStringLiteral("COD_CUEN"))->AsString(), QStringLiteral("250505"));
        EXPECT_EQ(Cuentas()->FieldByName(QStringLiteral("NOM_CUEN"))->AsString(), QStringLiteral("NOMBRE ESCRITO"));
        EXPECT_FALSE(Cuentas()->ControlsDisabled());
        // The test removed the log beforehand; its absence shows that the import stopped before
        // creating one.
        EXPECT_EQ(LineasDelLog(), QStringList{QStringLiteral("<sin archivo>")});
    }
    // Mends the one field that broke the rule. The record is still in edit, and the import itself
    // has to save it.
    Cuentas()->FieldByName(QStringLiteral("TIP_TERC"))->SetAsString(QStringLiteral("E"));
    Messages mensajes;
    Trasladar([&](TForm*) {
        SeleccionarTodo(FrmTrasOrv);
        Aceptar(FrmTrasOrv);
        Cerrar(FrmTrasOrv);
    });
    EXPECT_EQ(Columna(QStringLiteral("250505"), "NOM_CUEN").toString().trimmed(), QStringLiteral("NOMBRE ESCRITO"));
    EXPECT_EQ(Filas(QStringLiteral("510545")), 1);
    EXPECT_EQ(LineasDelLog(),
              QStringList{QStringLiteral("999999   La Naturaleza de la cuenta no es válida")});
}

TEST_F(Traslado, TheDialogShowsEveryColumnWithItsWholeTitle)
{
    Trasladar([&](TForm*) {
        SeleccionarTodo(FrmTrasOrv);
        // Lets the pending layout finish, so the widths measured are those the user sees.
        QApplication::processEvents();
        QTableView* vista = FrmTrasOrv->DBGrid1->View();
        QHeaderView* titulos = vista->horizontalHeader();
        // The title of the current column is drawn bold and so needs more room; measuring with
        // bold covers that case for each column.
        QFont negrita = titulos->font();
        negrita.setBold(true); // the current column's title
        for (int i = 0; i < titulos->count(); ++i) {
            const QString titulo = vista->model()->headerData(i, Qt::Horizontal).toString();
            EXPECT_GE(titulos->sectionSize(i), QFontMetrics(negrita).horizontalAdvance(titulo)) << titulo.toStdString();
        }
        // All eight columns at once, without scrolling sideways.
        EXPECT_LE(titulos->length(), vista->viewport()->width());
        Cerrar(FrmTrasOrv);
    });
}

TEST_F(Traslado, ALogThatCannotBeWrittenIsNoSuccess)
{
    // A file where the log's folder should be.
    const QString carpeta = LocalPath(QStringLiteral("C:\\Zelmor\\Tolp\\nm\\wrk"));
    // The parent folder must exist for the blocking file to be created, and a folder left by an
    // earlier run has to go first, as it has the same name.
    QDir().mkpath(QFileInfo(carpeta).path());
    QDir(carpeta).removeRecursively();
    QFile bloqueo(carpeta);
    ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
    bloqueo.close();
    const int antes = TotalCuentas();
    Messages mensajes;
    Trasladar([&](TForm*) {
        SeleccionarTodo(FrmTrasOrv);
        Aceptar(FrmTrasOrv);
        Cerrar(FrmTrasOrv);
    });
    // Removed before the checks, so that later tests can create the folder even if a fatal check
    // ends this one.
    QFile::remove(carpeta);
    // Without a log no account is copied, and the only message is the one about the file.
    EXPECT_EQ(TotalCuentas(), antes);
    ASSERT_EQ(mensajes.Count(), 1);
    EXPECT_TRUE(mensajes.Texts().front().startsWith(QStringLiteral("No se pudo crear")))
        << mensajes.Texts().front().toStdString();
    EXPECT_EQ(FrmProgress, nullptr);
}

TEST_F(Traslado, TheErrorsButtonPreviewsTheErrorLogUnderTheCompanyHeader)
{
    // The error report, as the start-up creates it.
    Application()->CreateForm(FrmRptErr);
    // Frees the form on each way out of the test, including a fatal check.
    auto liberar = qScopeGuard([] { FreeAndNil(FrmRptErr); });
    Messages mensajes;
    QStringList lineas, empresa;
    ModalDriver modal;
    // The errors button opens the preview from inside this action, so the second action, queued
    // below, runs before Cerrar is reached.
    modal.Then([&](TForm*) {
        SeleccionarTodo(FrmTrasOrv);
        Aceptar(FrmTrasOrv);
        FrmTrasOrv->BitBtnErrores->Click();
        Cerrar(FrmTrasOrv);
    });
    modal.Then([&](TForm* ventana) {
        auto* vista = qobject_cast<TReportPreviewForm*>(ventana);
        ASSERT_NE(vista, nullptr);
        ASSERT_EQ(vista->Report().Pages.size(), 1);
        // Items are picked by their template names: QRLTexto gives the lines of the log and
        // QRDBEmpresa the company in the header.
        for (const TReportItem& item : vista->Report().Pages[0].Items) {
            if (item.Name == QLatin1String("QRLTexto"))
                lineas << item.Text;
            if (item.Name == QLatin1String("QRDBEmpresa"))
                empresa << item.Text;
        }
        ventana->SetModalResult(mrOk);
    });
    // Called here and not through Trasladar, which expects exactly one window; this run shows two.
    ASSERT_TRUE(QMetaObject::invokeMethod(DtmNmVemdo, "TrasladarCuentasOrvex", Qt::DirectConnection));
    EXPECT_EQ(modal.Seen(), 2);
    EXPECT_EQ(lineas, QStringList{QStringLiteral("999999   La Naturaleza de la cuenta no es válida")});
    EXPECT_EQ(empresa, QStringList{QStringLiteral("ZELMOR DEMOSTRACIÓN S.A.")});
    EXPECT_EQ(mensajes.Texts(), QStringList{kConErrores});
}

} // namespace
} // namespace ztest
