// Client datasets against a fake application server: what an open sends and
// how the packet becomes fields and rows; the connection and its errors.
#include "ClientDataSet.h"
#include "FakeServer.h"
#include "FieldTypes.h"

#include <gtest/gtest.h>

using namespace ztest;
using zclient::ColumnType;

namespace {
// The packet the fake server returns: three rows whose values follow the order of the columns. It
// includes a text longer than its column and an empty one, which the tests on fields rely on.
zclient::DataPacket Pilgo()
{
    zclient::DataPacket p;
    p.columns = {Column(QStringLiteral("COD_EMPR"), ColumnType::SmallInt, 0, true), Column(QStringLiteral("COD_CONT"), ColumnType::SmallInt),
                 Column(QStringLiteral("NOM_CONT"), ColumnType::FixedText, 10), Column(QStringLiteral("MAN_CLAV"), ColumnType::FixedText, 1)};
    p.rows = {{3, 1, QStringLiteral("NOMINA"), QStringLiteral("S")},
              {3, 2, QStringLiteral("PRIMAS DE SERVICIO"), QString()},
              {3, 4, QStringLiteral("VACACIONES"), QStringLiteral("N")}};
    return p;
}

// A connection and a dataset wired to the fake server, with one component owning both. The state
// is shared with the server, so a test can set its answers beforehand and read afterwards what it
// received.
struct World {
    World()
    {
        state = InstallFakeServer();
        // The packet is stored under the upper-case name, while the dataset asks for DtsPNmPilgo.
        state->packets.insert(QStringLiteral("DTSPNMPILGO"), Pilgo());
        owner = new TComponent(nullptr);
        connection = new TDCOMConnection(owner);
        connection->SetName(QStringLiteral("DCOMCnction"));
        connection->SetServerName(QStringLiteral("Test.FakeDmr"));
        ds = new TClientDataSet(owner);
        ds->SetName(QStringLiteral("QryNmPilgo"));
        ds->SetProviderName(QStringLiteral("DtsPNmPilgo"));
        ds->SetRemoteServer(connection);
        ds->SetCommandText(QStringLiteral("SELECT COD_EMPR, COD_CONT, NOM_CONT FROM NM_PILGO WHERE COD_EMPR = :CODEMPR"));
        // Must follow SetCommandText: the parameter at index 0 exists only because the text
        // contains :CODEMPR.
        ds->Params()->Items(0)->SetDataType(ftSmallint);
    }
    ~World() { owner->Free(); }
    // A copy would hold the same owner, and both destructors would free it.
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    std::shared_ptr<FakeServerState> state;
    TComponent* owner;
    TDCOMConnection* connection;
    TClientDataSet* ds;
};
} // namespace

TEST(ClientDataSet, OpenSendsProviderTextAndTypedParameters)
{
    World w;
    // The value is given as text, but the parameter is a ftSmallint, so it is sent as int:3. The
    // name is found in lower case too.
    w.ds->ParamByName(QStringLiteral("codempr"))->SetValue(QStringLiteral("3"));
    w.ds->Open();
    ASSERT_EQ(w.state->opens.size(), 1);
    EXPECT_EQ(w.state->opens[0],
              QStringLiteral("DtsPNmPilgo|SELECT COD_EMPR, COD_CONT, NOM_CONT FROM NM_PILGO WHERE COD_EMPR = :CODEMPR|CODEMPR=int:3"));
    EXPECT_EQ(w.ds->RecordCount(), 3);
}

TEST(ClientDataSet, WithoutPersistentFieldsTheFieldsComeFromThePacket)
{
    World w;
    w.ds->Open();
    // With no fields defined beforehand, one is made for each of the four columns, and its class
    // follows the column type.
    ASSERT_EQ(w.ds->FieldCount(), 4);
    EXPECT_NE(qobject_cast<TSmallintField*>(w.ds->FieldByName(QStringLiteral("cod_empr"))), nullptr);
    EXPECT_TRUE(w.ds->FieldByName(QStringLiteral("COD_EMPR"))->Required());
    TField* name = w.ds->FieldByName(QStringLiteral("NOM_CONT"));
    EXPECT_EQ(name->DataType(), ftString);
    EXPECT_EQ(name->Size(), 10);
    // Moves to the second row, whose text has 18 characters. Cut to the column size of 10 it is
    // "PRIMAS DE ", with the trailing space kept.
    w.ds->Next();
    // Text longer than the column is cut; an empty text reads as null.
    EXPECT_EQ(name->AsString(), QStringLiteral("PRIMAS DE "));
    EXPECT_TRUE(w.ds->FieldByName(QStringLiteral("MAN_CLAV"))->IsNull());
    EXPECT_EQ(w.ds->FieldDefs()->Count(), 4);
    // Closing takes the fields made from the packet away again.
    w.ds->Close();
    EXPECT_EQ(w.ds->FieldCount(), 0);
}

