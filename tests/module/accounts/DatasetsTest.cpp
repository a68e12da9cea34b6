// The account data module against the application server: every dataset
// opens through its provider with its fields bound, and the account records
// reach NM_VEMDO, checked through a plain connection of the test's own.
#include "Fixture.h"

#include "Application.h"

#include <gtest/gtest.h>

using namespace ztest;

namespace {

using Accounts = DataModuleFixture;

// Runs the account data module against the server, once for each database backend. Datasets open
// directly or through ReConsultar, and records are typed into QryNmVemdo after Append or Edit and
// sent by Post. What was saved is then counted or read in the table through Rows and db, which do
// not depend on what the dataset holds in memory. RecordText takes the typed record as text before
// a Post that must fail, so the test can show that the user's work survives the exception.
QList<SClientDataSet*> AllDatasets()
{
    TDtmNmVemdo* d = DtmNmVemdo;
    return {d->QryNmVemdo, d->QryIcCuent, d->QryCnCuentas, d->QryNmPilgo, d->QryManejoClave,
            d->QryNmParic, d->QryGnCcost, d->QryTemporal, d->QryGnEmpre, d->QryGnEmpre2};
}

} // namespace

TEST_P(Accounts, NothingIsOpenAtCreationAndEveryDatasetTakesTheMainFormsConnection)
{
    for (SClientDataSet* ds : AllDatasets()) {
        ASSERT_NE(ds, nullptr);
        EXPECT_FALSE(ds->Active()) << ds->Name().toStdString();
        EXPECT_EQ(ds->RemoteServer(), connection) << ds->Name().toStdString();
    }
    // Being given a connection must not open it; that is left to the first dataset that opens.
    EXPECT_FALSE(connection->Connected());
    // The saved text has lost the line break that ends the command text.
    EXPECT_EQ(DtmNmVemdo->QryNmVemdo->CommandText(), QStringLiteral("SELECT * FROM NM_VEMDO\n"));
    EXPECT_EQ(DtmNmVemdo->SqlOrig(), QStringLiteral("SELECT * FROM NM_VEMDO"));
}

