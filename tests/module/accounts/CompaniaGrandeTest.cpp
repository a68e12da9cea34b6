// The main form's flows on a company of more accounts than three packets
// hold: the records arrive a packet at a time, and every flow must still see
// every account, as it does on a company of a handful. Each result is read
// back through plain SQL.
#include "FormaFixture.h"

#include "DLLUFORM.h"
#include "ReportPreviewForm.h"
#include "UTrasOrv.h"
#include "WinPaths.h"
#include "ZNotas.h"

#include <QFile>
#include <QMetaObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

using namespace ztest;

namespace {

// Together with the demo's own accounts this has to exceed three packets, which SetUp checks.
constexpr int kNuevas = 320;

// Pads the number to five digits after an 8, so 7 gives "800007". With equal lengths the order as
// text is also the order as numbers, and the tests can rely on it.
QString Codigo(int i) { return QStringLiteral("8%1").arg(i, 5, 10, QLatin1Char('0')); }

// The new accounts' codes in the records' order.
QStringList Nuevas(const QStringList& codigos)
{
    // Keeps the codes with the shape that Codigo gives, six characters starting with 8, and leaves
    // their order and any repetition as they came, so a caller can notice both.
    QStringList nuevas;
    for (const QString& c : codigos)
        if (c.size() == 6 && c.startsWith(u'8'))
            nuevas << c;
    return nuevas;
}

class CompaniaGrande : public FormaCuentas {
protected:
    // These tests are about packets and not about SQL dialects, so they run on the first available
    // database only.
    Backend Base() const override { return TestBackends().front(); }

