// The component library's client dataset and connection against the real
// application server, with the database checked through a second path.
#include "AccountsServerFixture.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace ztest;

namespace {
// Used twice in SetUp: the server starts with it and the connection logs in with it, so both calls
// must get the same value.
const QString kPassword = QStringLiteral("contraseña de prueba 1");

class RoundTrip : public AccountsServerFixture {
protected:
    void SetUp() override
    {
        ZTEST_REQUIRE_DATABASE(GetParam());
        StartServer(kPassword);
        ConnectAccounts(kPassword);
        // The table name and the audit flag travel inside the changes the dataset sends, so they
        // are set before a test posts anything.
        ds->SetSMainTable(QStringLiteral("NM_VEMDO"));
        ds->SetSAuditFields(true);
    }

    // Writes into the current record, so the dataset must already be inserting or editing. The
    // company is fixed at 1, the one Accounts() counts; code is the part of the key that varies
    // between tests.
    void Fill(const QString& code)
    {
        ds->FieldByName(QStringLiteral("ACT_USUA"))->SetAsString(QStringLiteral("DEMO"));
        ds->FieldByName(QStringLiteral("ACT_HORA"))->SetAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
        ds->FieldByName(QStringLiteral("ACT_ESTA"))->SetAsString(QStringLiteral("A"));
        ds->FieldByName(QStringLiteral("COD_EMPR"))->SetAsInteger(1);
        ds->FieldByName(QStringLiteral("COD_CONT"))->SetAsInteger(2);
        ds->FieldByName(QStringLiteral("COD_CUEN"))->SetAsString(code);
        ds->FieldByName(QStringLiteral("NOM_CUEN"))->SetAsString(QStringLiteral("CUENTA DE PRUEBA"));
        ds->FieldByName(QStringLiteral("NAT_CUEN"))->SetAsString(QStringLiteral("D"));
        for (int i = 1; i <= 5; ++i)
            ds->FieldByName(QStringLiteral("SUB_CUE%1").arg(i))->SetAsString(QStringLiteral("."));
    }
    // Asks the database through db, not through ds: a row held just in the client's memory does
    // not count.
    int Accounts(const QString& code)
    {
        return db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_EMPR = 1 AND COD_CUEN = '%1'").arg(code));
    }
    // Joins the fields in dataset order, so one comparison shows whether a refused post altered
    // any of the typed text.
    QString Values() const
    {
        QStringList values;
        for (TField* f : ds->Fields())
            values << f->AsString();
        return values.join(u'|');
    }
};
} // namespace

TEST_P(RoundTrip, OpensTheCompanysAccountsWithTheCatalogsFields)
{
    ds->Open();
    EXPECT_EQ(ds->RecordCount(), db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_EMPR = 1")));
    // Guards the comparison above, which two empty results would also pass.
    EXPECT_GT(ds->RecordCount(), 0);
    EXPECT_EQ(ds->FieldCount(), 30);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("COD_CUEN"))->Size(), 30);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NIT_TERC"))->DataType(), ftFloat);
    EXPECT_EQ(connection->LoginInfo().userCode, zserver::kDemoUserCode);
}

TEST_P(RoundTrip, APostedAccountReachesTheTable)
{
    ds->Open();
    ds->Append();
    Fill(QStringLiteral("99887766"));
    ds->Post();
    EXPECT_EQ(Accounts(QStringLiteral("99887766")), 1);
    // No reopening in between: the edit and the delete act on the record just posted, so the
    // dataset has to keep its own copy in step with the table after a post.
    ds->Edit();
    ds->FieldByName(QStringLiteral("NOM_CUEN"))->SetAsString(QStringLiteral("CAMBIADA"));
    ds->Post();
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT NOM_CUEN FROM NM_VEMDO WHERE COD_EMPR = 1 AND COD_CUEN = '99887766'")).toString(),
              QStringLiteral("CAMBIADA"));
    ds->Delete();
    EXPECT_EQ(Accounts(QStringLiteral("99887766")), 0);
}

TEST_P(RoundTrip, ADuplicateKeyIsRefusedNothingIsLostAndTheFixedRecordPosts)
{
    ds->Open();
    ds->Append();
    Fill(QStringLiteral("11223344"));
    ds->Post();
    // Taken after the first post, so it includes 11223344; the refused insert must leave this
    // number as it is.
    const int rows = ds->RecordCount();
    // Another user adds the key this user is about to post.
    db->Exec(QStringLiteral("UPDATE NM_VEMDO SET COD_CUEN = '55667788' WHERE COD_EMPR = 1 AND COD_CUEN = '11223344'"));
    // The dataset has not read the change and still holds 11223344, so its own rows show no
    // duplicate of 55667788. The refusal has to come from the database.
    ds->Append();
    Fill(QStringLiteral("55667788"));
    const QString typed = Values();
    EXPECT_THROW(ds->Post(), EDatabaseError);
    EXPECT_EQ(ds->State(), dsInsert);
    EXPECT_EQ(Values(), typed);
    EXPECT_EQ(ds->RecordCount(), rows);
    // The one row is the other user's; the refused insert added no second one.
    EXPECT_EQ(Accounts(QStringLiteral("55667788")), 1);
    // Just the key is corrected. The rest of the record is posted from the same insert, as first
    // typed.
    ds->FieldByName(QStringLiteral("COD_CUEN"))->SetAsString(QStringLiteral("55667789"));
    ds->Post();
    EXPECT_EQ(Accounts(QStringLiteral("55667789")), 1);
}

TEST_P(RoundTrip, ARowAnotherUserChangedIsNotOverwritten)
{
    ds->Open();
    ds->Append();
    Fill(QStringLiteral("44556677"));
    ds->Post();
    db->Exec(QStringLiteral("UPDATE NM_VEMDO SET NOM_CUEN = 'DEL OTRO' WHERE COD_EMPR = 1 AND COD_CUEN = '44556677'"));
    // The dataset still holds CUENTA DE PRUEBA as the name it read, while the table now says DEL
    // OTRO. The post of MIA finds that difference and is refused instead of replacing the other
    // user's text.
    ds->Edit();
    ds->FieldByName(QStringLiteral("NOM_CUEN"))->SetAsString(QStringLiteral("MIA"));
    EXPECT_THROW(ds->Post(), EDatabaseError);
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOM_CUEN"))->AsString(), QStringLiteral("MIA"));
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT NOM_CUEN FROM NM_VEMDO WHERE COD_EMPR = 1 AND COD_CUEN = '44556677'")).toString(),
              QStringLiteral("DEL OTRO"));
}

TEST_P(RoundTrip, AWrongPasswordLeavesTheConnectionClosed)
{
    zclient::ConnectionSettings settings;
    settings.user = zserver::kDemoLogin;
    settings.password = QStringLiteral("mala");
    connection->SetSettings(settings);
    // Opening the dataset is what makes the connection log in, so the bad password surfaces here,
    // and neither of the two may be left half open.
    EXPECT_THROW(ds->Open(), EDatabaseError);
    EXPECT_FALSE(connection->Connected());
    EXPECT_FALSE(ds->Active());
}

ZTEST_INSTANTIATE_BACKENDS(RoundTrip);
