// The component library's client dataset: SQL lines, parameters by name,
// and each post or delete carried to the provider, with nothing lost when
// the server refuses.
#include "DataTestSupport.h"
#include "FakeServer.h"
#include "SClientDataSet.h"
#include "SDCOMConnection.h"

#include <gtest/gtest.h>

using namespace ztest;
using zclient::ColumnType;

namespace {
// The rows follow the order of the columns. Tests that edit or delete right after Open rely on
// 510506 being first, since it is then the current record. NIT_TERC is null in one row and a
// number in the other.
zclient::DataPacket Vemdo()
{
    zclient::DataPacket p;
    p.columns = {Column(QStringLiteral("COD_EMPR"), ColumnType::SmallInt, 0, true), Column(QStringLiteral("COD_CUEN"), ColumnType::FixedText, 30, true),
                 Column(QStringLiteral("NOM_CUEN"), ColumnType::FixedText, 60), Column(QStringLiteral("NAT_CUEN"), ColumnType::FixedText, 1),
                 Column(QStringLiteral("NIT_TERC"), ColumnType::Float)};
    p.rows = {{3, QStringLiteral("510506"), QStringLiteral("SUELDOS"), QStringLiteral("D"), QVariant()},
              {3, QStringLiteral("237005"), QStringLiteral("APORTES EPS"), QStringLiteral("C"), 8600123.0}};
    return p;
}

// A dataset wired to the fake server the way a form would hold it: connection, provider, SQL,
// fields made beforehand and a unique index. Tests act on ds and its fields, then read in state
// what reached the server, or set there the refusal the next change will meet.
struct Accounts {
    Accounts()
    {
        state = InstallFakeServer();
        // The packet is filed under the provider name in upper case, although the dataset asks
        // with DtsPNmVemdo.
        state->packets.insert(QStringLiteral("DTSPNMVEMDO"), Vemdo());
        owner = new TComponent(nullptr);
        connection = new SDCOMConnection(owner);
        connection->SetServerName(QStringLiteral("Test.FakeDmr"));
        ds = new SClientDataSet(owner);
        ds->SetName(QStringLiteral("QryNmVemdo"));
        ds->SetProviderName(QStringLiteral("DtsPNmVemdo"));
        ds->SetRemoteServer(connection);
        ds->SetSMainTable(QStringLiteral("NM_VEMDO"));
        ds->SetSAuditFields(true);
        ds->SQL()->Add(QStringLiteral("SELECT * FROM NM_VEMDO"));
        // The fields exist before the dataset opens, and their sizes of 30, 60 and 1 match the
        // packet's columns.
        empr = Field<TSmallintField>(QStringLiteral("COD_EMPR"));
        cuen = Field<TStringField>(QStringLiteral("COD_CUEN"), 30);
        nom = Field<TStringField>(QStringLiteral("NOM_CUEN"), 60);
        nat = Field<TStringField>(QStringLiteral("NAT_CUEN"), 1);
        nit = Field<TFloatField>(QStringLiteral("NIT_TERC"));
        // Company and account together form the unique key, which lets the dataset refuse a
        // duplicate by itself.
        ds->IndexDefs()->AddIndexDef(QStringLiteral("QryNmVemdoIndex1"), QStringLiteral("COD_EMPR;COD_CUEN"),
                                     {QStringLiteral("ixPrimary"), QStringLiteral("ixUnique")});
        // New records start in company 3, the company of both stored rows. Typing an account code
        // that is already there is therefore enough to make a duplicate key.
        ds->OnNewRecord = [this](TDataSet*) { empr->SetAsInteger(3); };
    }
    // The connection, the dataset and the fields were created with this owner and go with it.
    ~Accounts() { owner->Free(); }
    // A copy would hold the same owner and free it a second time.
    Accounts(const Accounts&) = delete;
    Accounts& operator=(const Accounts&) = delete;

    // Makes a field of class F and attaches it to the dataset. A size of 0 means the type takes
    // none, as for the smallint and float fields, and SetSize is not called.
    template <class F>
    F* Field(const QString& name, int size = 0)
    {
        auto* f = new F(owner);
        f->SetFieldName(name);
        if (size)
            f->SetSize(size);
        // Attached last, when the name and size are already set.
        f->SetParentComponent(ds);
        return f;
    }
    // The current record as one line of text, to compare what was typed with what is left after a
    // refusal.
    QString Record() const
    {
        QStringList values;
        for (TField* f : ds->Fields())
            values << f->AsString();
        return values.join(u'|');
    }