    // Company 1 gets kNuevas plain accounts after the demo's own, in the
    // order of their codes.
    void PrepararDatos() override
    {
        QSqlDatabase plain = db->Plain();
        // One transaction for all the inserts: they are committed together, and a failed one
        // leaves the function before the commit.
        ASSERT_TRUE(plain.transaction());
        QSqlQuery q(plain);
        ASSERT_TRUE(q.prepare(QStringLiteral(
            "INSERT INTO NM_VEMDO (ACT_USUA, ACT_HORA, ACT_ESTA, COD_EMPR, COD_CONT, COD_CUEN, NOM_CUEN, NAT_CUEN, "
            "MAN_CCOS, MAN_TERC, SUB_CUE1, SUB_CUE2, SUB_CUE3, SUB_CUE4, SUB_CUE5, MAN_BASE, TIP_EMBA, OBS_ACUM, "
            "TIP_NOMI, MAN_ARBO, TIP_CUEN, MAN_CEOP, MAN_UNES, CAS_CONT) VALUES ('DEMO', :H, 'A', 1, 1, "
            ":C, :N, 'D', 'N', 'N', '.', '.', '.', '.', '.', 'N', 'B', 'N', 'N', 'N', 'G', 'N', 'N', :S)")));
        // The statement is prepared once and only its values change. Code, name and CAS_CONT
        // differ in each row, so no two accounts can be taken for each other.
        for (int i = 0; i < kNuevas; ++i) {
            q.bindValue(QStringLiteral(":C"), Codigo(i));
            q.bindValue(QStringLiteral(":N"), QStringLiteral("CUENTA GRANDE %1").arg(i));
            q.bindValue(QStringLiteral(":S"), 5000 + i);
            // As the server stores a time, so a save finds the row unchanged.
            q.bindValue(QStringLiteral(":H"), Base() == Backend::SQLite ? QVariant(QStringLiteral("2026-12-01 08:00:00.000"))
                                                                        : QVariant(QDateTime(QDate(2026, 12, 1), QTime(8, 0))));
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        ASSERT_TRUE(plain.commit());
    }

    void SetUp() override
    {
        FormaCuentas::SetUp();
        // A failed ASSERT or a skip in the base class only returns from the base's SetUp. Without
        // this check the code below would go on with a form that may not be there.
        if (HasFatalFailure() || IsSkipped())
            return;
        Crear(QStringLiteral("1"));
        total = Filas(QStringLiteral("COD_EMPR = 1"));
        // With fewer accounts the tests could pass without ever needing a later packet.
        ASSERT_GT(total, 3 * kPaqueteRegistros);
    }

    int Filas(const QString& where)
    {
        // Asks the database and not the dataset, so the answer does not depend on how many packets
        // the form has read. The condition is pasted into the SQL as it stands.
        return db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE ") + where);
    }
    QString Nombre(const QString& codigo)
    {
        return db->Scalar(QStringLiteral("SELECT NOM_CUEN FROM NM_VEMDO WHERE COD_EMPR = 1 AND COD_CUEN = '%1'").arg(codigo))
            .toString();
    }
    // Opens company 1 again: its first packet only, the rest pending.
    void Reabrir()
    {
        // Going to another company and back drops the rows already held. Tests call this whenever
        // an earlier step has read further than the first packet and the case needs rows still
        // pending.
        Escoger(3);
        Escoger(1);
        ASSERT_EQ(Cuentas()->FetchedCount(), kPaqueteRegistros);
        ASSERT_TRUE(Cuentas()->CanFetchMore());
    }
    // The codes of every account in the records' order, read to the end.
    QStringList Codigos()
    {
        // Walking to the end fetches all the packets. The position is put back afterwards but the
        // rows stay held, so a test that needs pending rows has to call Reabrir() after this.
        QStringList codigos;
        const int antes = Cuentas()->RecNo();
        for (Cuentas()->First(); !Cuentas()->Eof(); Cuentas()->Next())
            codigos << Valor("COD_CUEN");
        Cuentas()->SetRecNo(antes);
        return codigos;
    }
    // Gives the message of the exception that f raised, or an empty string when f went through. An
    // exception not derived from Exception is passed on.
    static QString Rechazo(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }

    // Accounts of company 1 once the set-up is done. Tests that add or delete compare with this
    // number plus or minus their own changes.
    int total = 0;
};

TEST_F(CompaniaGrande, EachCompanyChangeShowsTheFirstPacketAndLetsThePreviousCursorGo)
{
    EXPECT_EQ(Cuentas()->FetchedCount(), kPaqueteRegistros);
    EXPECT_TRUE(Cuentas()->CanFetchMore());
    // More changes than the server holds cursors at once: a cursor kept by
    // the company left behind would make a later open send every row.
    for (int vuelta = 0; vuelta < 12; ++vuelta) {
        SCOPED_TRACE(vuelta);
        Escoger(3);
        // Company 3 fits in a single packet, so everything is held at once and nothing is pending.
        EXPECT_EQ(Cuentas()->FetchedCount(), Filas(QStringLiteral("COD_EMPR = 3")));
        EXPECT_FALSE(Cuentas()->CanFetchMore());
        Escoger(1);
        // If the server had run out of cursors and sent every row, the count here would be total
        // and not one packet.
        ASSERT_EQ(Cuentas()->FetchedCount(), kPaqueteRegistros);
        EXPECT_EQ(Cuentas()->RecNo(), 1);
    }
    // Only one packet is held at this point, yet the count has to speak for the whole company.
    EXPECT_EQ(Cuentas()->RecordCount(), total);
    const QStringList codigos = Codigos();
    EXPECT_EQ(codigos.size(), total);

    EXPECT_EQ(Nuevas(codigos).size(), kNuevas);
}

TEST_F(CompaniaGrande, TheKeyboardReachesTheLastAccountInTheGridPastTheRowsHeld)
{
    Mostrar();
    QTableView* vista = FrmNmVemdo->DBGFrm()->View();
    vista->setFocus();
    ASSERT_TRUE(WaitFor([&] { return vista->hasFocus(); }));

    // Down, one row at a time, across the first packet's end.
    for (int i = 0; i < kPaqueteRegistros + 20; ++i)
        QTest::keyClick(vista, Qt::Key_Down);
    // Records count from 1 and the view's rows from 0. Starting on record 1, kPaqueteRegistros +
    // 20 presses lead to record kPaqueteRegistros + 21, which is row kPaqueteRegistros + 20.
    EXPECT_EQ(Cuentas()->RecNo(), kPaqueteRegistros + 21);
    EXPECT_EQ(vista->currentIndex().row(), kPaqueteRegistros + 20);

    // Ctrl+End: the company's last account, as Last gives it.
    const QString ultima = Codigos().last();
    Reabrir();
    vista->setFocus();
    QTest::keyClick(vista, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Cuentas()->RecNo(), total);
    EXPECT_EQ(Valor("COD_CUEN"), ultima);
    EXPECT_EQ(vista->currentIndex().row(), total - 1);
    EXPECT_EQ(vista->model()->rowCount(), total);

    QTest::keyClick(vista, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Cuentas()->RecNo(), 1);

    // Page Down from a fresh open reaches past the first packet too.
    Reabrir();
    vista->setFocus();
    // More presses than the accounts need. Those left over must keep the grid on the last row.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(vista, Qt::Key_PageDown);
    EXPECT_EQ(Cuentas()->RecNo(), total);
    EXPECT_EQ(vista->currentIndex().row(), total - 1);
}

TEST_F(CompaniaGrande, AnAccountEditedInAndBeyondTheFirstPacketIsSavedAlone)
{
    // The positions on each side of the edges: inside the first packet, its last row, the first
    // row not yet read, one well beyond, and the company's last.
    for (const int recNo : {5, kPaqueteRegistros, kPaqueteRegistros + 1, 250, total}) {
        SCOPED_TRACE(recNo);
        // Moving to the previous position fetched the packets up to it, so each round begins again
        // from one packet.
        Reabrir();
        Cuentas()->SetRecNo(recNo);
        ASSERT_EQ(Cuentas()->RecNo(), recNo);
        const QString codigo = Valor("COD_CUEN");
        const QString nombre = QStringLiteral("EDITADA EN %1").arg(recNo);
        Cuentas()->Edit();
        Cuentas()->FieldByName(QStringLiteral("NOM_CUEN"))->SetAsString(nombre);
        Cuentas()->Post();
        EXPECT_EQ(Nombre(codigo), nombre);
        // Checking the edited account alone would miss an update that also reached its neighbours.
        // Exactly one row in the table may carry the new name.
        EXPECT_EQ(Filas(QStringLiteral("NOM_CUEN LIKE 'EDITADA%'")), 1);
        EXPECT_EQ(Valor("COD_CUEN"), codigo);
        EXPECT_EQ(Cuentas()->RecordCount(), total);
        // Takes the name away again, so that the next round's count starts from zero. This goes
        // behind the dataset's back, which does no harm because the next round reopens the
        // company.
        db->Exec(QStringLiteral("UPDATE NM_VEMDO SET NOM_CUEN = 'X' WHERE NOM_CUEN LIKE 'EDITADA%'"));
    }
}

TEST_F(CompaniaGrande, ADuplicateOfAnAccountNotYetReadIsRefusedAsOneAlreadyRead)
{
    // The key of a record at this position, typed into a new account.
    const QStringList llave = {"COD_CONT", "COD_CUEN", "SUB_CUE1", "SUB_CUE2", "SUB_CUE3", "SUB_CUE4", "SUB_CUE5"};
    // Opens the company twice: first to read the key at recNo, which fetches the rows up to there,
    // and then to make those rows pending again before the copy is typed. Returns the duplicated
    // code and the text of the refusal.
    auto duplicar = [&](int recNo) {
        Reabrir();
        Cuentas()->SetRecNo(recNo);
        QStringList valores;
        for (const QString& campo : llave)
            valores << Cuentas()->FieldByName(campo)->AsString();
        Reabrir();
        Cuentas()->Insert();
        for (int i = 0; i < llave.size(); ++i)
            Cuentas()->FieldByName(llave[i])->SetAsString(valores[i]);
        // With the code and COD_CONT, these are the same fields that the accepted account further
        // down fills in, so the key is what remains to be refused.
        Cuentas()->FieldByName(QStringLiteral("NOM_CUEN"))->SetAsString(QStringLiteral("DUPLICADA"));
        Cuentas()->FieldByName(QStringLiteral("NAT_CUEN"))->SetAsString(QStringLiteral("D"));
        Cuentas()->FieldByName(QStringLiteral("MAN_CCOS"))->SetAsString(QStringLiteral("N"));
        Cuentas()->FieldByName(QStringLiteral("MAN_TERC"))->SetAsString(QStringLiteral("N"));
        const QString mensaje = Rechazo([this] { Cuentas()->Post(); });
        // A refused post leaves the new record open with what was typed, so the user can correct
        // it. Cancel then has to discard it without a trace in the table. valores[1] is COD_CUEN,
        // the second field of the key.
        EXPECT_EQ(Cuentas()->State(), dsInsert);
        EXPECT_EQ(Valor("COD_CUEN"), valores[1]);
        Cuentas()->Cancel();
        EXPECT_EQ(Filas(QStringLiteral("COD_EMPR = 1")), total);
        EXPECT_EQ(Filas(QStringLiteral("NOM_CUEN = 'DUPLICADA'")), 0);
        return std::pair{valores[1], mensaje};
    };
    // Position 5 lies in the first packet, so its message is the model for the others.
    const auto [leida, enElPrimero] = duplicar(5);
    ASSERT_FALSE(enElPrimero.isEmpty());
    for (const int recNo : {kPaqueteRegistros + 1, 250, total}) {
        SCOPED_TRACE(recNo);
        const auto [pendiente, mensaje] = duplicar(recNo);
        // Where the duplicate lies must not show in the wording. Once the code in the model
        // message is exchanged for the pending one, the two texts have to be equal.
        EXPECT_EQ(mensaje, QString(enElPrimero).replace(leida, pendiente));
    }

    // A new code posts while rows are pending, and is there once at the end.
    Reabrir();
    Cuentas()->Insert();
    Cuentas()->FieldByName(QStringLiteral("COD_CONT"))->SetAsInteger(1);
    Cuentas()->FieldByName(QStringLiteral("COD_CUEN"))->SetAsString(QStringLiteral("799999"));
    Cuentas()->FieldByName(QStringLiteral("NOM_CUEN"))->SetAsString(QStringLiteral("NUEVA"));
    Cuentas()->FieldByName(QStringLiteral("NAT_CUEN"))->SetAsString(QStringLiteral("D"));
    Cuentas()->FieldByName(QStringLiteral("MAN_CCOS"))->SetAsString(QStringLiteral("N"));
    Cuentas()->FieldByName(QStringLiteral("MAN_TERC"))->SetAsString(QStringLiteral("N"));
    Cuentas()->Post();
    EXPECT_EQ(Filas(QStringLiteral("COD_CUEN = '799999'")), 1);
    EXPECT_EQ(Cuentas()->RecordCount(), total + 1);
    // The posted row is already held when the remaining packets arrive. Reading to the end shows
    // whether one of them brings it a second time.
    EXPECT_EQ(Codigos().count(QStringLiteral("799999")), 1);
}

TEST_F(CompaniaGrande, DeletingBeyondTheFirstPacketOrItsLastRowRemovesThatAccountOnly)
{
    Reabrir();
    Cuentas()->SetRecNo(250);
    const QString lejana = Valor("COD_CUEN");
    Cuentas()->Delete();
    EXPECT_EQ(Filas(QStringLiteral("COD_EMPR = 1")), total - 1);
    // No company is given in the condition, so the code must be gone from the whole table.
    EXPECT_EQ(Filas(QStringLiteral("COD_CUEN = '%1'").arg(lejana)), 0);

    // The last row held: the next one, not yet read, becomes current.
    Reabrir();
    // The first pass only learns the two codes on either side of the packet's end. It reads past
    // that end, so the company is reopened before the deletion.
    Cuentas()->SetRecNo(kPaqueteRegistros);
    const QString ultimaLeida = Valor("COD_CUEN");
    Cuentas()->SetRecNo(kPaqueteRegistros + 1);
    const QString siguiente = Valor("COD_CUEN");
    Reabrir();
    Cuentas()->SetRecNo(kPaqueteRegistros);
    Cuentas()->Delete();
    EXPECT_EQ(Valor("COD_CUEN"), siguiente);
    // The following account moves up into the deleted one's place, so the record number does not
    // change.
    EXPECT_EQ(Cuentas()->RecNo(), kPaqueteRegistros);
    EXPECT_EQ(Filas(QStringLiteral("COD_CUEN = '%1'").arg(ultimaLeida)), 0);
    // Two fewer, since the account at position 250 was deleted earlier in this test.
    EXPECT_EQ(Cuentas()->RecordCount(), total - 2);
    EXPECT_EQ(Filas(QStringLiteral("COD_EMPR = 1")), total - 2);
}

TEST_F(CompaniaGrande, TheAccountingAccountsLookupListsAndChoosesFromEveryRow)
{
    // The accounting system's accounts of company 1, also many.
    const QString columnas = QStringLiteral("RMT_CUEN, NOM_CUEN, ACT_INAC, GRU_CUEN, NIV_CUEN, NAT_CUEN, COD_SUMA, TIP_CUEN, "
                                            "MAN_CCOS, MAN_TERC, COD_COFI, MAN_BASE, POR_BASE, MAN_CTER, MAN_REFE, COD_REGL, "
                                            "SUB_REGL, ACT_USUA, ACT_HORA, ACT_ESTA");
    // An account without third parties, which the record takes as it is.
    const QString modelo = QStringLiteral("510530");
    // Copies the model account's columns under new codes made of a 6 and five digits: i = 250
    // gives "600250", the one chosen below. The %1 stands twice in the text and arg() fills both,
    // so the columns written and the columns read are the same list.
    for (int i = 0; i < 260; ++i)
        db->Exec(QStringLiteral("INSERT INTO CN_CUENT (COD_EMPR, COD_CUEN, %1) SELECT COD_EMPR, '6%2', %1 FROM CN_CUENT "
                                "WHERE COD_EMPR = 1 AND COD_CUEN = '%3'")
                     .arg(columnas)
                     .arg(i, 5, 10, QLatin1Char('0'))
                     .arg(modelo));
    const int contables = db->Count(QStringLiteral("SELECT COUNT(*) FROM CN_CUENT WHERE COD_EMPR = 1"));
    ASSERT_GT(contables, 2 * kPaqueteRegistros);

    Application()->CreateForm(Captura);
    Mostrar();
    Cuentas()->SetRecNo(250);
    const QString cuenta = Valor("COD_CUEN");
    Cuentas()->Edit();
    ModalDriver modal;
    int filas = 0;
    // The steps are registered before the click, which does not return until the lookup has been
    // closed.
    modal.Then([&](TForm*) {
        // Counted before anything is typed in the search box, so it covers the full list.
        filas = Captura->CdsTmp->RecordCount();
        Captura->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Captura->Widget()));
        Captura->edtBusqueda->SetFocus();
        QTest::keyClicks(Captura->edtBusqueda->Widget(), QStringLiteral("600250"));
        // Typing alone has to bring the lookup to the account, before Return chooses it.
        ASSERT_EQ(Captura->CdsTmp->Fields()[0]->AsString(), QStringLiteral("600250"));
        QTest::keyClick(Captura->edtBusqueda->Widget(), Qt::Key_Return);
    });
    Application()->Guard([] { FrmNmVemdo->ZPFldConta->Click(); });
    ASSERT_EQ(modal.Seen(), 1);
    EXPECT_EQ(filas, contables);
    // Company 1 takes code and name from the lookup only: the chosen code
    // replaces the account's own key, which the post moves.
    EXPECT_EQ(Valor("COD_CUEN"), QStringLiteral("600250"));
    Cuentas()->Post();
    // The edited account is moved, not copied: the new code exists once and the old one no longer
    // does.
    EXPECT_EQ(Filas(QStringLiteral("COD_EMPR = 1 AND COD_CUEN = '600250'")), 1);
    EXPECT_EQ(Filas(QStringLiteral("COD_EMPR = 1 AND COD_CUEN = '%1'").arg(cuenta)), 0);
    FreeAndNil(Captura);
}