TEST_P(Accounts, EveryDatasetOpensThroughItsProviderWithItsFieldsBound)
{
    TDtmNmVemdo* d = DtmNmVemdo;
    // The scratch dataset gets its text line by line and its values by name.
    d->QryTemporal->SQL()->Clear();
    for (const char* line : {" SELECT NOM_UNES ", " FROM NM_UNEST   ", " WHERE COD_EMPR = :P_COD_EMPR ",
                             "   AND COD_UNES = :P_COD_UNES "})
        d->QryTemporal->SQL()->Add(QString::fromLatin1(line));
    // The values come after the text, since it is the text that names the parameters.
    d->QryTemporal->ParamByName(QStringLiteral("P_COD_EMPR"))->SetAsSmallInt(1);
    d->QryTemporal->ParamByName(QStringLiteral("P_COD_UNES"))->SetAsSmallInt(2);

    const struct {
        SClientDataSet* ds;
        // Given in the order of the query's parameters: {1, 2} for QryManejoClave stands against
        // COD_EMPR = 1 AND COD_CONT = 2 in the plain count.
        QVariantList values; // for ReConsultar; none: a plain open
        const char* count;   // the same rows through plain SQL
    } cases[] = {
        // First: the display names of the account records use it too.
        {d->QryTemporal, {}, "SELECT COUNT(*) FROM NM_UNEST WHERE COD_EMPR = 1 AND COD_UNES = 2"},
        {d->QryNmVemdo, {}, "SELECT COUNT(*) FROM NM_VEMDO"},
        {d->QryIcCuent, {1}, "SELECT COUNT(*) FROM IC_CUENT WHERE COD_EMPR = 1"},
        {d->QryCnCuentas, {1}, "SELECT COUNT(*) FROM CN_CUENT WHERE COD_EMPR = 1"},
        {d->QryNmPilgo, {1}, "SELECT COUNT(*) FROM NM_PILGO WHERE COD_EMPR = 1"},
        {d->QryManejoClave, {1, 2}, "SELECT COUNT(*) FROM NM_PILGO WHERE COD_EMPR = 1 AND COD_CONT = 2"},
        {d->QryNmParic, {3}, "SELECT COUNT(*) FROM NM_PARIC WHERE COD_EMPR = 3"},
        {d->QryGnCcost, {1}, "SELECT COUNT(*) FROM GN_CCOST WHERE COD_EMPR = 1"},
        {d->QryGnEmpre, {3}, "SELECT COUNT(*) FROM GN_EMPRE WHERE COD_EMPR = 3"},
        {d->QryGnEmpre2, {1}, "SELECT COUNT(*) FROM GN_EMPRE WHERE COD_EMPR = 1"},
    };
    for (const auto& c : cases) {
        const std::string name = c.ds->Name().toStdString();
        // Without values there is nothing to bind at this point: QryTemporal got its parameters
        // above, and QryNmVemdo reads the whole table.
        if (c.values.isEmpty())
            c.ds->Open();
        else
            DtmGnLibre->ReConsultar(c.ds, c.values);
        ASSERT_TRUE(c.ds->Active()) << name;
        const int expected = db->Count(QString::fromLatin1(c.count));
        // An empty table would match an empty dataset and prove nothing, and the reading loop
        // below would have no record to visit.
        EXPECT_GT(expected, 0) << name << ": the demo data leaves the case empty";
        EXPECT_EQ(c.ds->RecordCount(), expected) << name;
        if (c.ds == d->QryTemporal) {
            EXPECT_EQ(c.ds->FieldByName(QStringLiteral("NOM_UNES"))->AsString(), QStringLiteral("UNIDAD INDUSTRIAL"));
        }
        for (TField* f : c.ds->Fields()) {
            // A calculated field is filled on the client and has no column in the provider's
            // result, so only the others must be bound.
            if (f->IsCalculated())
                continue;
            EXPECT_FALSE(c.ds->ColumnOf(f).isEmpty()) << name << "." << f->FieldName().toStdString();
        }
        // Every value of every record reads in its field's type.
        for (c.ds->First(); !c.ds->Eof(); c.ds->Next())
            for (TField* f : c.ds->Fields())
                (void)f->AsString();
    }

    // The count is fixed, so a field added to or dropped from the module shows up here and the
    // number has to change with it.
    EXPECT_EQ(d->QryNmVemdo->FieldCount(), 35);
    EXPECT_EQ(d->QryNmParic->FieldCount(), 61);
    // The reading loop ran to the end of each dataset, which leaves the last record current, so
    // these fields still have values to read.
    EXPECT_EQ(d->QryNmParicMAN_ARBO->AsString(), QStringLiteral("S"));
    EXPECT_EQ(d->QryNmParicNUM_NIVE->AsInteger(), 1);
    EXPECT_EQ(d->QryManejoClaveMAN_CLAV->AsString(), QStringLiteral("N"));
    EXPECT_EQ(d->QryGnEmpre2NOM_EMPR->AsString(), QStringLiteral("ZELMOR DEMOSTRACIÓN S.A."));
    EXPECT_FALSE(d->QryGnEmpre2BMP_REPO->AsBytes().isEmpty());
    // The dataset without persistent fields makes its own from the packet.
    EXPECT_EQ(d->QryCnCuentas->FieldCount(), 22);
    // The login took place when the first dataset opened, so the user's code is known by now.
    EXPECT_EQ(connection->LoginInfo().userCode, zserver::kDemoUserCode);
}