    std::shared_ptr<FakeServerState> state;
    TComponent* owner;
    SDCOMConnection* connection;
    SClientDataSet* ds;
    TSmallintField* empr;
    TStringField *cuen, *nom, *nat;
    TFloatField* nit;
};
} // namespace

TEST(SClientDataSet, SqlLinesBecomeTheCommandText)
{
    Accounts a;
    // Each SQL line ends in a line break, the last one too.
    EXPECT_EQ(a.ds->CommandText(), QStringLiteral("SELECT * FROM NM_VEMDO\n"));
    a.ds->Open();
    ASSERT_EQ(a.state->opens.size(), 1);
    // The fake logs provider, command and parameters with bars between them; with no parameters
    // nothing follows the last bar.
    EXPECT_EQ(a.state->opens[0], QStringLiteral("DtsPNmVemdo|SELECT * FROM NM_VEMDO\n|"));
    EXPECT_EQ(a.ds->RecordCount(), 2);
}

TEST(SClientDataSet, ParametersOfReplacedLinesAreFoundByName)
{
    Accounts a;
    a.ds->SQL()->Clear();
    a.ds->SQL()->Add(QStringLiteral(" SELECT NOM_UNES "));
    a.ds->SQL()->Add(QStringLiteral(" FROM NM_UNEST   "));
    a.ds->SQL()->Add(QStringLiteral(" WHERE COD_EMPR = :P_COD_EMPR "));
    a.ds->SQL()->Add(QStringLiteral("   AND COD_UNES = :P_COD_UNES "));
    a.ds->ParamByName(QStringLiteral("P_COD_EMPR"))->SetAsSmallInt(3);
    a.ds->ParamByName(QStringLiteral("P_COD_UNES"))->SetAsSmallInt(12);
    // Replacing the last line keeps the value of the parameter that survives.
    a.ds->SQL()->Put(3, QStringLiteral("   AND NOM_UNES = :P_NOM "));
    // Put counts lines from 0, so index 3 was the fourth line. Its P_COD_UNES goes, P_NOM comes
    // in, and P_COD_EMPR keeps its place and its value of 3.
    EXPECT_EQ(a.ds->Params()->Names(), (QStringList{"P_COD_EMPR", "P_NOM"}));
    // The name is found whatever its case.
    EXPECT_EQ(a.ds->ParamByName(QStringLiteral("p_cod_empr"))->AsInteger(), 3);
    // A name that is gone raises an error rather than giving back a null pointer the caller might
    // use.
    EXPECT_THROW(a.ds->ParamByName(QStringLiteral("P_COD_UNES")), EDatabaseError);
}

TEST(SClientDataSet, EachPostSendsOneChange)
{
    Accounts a;
    a.ds->SetCompany(0);
    a.ds->Open();
    a.ds->Insert();
    a.cuen->SetAsString(QStringLiteral("110505"));
    a.nom->SetAsString(QStringLiteral("CAJA"));
    a.ds->Post();
    ASSERT_EQ(a.state->deltas.size(), 1);
    const zclient::Delta& insert = a.state->deltas[0];
    EXPECT_EQ(a.state->deltaProviders[0], QStringLiteral("DtsPNmVemdo"));
    EXPECT_EQ(insert.kind, zclient::Delta::Insert);
    // Nobody typed this 3: OnNewRecord put it there, and it must be sent like any typed value.
    EXPECT_EQ(insert.values.value(QStringLiteral("COD_EMPR")), QVariant(3));
    EXPECT_EQ(insert.values.value(QStringLiteral("COD_CUEN")), QVariant(QStringLiteral("110505")));
    // An insert names the untouched columns too, with null. A modify, further down, carries just
    // the changed ones.
    EXPECT_TRUE(insert.values.contains(QStringLiteral("NAT_CUEN")));
    EXPECT_TRUE(insert.values.value(QStringLiteral("NAT_CUEN")).isNull());
    EXPECT_EQ(insert.mainTable, QStringLiteral("NM_VEMDO"));
    EXPECT_TRUE(insert.auditFields);

    // After the insert the current record is the new 110505, so the test moves back to a row that
    // came from the server.
    ASSERT_TRUE(a.ds->Locate(QStringLiteral("COD_CUEN"), QStringLiteral("510506")));
    a.ds->Edit();
    a.nom->SetAsString(QStringLiteral("SUELDOS Y SALARIOS"));
    a.ds->Post();
    ASSERT_EQ(a.state->deltas.size(), 2);
    const zclient::Delta& modify = a.state->deltas[1];
    EXPECT_EQ(modify.kind, zclient::Delta::Modify);
    EXPECT_EQ(modify.values.keys(), QStringList{QStringLiteral("NOM_CUEN")});
    // The original values hold the row as it was before the edit, including columns that did not
    // change, such as the key.
    EXPECT_EQ(modify.original.value(QStringLiteral("COD_CUEN")), QVariant(QStringLiteral("510506")));
    EXPECT_EQ(modify.original.value(QStringLiteral("NOM_CUEN")), QVariant(QStringLiteral("SUELDOS")));

    a.ds->Edit();
    a.ds->Post(); // nothing changed: nothing to send
    EXPECT_EQ(a.state->deltas.size(), 2);

    a.ds->Delete();
    ASSERT_EQ(a.state->deltas.size(), 3);
    EXPECT_EQ(a.state->deltas[2].kind, zclient::Delta::Delete);
    // The original name is the one posted above, not the SUELDOS first read: a successful post
    // becomes the new starting point for later changes.
    EXPECT_EQ(a.state->deltas[2].original.value(QStringLiteral("NOM_CUEN")), QVariant(QStringLiteral("SUELDOS Y SALARIOS")));
    // Two rows read, one inserted and one deleted leave 2.
    EXPECT_EQ(a.ds->RecordCount(), 2);
}