// The texts of the new accounts' codes, in the order the pages print them,
// each once however many items show it on its card.
QStringList CodigosImpresos(const TPreparedReport& r)
{
    // Repetitions are dropped only within a page. A code that turned up on two pages would stay
    // twice in the result, so comparing with the expected list also detects an account printed
    // again.
    QStringList codigos;
    for (const TReportPage& p : r.Pages) {
        QStringList dePagina;
        for (const TReportItem& item : p.Items)
            if (item.Kind == TItemKind::Text && item.Text.size() == 6 && item.Text.startsWith(u'8')
                && !dePagina.contains(item.Text))
                dePagina << item.Text;
        codigos << dePagina;
    }
    return codigos;
}


TEST_F(CompaniaGrande, BothReportsPrintEveryAccountOnceInOrderAndLeaveTheRecordWhereItWas)
{
    Mostrar();
    Cuentas()->SetRecNo(42);
    const QString actual = Valor("COD_CUEN");
    const QStringList esperados = Nuevas(Codigos());
    ASSERT_EQ(esperados.size(), kNuevas);
    // Collecting the expected codes has read every row, so the company is reopened and the report
    // has to fetch the pending ones itself.
    Reabrir();
    Cuentas()->SetRecNo(42);

    // From the form's report button, which shows the preview.
    TPreparedReport plantilla;
    ModalDriver modal;
    modal.Then([&](TForm* form) {
        auto* preview = qobject_cast<TReportPreviewForm*>(form);
        ASSERT_TRUE(preview);
        // The report is copied out here because the preview is closed in the next step and the
        // checks run after that.
        plantilla = preview->Report();
        form->SetModalResult(mrCancel);
    });
    Messages mensajes;
    Application()->Guard([] { FrmNmVemdo->spbReporte()->Click(); });
    ASSERT_EQ(modal.Seen(), 1);
    EXPECT_EQ(mensajes.Count(), 0) << mensajes.Texts().join(u'\n').toStdString();
    // One page for each account and one more for the summary.
    EXPECT_EQ(plantilla.Pages.size(), total + 1);
    EXPECT_EQ(CodigosImpresos(plantilla), esperados);
    bool resumen = false;
    for (const TReportItem& item : plantilla.Pages.last().Items)
        resumen = resumen || (item.Kind == TItemKind::Text && item.Text == QString::number(total));
    EXPECT_TRUE(resumen) << "the summary counts every account";
    // The report runs through all the records, so the position on record 42 has to be restored
    // afterwards.
    EXPECT_EQ(Valor("COD_CUEN"), actual);

    // The second report gets the same start, with rows pending, and is prepared directly without a
    // preview.
    Reabrir();
    Cuentas()->SetRecNo(42);
    const TPreparedReport bandas = RptNmVemdo->QCKReporte->Prepare();
    int tarjetas = 0;
    QStringList registros;
    for (const TReportPage& p : bandas.Pages)
        for (const TReportItem& item : p.Items) {
            // The comparison adds 1 for each item of that name, which stands once on each card, so
            // the sum is the number of cards printed.
            tarjetas += item.Name == QLatin1String("QRShape3");
            if (item.Name == QLatin1String("QRSysDatRegistros"))
                registros << item.Text;
        }
    EXPECT_EQ(tarjetas, total);
    // Comparing with a list of one entry also checks that the count is printed only once in the
    // whole report.
    EXPECT_EQ(registros, QStringList{QString::number(total)});
    EXPECT_EQ(CodigosImpresos(bandas), esperados);
}