TEST(ClientDataSet, PersistentFieldsBindByNameWhateverTheCase)
{
    World w;
    // The field is owned by the component and only attached to the dataset. Fields attached before
    // opening are the only ones used.
    auto* cont = new TSmallintField(w.owner);
    cont->SetFieldName(QStringLiteral("cod_cont"));
    cont->SetDataSet(w.ds);
    auto* nom = new TStringField(w.owner);
    nom->SetFieldName(QStringLiteral("Nom_Cont"));
    nom->SetSize(40);
    nom->SetDataSet(w.ds);
    w.ds->Open();
    EXPECT_EQ(w.ds->FieldCount(), 2); // the other columns of the packet are not fields
    // Finds the row with code 4, the third one, although the field was named in lower case; nom
    // then reads from that row.
    EXPECT_TRUE(w.ds->Locate(QStringLiteral("COD_CONT"), 4));
    EXPECT_EQ(nom->AsString(), QStringLiteral("VACACIONES"));
    // Gives the spelling of the packet, not the one set on the field.
    EXPECT_EQ(w.ds->ColumnOf(nom), QStringLiteral("NOM_CONT"));
}

TEST(ClientDataSet, APersistentFieldThePacketLacksFailsTheOpen)
{
    World w;
    auto* missing = new TStringField(w.owner);
    missing->SetFieldName(QStringLiteral("DES_CONT"));
    missing->SetDataSet(w.ds);
    try {
        w.ds->Open();
        // FAIL returns from the test at once, and the destructor of World still cleans up. It is
        // reached only if Open did not throw.
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Field 'DES_CONT' not found"));
    }
    EXPECT_FALSE(w.ds->Active());
    // The persistent field stays attached after the failure, and no fields from the packet are
    // left behind.
    EXPECT_EQ(w.ds->FieldCount(), 1);
}

TEST(ClientDataSet, WithoutAConnectionOrProviderTheOpenSaysWhy)
{
    World w;
    // Each missing piece is tried in turn on the same dataset, which also shows that a failed open
    // does not prevent a later attempt.
    w.ds->SetRemoteServer(nullptr);
    try {
        w.ds->Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("El conjunto de datos QryNmPilgo no tiene una conexión al servidor de aplicaciones (RemoteServer)"));
    }
    EXPECT_FALSE(w.ds->Active());
    w.ds->SetRemoteServer(w.connection);
    w.ds->SetProviderName(QString());
    EXPECT_THROW(w.ds->Open(), EDatabaseError);
    w.ds->SetProviderName(QStringLiteral("DtsPNoExiste"));
    try {
        w.ds->Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No existe el proveedor DtsPNoExiste"));
    }
    EXPECT_FALSE(w.ds->Active());
}

TEST(ClientDataSet, AFreedConnectionIsNotUsed)
{
    World w;
    w.connection->Free();
    // The dataset's reference becomes null when the connection is freed, so the open fails with an
    // ordinary database error instead of using a dead object.
    EXPECT_EQ(w.ds->RemoteServer(), nullptr);
    EXPECT_THROW(w.ds->Open(), EDatabaseError);
}

TEST(ClientDataSet, ReopenWithPositionalValues)
{
    World w;
    // Values are assigned by position: the only one goes to CODEMPR.
    w.ds->Params()->AssignValues({3});
    w.ds->Open();
    w.ds->Last();
    w.ds->Close();
    w.ds->Params()->AssignValues({5});
    w.ds->Open();
    // The first opening ended on the last row; opening again starts at row 1 and asks the server a
    // second time with the new value.
    EXPECT_EQ(w.ds->RecNo(), 1);
    EXPECT_EQ(w.state->opens.size(), 2);
    EXPECT_TRUE(w.state->opens[1].endsWith(QStringLiteral("CODEMPR=int:5")));
}