TEST(SClientDataSet, ARefusedPostLosesNothingAndALaterPostSucceeds)
{
    // insert chooses between a new record and an edit of the first row. foreign makes the fake
    // fail with another kind of error, which must still reach the caller as an EDatabaseError with
    // the same text.
    struct Case {
        const char* name;
        bool insert;
        bool foreign;
        const char* message;
    };
    const Case cases[] = {
        {"insert refused by a constraint", true, false, "Ya existe una cuenta con la misma llave en NM_VEMDO"},
        {"edit of a row another user changed", false, false, "El registro fue modificado por otro usuario"},
        {"server unreachable", false, true, "Error del servidor de aplicaciones: connection reset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so rows and deltas of the previous one do not count here.
        Accounts a;
        a.ds->Open();
        if (c.insert)
            a.ds->Insert();
        else
            a.ds->Edit();
        a.cuen->SetAsString(QStringLiteral("999999"));
        a.nom->SetAsString(QStringLiteral("TECLEADO"));
        a.nat->SetAsString(QStringLiteral("C"));
        a.nit->SetAsFloat(900123456);
        const QString typed = a.Record();
        // dsInsert or dsEdit, depending on the case; the refusal must leave the dataset in that
        // same state.
        const TDataSetState state = a.ds->State();
        a.state->refuseWith = QString::fromUtf8(c.message);
        a.state->refuseWithForeignError = c.foreign;
        // Attached after the typing, so the log holds just the events of the post.
        EventLog log(a.ds);
        try {
            a.ds->Post();
            // ADD_FAILURE records the failure without leaving the test, so the checks below run as
            // well.
            ADD_FAILURE() << "no refusal";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
        }
        // BeforePost fires and nothing after it: code that waits for a finished post must not run
        // when the server refuses.
        EXPECT_EQ(log.Take(), QStringList{QStringLiteral("BeforePost")});
        EXPECT_EQ(a.ds->State(), state);
        EXPECT_EQ(a.Record(), typed);
        // Still 2 in the insert case as well, because the pending record is not yet one of the
        // stored rows.
        EXPECT_EQ(a.ds->RecordCount(), 2);
        // The stored rows are as they came from the server.
        EXPECT_EQ(a.ds->Lookup(QStringLiteral("COD_CUEN"), QStringLiteral("510506"), QStringLiteral("NOM_CUEN")), QVariant(QStringLiteral("SUELDOS")));
        EXPECT_EQ(a.ds->Lookup(QStringLiteral("COD_CUEN"), QStringLiteral("237005"), QStringLiteral("NOM_CUEN")), QVariant(QStringLiteral("APORTES EPS")));
        // 999999 exists just in the record being typed, and Lookup searches the stored rows.
        EXPECT_TRUE(a.ds->Lookup(QStringLiteral("COD_CUEN"), QStringLiteral("999999"), QStringLiteral("NOM_CUEN")).isNull());
        EXPECT_TRUE(a.state->deltas.isEmpty());

        // With the refusal lifted, the same record is posted without typing anything again. It
        // gives one delta, since the refused attempt left none.
        a.state->refuseWith.clear();
        a.state->refuseWithForeignError = false;
        a.ds->Post();
        EXPECT_EQ(a.ds->State(), dsBrowse);
        EXPECT_EQ(a.state->deltas.size(), 1);
        EXPECT_EQ(a.Record(), typed);
    }
}

TEST(SClientDataSet, ARefusedDeleteKeepsTheRecord)
{
    Accounts a;
    a.ds->Open();
    a.state->refuseWith = QStringLiteral("El registro fue eliminado por otro usuario");
    EXPECT_THROW(a.ds->Delete(), EDatabaseError);
    EXPECT_EQ(a.ds->RecordCount(), 2);
    // The cursor has not moved either: the first row is still the current one.
    EXPECT_EQ(a.cuen->AsString(), QStringLiteral("510506"));
}

TEST(SClientDataSet, TheUniqueIndexRefusesADuplicateBeforeTheServerIsAsked)
{
    Accounts a;
    a.ds->Open();
    a.ds->Insert();
    // With the company 3 from OnNewRecord this repeats the key of the second stored row, 3 and
    // 237005.
    a.cuen->SetAsString(QStringLiteral("237005"));
    EXPECT_THROW(a.ds->Post(), EDatabaseError);
    EXPECT_EQ(a.ds->State(), dsInsert);
    // No delta arrived, so the refusal came from the dataset's own index.
    EXPECT_TRUE(a.state->deltas.isEmpty());
}

TEST(SClientDataSet, WithoutARemoteServerTheProcesssOneConnectionServesIt)
{
    Accounts a;
    // With no connection assigned, Open has to find the single one that exists in the process and
    // connect it.
    a.ds->SetRemoteServer(nullptr);
    a.ds->Open();
    EXPECT_EQ(a.ds->RecordCount(), 2);
    EXPECT_TRUE(a.connection->Connected());
    // Closed so that the next Open must look for a connection again.
    a.ds->Close();

    // With two connections, or none, nobody is sure to be the right one.
    auto failsClearly = [&] {
        try {
            a.ds->Open();
            ADD_FAILURE() << "opened";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("no tiene una conexión al servidor de aplicaciones")))
                << e.Message().toStdString();
        }
        EXPECT_FALSE(a.ds->Active());
    };
    // This one is neither configured nor connected; its mere existence makes the choice ambiguous.
    auto* second = new SDCOMConnection(a.owner);
    failsClearly();
    delete second;
    // Now none is left, and the same clear error is expected as with two.
    delete a.connection;
    failsClearly();
}