TEST_F(CompaniaGrande, ANoteOfAnAccountBeyondTheFirstPacketStaysWithThatAccount)
{
    TZNotas* notas = FrmNmVemdo->ZNotas1;
    Cuentas()->SetRecNo(250);
    const QString codigo = Valor("COD_CUEN");
    notas->GuardarNota(QStringLiteral("nota de la lejana"));
    Reabrir();
    // After reopening, the first account is current. Its note has to be empty, or the note would
    // belong to the form and not to the account it was written for.
    EXPECT_EQ(notas->LeerNota(), QString());
    IrA(codigo);
    EXPECT_EQ(Cuentas()->RecNo(), 250);
    EXPECT_EQ(notas->LeerNota(), QStringLiteral("nota de la lejana"));
}

TEST_F(CompaniaGrande, ClosingTheFormSavesTheAccountBeingEditedBeyondTheFirstPacket)
{
    Mostrar();
    Cuentas()->SetRecNo(300);
    const QString codigo = Valor("COD_CUEN");
    Cuentas()->Edit();
    Cuentas()->FieldByName(QStringLiteral("NOM_CUEN"))->SetAsString(QStringLiteral("GUARDADA AL CERRAR"));
    Messages mensajes;
    // The account is still in edit state here. The form has to post it by itself and agree to
    // close, without showing a message.
    EXPECT_TRUE(FrmNmVemdo->CloseQuery());
    EXPECT_EQ(mensajes.Count(), 0) << mensajes.Texts().join(u'\n').toStdString();
    EXPECT_EQ(Nombre(codigo), QStringLiteral("GUARDADA AL CERRAR"));
    EXPECT_EQ(Filas(QStringLiteral("COD_EMPR = 1")), total);
}