TEST(ClientDataSet, ParametersFollowANewCommandText)
{
    World w;
    w.ds->ParamByName(QStringLiteral("CODEMPR"))->SetAsSmallInt(3);
    w.ds->SetCommandText(QStringLiteral("SELECT * FROM NM_PILGO WHERE COD_EMPR = :CODEMPR AND COD_CONT = :CODCONT"));
    EXPECT_EQ(w.ds->Params()->Names(), (QStringList{"CODEMPR", "CODCONT"}));
    // A parameter that is also in the new text keeps its value, while the added CODCONT starts as
    // null.
    EXPECT_EQ(w.ds->ParamByName(QStringLiteral("CODEMPR"))->AsInteger(), 3);
    EXPECT_TRUE(w.ds->ParamByName(QStringLiteral("CODCONT"))->IsNull());
    w.ds->SetCommandText(QStringLiteral("SELECT * FROM NM_PILGO"));
    EXPECT_EQ(w.ds->Params()->Count(), 0);
}

TEST(ClientDataSet, PostsStayInMemory)
{
    World w;
    w.ds->Open();
    w.ds->Edit();
    w.ds->FieldByName(QStringLiteral("NOM_CONT"))->SetAsString(QStringLiteral("OTRA"));
    w.ds->Post();
    EXPECT_EQ(w.ds->FieldByName(QStringLiteral("NOM_CONT"))->AsString(), QStringLiteral("OTRA"));
    // Post changes the row in the dataset only; nothing has been sent to the server.
    EXPECT_TRUE(w.state->deltas.isEmpty());
}

TEST(Connection, ConnectsOnFirstUseAndLogsInWithTheSettings)
{
    World w;
    zclient::ConnectionSettings settings;
    settings.alias = QStringLiteral("demo");
    settings.user = QStringLiteral("ADMIN");
    settings.password = QStringLiteral("secreto");
    w.connection->SetSettings(settings);
    // Giving the settings does not connect. The call through AppServer below does, and it logs in
    // with them.
    EXPECT_FALSE(w.connection->Connected());
    w.state->callResult = QVariantList{QStringLiteral("a,b")};
    const QVariant answer = w.connection->AppServer()->Call(QStringLiteral("BuscarPathProgramaArreglo"), {1, 2});
    EXPECT_TRUE(w.connection->Connected());
    EXPECT_EQ(answer, w.state->callResult);
    ASSERT_EQ(w.state->calls.size(), 1);
    EXPECT_EQ(w.state->calls[0].first, QStringLiteral("BuscarPathProgramaArreglo"));
    EXPECT_EQ(w.state->lastSettings.alias, QStringLiteral("demo"));
    EXPECT_EQ(w.state->logins, QStringList{QStringLiteral("ADMIN")});
    EXPECT_EQ(w.connection->LoginInfo().userCode, QStringLiteral("U01"));
    w.ds->Open(); // the same connection serves the datasets
    // Opening the dataset after the call reuses the existing connection, so the server still
    // counts one.
    EXPECT_EQ(w.state->connections, 1);
    w.connection->SetConnected(false);
    EXPECT_FALSE(w.connection->Connected());
}

TEST(Connection, ARefusedLoginLeavesItDisconnected)
{
    World w;
    zclient::ConnectionSettings settings;
    settings.user = QStringLiteral("ADMIN");
    settings.password = QStringLiteral("mala");
    w.connection->SetSettings(settings);
    // Makes the fake server refuse the login with this text, which must reach the caller
    // unchanged.
    w.state->refuseLoginWith = QStringLiteral("Usuario o contraseña no válidos");
    try {
        w.connection->SetConnected(true);
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Usuario o contraseña no válidos"));
    }
    EXPECT_FALSE(w.connection->Connected());
    // The dataset cannot open through a connection whose login is refused, and reports it as a
    // database error as well.
    EXPECT_THROW(w.ds->Open(), EDatabaseError);
}

TEST(Connection, AnUnknownOrMissingServerIsReported)
{
    World w;
    w.connection->SetServerName(QString());
    // With an empty server name the error comes from asking for the server, not from setting the
    // name.
    EXPECT_THROW(w.connection->AppServer(), EDatabaseError);
    w.connection->SetServerName(QStringLiteral("No.Existe"));
    try {
        w.connection->AppServer();
        FAIL();
    } catch (const EDatabaseError& e) {
        // Only the presence of the unknown name is checked, so the rest of the message may change.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("No.Existe")));
    }
    EXPECT_FALSE(w.connection->Connected());
}