TEST(SClientDataSet, ReadFromADescriptionTheDeclaredParametersStand)
{
    auto state = InstallFakeServer();
    state->packets.insert(QStringLiteral("DTSPNMPILGO"), Vemdo());
    TComponent root(nullptr);
    // Loading starts before the children are made, so Connected and Active can be set in any order
    // and take effect when loading ends.
    root.BeginLoading();
    auto* connection = new SDCOMConnection(&root);
    connection->setProperty("ServerName", QStringLiteral("Test.FakeDmr"));
    connection->setProperty("Connected", true);
    auto* ds = new SClientDataSet(&root);
    ds->setProperty("ProviderName", QStringLiteral("DtsPNmPilgo"));
    ds->setProperty("RemoteServer", QVariant::fromValue(connection));
    auto* params = ds->property("Params").value<TParams*>();
    // Declared before the SQL arrives, as a stored description may do, with a type the SQL text
    // alone could not tell.
    TParam* declared = params->CreateParam(ftSmallint, QStringLiteral("CODEMPR"));
    declared->SetValue(0);
    ds->property("SQL").value<QObject*>()->setProperty("Strings", QStringList{"SELECT * FROM NM_PILGO", "WHERE COD_EMPR = :CODEMPR AND X = :OTRO"});
    ds->setProperty("Active", true);
    EXPECT_FALSE(connection->Connected());
    EXPECT_FALSE(ds->Active());
    // While loading, the SQL leaves the parameter list alone: OTRO is missing until the end.
    EXPECT_EQ(ds->Params()->Count(), 1);
    // The connection finishes first, so it is already open when the dataset carries out its own
    // pending Active.
    connection->EndLoading();
    EXPECT_TRUE(connection->Connected());
    ds->EndLoading();
    root.EndLoading();
    EXPECT_TRUE(ds->Active());
    // OTRO is now added from the SQL, next to the declared CODEMPR, which keeps its type and
    // value.
    EXPECT_EQ(ds->Params()->Names(), (QStringList{"CODEMPR", "OTRO"}));
    EXPECT_EQ(ds->ParamByName(QStringLiteral("CODEMPR"))->DataType(), ftSmallint);
    ASSERT_EQ(state->opens.size(), 1);
    // A declared 0 is sent as the number 0, while OTRO, which was given no value, goes as null.
    EXPECT_TRUE(state->opens[0].endsWith(QStringLiteral("|CODEMPR=int:0;OTRO=null")));
}