// ------------------------------------------------------------------ import

class ImportacionGrande : public CompaniaGrande {
protected:
    // Number of accounts added to IC_CUENT for the import, with codes starting with 7, so they can
    // be told apart from the 8 of the base fixture.
    static constexpr int kMaestro = 150;

    void PrepararDatos() override
    {
        CompaniaGrande::PrepararDatos();
        // The %1 stands for both CUE_CONT and the end of the name, so i = 0 gives 90000,
        // 'IMPORTADA 90000' and the code '700000'.
        for (int i = 0; i < kMaestro; ++i)
            db->Exec(QStringLiteral("INSERT INTO IC_CUENT (COD_EMPR, CUE_CONT, CUE_NOMB, CUE_CODI, CUE_NATU, CUE_MTER, "
                                    "CUE_MCCO, CUE_MPRO, CUE_MARE) VALUES (1, %1, 'IMPORTADA %1', '7%2', 'D', 'N', 'N', "
                                    "'N', 'N')")
                         .arg(90000 + i)
                         .arg(i, 5, 10, QLatin1Char('0')));
    }

    // Runs one import through its dialog. The call is direct, so it returns only when the dialog
    // has been closed, and the caller can check the table straight away. The dialog's steps have
    // to be registered before it.
    void Trasladar()
    {
        ModalDriver modal;
        modal.Then([](TForm*) {
            FrmTrasOrv->ZSDBQbe1->Zquery(QString());
            Application()->Guard([] { FrmTrasOrv->BitBtn1->Click(); });
            FrmTrasOrv->BitBtn2->Click();
        });
        ASSERT_TRUE(QMetaObject::invokeMethod(DtmNmVemdo, "TrasladarCuentasOrvex", Qt::DirectConnection));
        EXPECT_EQ(modal.Seen(), 1);
    }
    static QStringList Log()
    {
        QFile f(LocalPath(QStringLiteral("C:\\Zelmor\\Tolp\\nm\\wrk\\ZNmVemdo.Err")));
        // Without a log file the list is empty, so the test fails on its count of lines and not
        // here.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
};

TEST_F(ImportacionGrande, ASecondImportIntoACompanyOfManyAccountsIsRefusedForEachOneByItsKey)
{
    Messages mensajes;
    Trasladar();
    EXPECT_EQ(Filas(QStringLiteral("COD_EMPR = 1 AND COD_CUEN LIKE '7%' AND COD_CONT = 0")), kMaestro);
    const int despues = Filas(QStringLiteral("COD_EMPR = 1"));
    // At least, not exactly: IC_CUENT may hold other accounts besides the ones added here, and
    // these are imported too.
    EXPECT_GE(despues, total + kMaestro);

    // Opened again, the imported accounts lie in the last packet, not yet read.
    Reabrir();
    Trasladar();
    // The second import may neither add accounts nor replace any, although the ones it clashes
    // with have not been read by the form.
    EXPECT_EQ(Filas(QStringLiteral("COD_EMPR = 1")), despues);
    EXPECT_EQ(Filas(QStringLiteral("COD_EMPR = 1 AND COD_CUEN LIKE '7%'")), kMaestro);
    const QStringList log = Log();
    int porLlave = 0;
    // Counts the lines that begin with an imported code and give the repeated key as the reason.
    // One is wanted for each of the 150, so a single general error would not do.
    for (const QString& linea : log)
        porLlave += linea.startsWith(u'7') && linea.contains(QStringLiteral("misma llave"));
    EXPECT_EQ(porLlave, kMaestro) << log.mid(0, 5).join(u'\n').toStdString();
}

} // namespace