TEST_P(Accounts, APostedAccountReachesTheTable)
{
    TDtmNmVemdo* d = DtmNmVemdo;
    d->QryNmVemdo->Open();
    const int before = d->QryNmVemdo->RecordCount();
    d->QryNmVemdo->Append();
    // Fills the record that Append has just started, so it has to come after it. The values looked
    // for in the table further down, such as the name and the number, are set here.
    FillAccount(QStringLiteral("51050601"));
    // A pick-list entry is cut to the column's one character.
    d->QryNmVemdoTIP_NOMI->SetAsString(QStringLiteral("N-No"));
    d->QryNmVemdoOBS_ACUM->SetAsString(QStringLiteral("Sí"));
    d->QryNmVemdo->Post();
    EXPECT_EQ(d->QryNmVemdo->RecordCount(), before + 1);

    // The test's own connection sees only what was really stored, not what the dataset believes it
    // sent.
    QSqlQuery q(db->Plain());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT NOM_CUEN, NIT_TERC, COD_CCOS, SUB_CUE1, SUB_CUE5, TIP_NOMI, OBS_ACUM, ACT_USUA "
                                      "FROM NM_VEMDO WHERE COD_EMPR = 1 AND COD_CONT = 1 AND COD_CUEN = '51050601'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("CUENTA DE PRUEBA"));
    // Comparing doubles for equality is exact here, as a whole number of this size has an exact
    // double.
    EXPECT_EQ(q.value(1).toDouble(), 900123456.0);
    EXPECT_EQ(q.value(2).toInt(), 20);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("01"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("."));
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("N"));
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("S"));
    EXPECT_EQ(q.value(7).toString(), zserver::kDemoUserCode);
    // One row and no more: the post must not have inserted the account twice.
    EXPECT_FALSE(q.next());

    // The posted record is still the current one, so it can be edited without looking for it.
    d->QryNmVemdo->Edit();
    d->QryNmVemdoNOM_CUEN->SetAsString(QStringLiteral("SUELDOS POR PAGAR"));
    d->QryNmVemdoTIP_TERC->SetAsString(QStringLiteral("E"));
    // Clear has to reach the table as NULL, not as zero, which is why the count below asks for IS
    // NULL.
    d->QryNmVemdoNIT_TERC->Clear();
    d->QryNmVemdo->Post();
    EXPECT_EQ(Rows(QStringLiteral("COD_CUEN = '51050601' AND NOM_CUEN = 'SUELDOS POR PAGAR' AND TIP_TERC = 'E' "
                                  "AND NIT_TERC IS NULL")),
              1);

    // A deletion goes to the table at once; no Post follows it.
    d->QryNmVemdo->Delete();
    EXPECT_EQ(Rows(QStringLiteral("COD_CUEN = '51050601'")), 0);
}

TEST_P(Accounts, ADuplicateKeyIsRefusedWithTheRecordKeptAndTheFixedRecordPosts)
{
    TDtmNmVemdo* d = DtmNmVemdo;
    d->QryNmVemdo->Open();
    d->QryNmVemdo->Append();
    FillAccount(QStringLiteral("23700501"));
    d->QryNmVemdo->Post();
    const int rows = d->QryNmVemdo->RecordCount();

    // A key this dataset already holds: refused by the dataset's own index.
    d->QryNmVemdo->Append();
    FillAccount(QStringLiteral("23700501"), QStringLiteral("OTRA"));
    // Taken before the attempt, to compare with the record after the refusal.
    const QString typed = RecordText(d->QryNmVemdo);
    EXPECT_THROW(d->QryNmVemdo->Post(), EDatabaseError);
    EXPECT_EQ(d->QryNmVemdo->State(), dsInsert);
    EXPECT_EQ(RecordText(d->QryNmVemdo), typed);
    // The refused record is still pending in dsInsert and is not counted among the rows.
    EXPECT_EQ(d->QryNmVemdo->RecordCount(), rows);
    EXPECT_EQ(Rows(QStringLiteral("COD_CUEN = '23700501'")), 1);
    // SUB_CUE2 is part of the key, so "02" in place of "." is enough to make the record unique
    // with the same COD_CUEN.
    d->QryNmVemdoSUB_CUE2->SetAsString(QStringLiteral("02"));
    d->QryNmVemdo->Post();
    EXPECT_EQ(Rows(QStringLiteral("COD_CUEN = '23700501' AND SUB_CUE2 = '02' AND NOM_CUEN = 'OTRA'")), 1);

    // A key another user saved meanwhile: refused by the server.
    db->Exec(QStringLiteral("UPDATE NM_VEMDO SET COD_CUEN = '23800501', NOM_CUEN = 'DEL OTRO' "
                            "WHERE COD_EMPR = 1 AND COD_CUEN = '23700501' AND SUB_CUE2 = '.'"));
    d->QryNmVemdo->Append();
    FillAccount(QStringLiteral("23800501"), QStringLiteral("MIA"));
    const QString mine = RecordText(d->QryNmVemdo);
    EXPECT_THROW(d->QryNmVemdo->Post(), EDatabaseError);
    EXPECT_EQ(d->QryNmVemdo->State(), dsInsert);
    EXPECT_EQ(RecordText(d->QryNmVemdo), mine);
    EXPECT_EQ(Rows(QStringLiteral("COD_CUEN = '23800501'")), 1);
    // Together with the count above: one row has this key, and it is still the other user's.
    EXPECT_EQ(Rows(QStringLiteral("COD_CUEN = '23800501' AND NOM_CUEN = 'DEL OTRO'")), 1);
    // The correction goes into the same pending insert; no new Append is needed.
    d->QryNmVemdoCOD_CUEN->SetAsString(QStringLiteral("23800502"));
    d->QryNmVemdo->Post();
    EXPECT_EQ(Rows(QStringLiteral("COD_CUEN = '23800502' AND NOM_CUEN = 'MIA'")), 1);
}

TEST_P(Accounts, ARowAnotherUserChangedIsNotOverwrittenAndPostsOnceReadAgain)
{
    TDtmNmVemdo* d = DtmNmVemdo;
    d->QryNmVemdo->Open();
    d->QryNmVemdo->Append();
    FillAccount(QStringLiteral("25050501"));
    d->QryNmVemdo->Post();
    // The dataset read or wrote this row before the change, so from here on its copy of NOM_CUEN
    // is out of date.
    db->Exec(QStringLiteral("UPDATE NM_VEMDO SET NOM_CUEN = 'DEL OTRO' WHERE COD_EMPR = 1 AND COD_CUEN = '25050501'"));

    d->QryNmVemdo->Edit();
    d->QryNmVemdoNOM_CUEN->SetAsString(QStringLiteral("MIA"));
    d->QryNmVemdoNAT_CUEN->SetAsString(QStringLiteral("C"));
    const QString typed = RecordText(d->QryNmVemdo);
    EXPECT_THROW(d->QryNmVemdo->Post(), EDatabaseError);
    EXPECT_EQ(d->QryNmVemdo->State(), dsEdit);
    EXPECT_EQ(RecordText(d->QryNmVemdo), typed);
    // Neither of the two edits went through: the name is the other user's and NAT_CUEN is still
    // "D", so the row was not updated in part.
    EXPECT_EQ(Rows(QStringLiteral("COD_CUEN = '25050501' AND NOM_CUEN = 'DEL OTRO' AND NAT_CUEN = 'D'")), 1);

    // Read again, the row carries the other user's values and the edit goes through.
    d->QryNmVemdo->Cancel();
    // Cancel only goes back to the values the dataset already had, which are the outdated ones.
    // Closing and opening fetches the row as it is now.
    d->QryNmVemdo->Close();
    d->QryNmVemdo->Open();
    // The values follow the order of the field list. Stopping if the row is not found keeps the
    // edit below from landing on another account.
    ASSERT_TRUE(d->QryNmVemdo->Locate(QStringLiteral("COD_EMPR;COD_CUEN"), QVariantList{1, QStringLiteral("25050501")}));
    EXPECT_EQ(d->QryNmVemdoNOM_CUEN->AsString(), QStringLiteral("DEL OTRO"));
    d->QryNmVemdo->Edit();
    d->QryNmVemdoNOM_CUEN->SetAsString(QStringLiteral("MIA"));
    d->QryNmVemdo->Post();
    EXPECT_EQ(Rows(QStringLiteral("COD_CUEN = '25050501' AND NOM_CUEN = 'MIA'")), 1);
}

// Used without the main form, the data module cannot ask the web service:
// an account of a company with the service row is not saved unchecked.
TEST_P(Accounts, WithoutTheMainFormAnAccountThatNeedsTheWebServiceIsNotSaved)
{
    TDtmNmVemdo* d = DtmNmVemdo;
    // The application's tag gives a new account its company, so it has to be set before Append;
    // the record then starts with COD_EMPR 3.
    Application()->SetTag(3);
    d->QryNmVemdo->Open();
    d->QryNmVemdo->Append();
    EXPECT_EQ(d->QryNmVemdoCOD_EMPR->AsInteger(), 3);
    d->QryNmVemdoCOD_CONT->SetAsInteger(1);
    d->QryNmVemdoCOD_CUEN->SetAsString(QStringLiteral("51059901"));
    // Caught by hand and not with EXPECT_THROW, because the message must show that the web service
    // is the reason and not some other refusal.
    try {
        d->QryNmVemdo->Post();
        ADD_FAILURE() << "saved without the web service";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("servicio web"))) << e.Message().toStdString();
    }
    // Application() is shared beyond this test, so the tag goes back to 0 as soon as the attempt
    // is over.
    Application()->SetTag(0);
    EXPECT_EQ(d->QryNmVemdo->State(), dsInsert);
    EXPECT_EQ(Rows(QStringLiteral("COD_CUEN = '51059901'")), 0);
    d->QryNmVemdo->Cancel();
}

TEST_P(Accounts, AFailedOpenReachesTheCallerWithTheDatasetClosed)
{
    TDtmNmVemdo* d = DtmNmVemdo;
    // The provider's result lacks a persistent field.
    d->QryNmPilgo->SQL()->Clear();
    // The query is valid for the server and leaves out only NOM_CONT, so the failure comes from
    // binding the fields and not from the SQL.
    d->QryNmPilgo->SQL()->Add(QStringLiteral("SELECT COD_EMPR, COD_CONT FROM NM_PILGO WHERE COD_EMPR = :CODEMPR"));
    try {
        DtmGnLibre->ReConsultar(d->QryNmPilgo, {1});
        ADD_FAILURE() << "opened without NOM_CONT";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Field 'NOM_CONT' not found"));
    }
    // Although the query itself could run, a dataset that could not bind its fields must not stay
    // half open.
    EXPECT_FALSE(d->QryNmPilgo->Active());

    // The server refuses the login.
    connection->Close();
    // The connection was closed just before, so the next open has to log in again and uses these
    // settings; an open one would have no reason to try the password.
    zclient::ConnectionSettings settings;
    settings.user = zserver::kDemoLogin;
    settings.password = QStringLiteral("otra");
    connection->SetSettings(settings);
    // ReConsultar connects on its own, so the refused login reaches the caller as a database error
    // of the open.
    EXPECT_THROW(DtmGnLibre->ReConsultar(d->QryGnCcost, {1}), EDatabaseError);
    EXPECT_FALSE(d->QryGnCcost->Active());
    EXPECT_FALSE(connection->Connected());
}

// Repeats the whole suite for each backend in TestBackends(), with BackendTestName telling the
// runs apart in the test names.
INSTANTIATE_TEST_SUITE_P(Databases, Accounts, ::testing::ValuesIn(TestBackends()), BackendTestName);
