// Re-opening a client dataset with positional parameter values, against a
// fake application server that records what each open sent.
#include "Application.h"
#include "ClientDataSet.h"
#include "DGnLibre.h"
#include "FakeServer.h"

#include <gtest/gtest.h>

using namespace ztest;
using zclient::ColumnType;

namespace {

// The tests share state with the fake server: dtm reopens ds, and state then tells how many opens
// arrived and what they carried. Each test starts with ds closed and its two parameters typed as
// ftSmallint.
class ReConsultar : public ::testing::Test {
protected:
    void SetUp() override
    {
        state = InstallFakeServer();
        zclient::DataPacket clave;
        clave.columns = {Column(QStringLiteral("MAN_CLAV"), ColumnType::FixedText, 1)};
        // Two rows let a test stand on the second one and see whether a call moved the cursor.
        clave.rows = {{QStringLiteral("S")}, {QStringLiteral("N")}};
        // The packet is stored under the provider name in capitals, while the dataset asks for
        // DtsPManejoClave.
        state->packets.insert(QStringLiteral("DTSPMANEJOCLAVE"), clave);
        Application()->CreateForm(dtm);
        owner = new TComponent(nullptr);
        auto* connection = new TDCOMConnection(owner);
        connection->SetServerName(QStringLiteral("Test.FakeDmr"));
        ds = new TClientDataSet(owner);
        ds->SetName(QStringLiteral("QryManejoClave"));
        ds->SetProviderName(QStringLiteral("DtsPManejoClave"));
        ds->SetRemoteServer(connection);
        // Setting the text makes the parameters in the order of their names: PSMCODEMPR is item 0
        // and PSMCODCONT item 1. The loop below needs them to exist, so it has to come afterwards.
        ds->SetCommandText(
            QStringLiteral("SELECT MAN_CLAV FROM NM_PILGO WHERE COD_EMPR = :PSMCODEMPR AND COD_CONT = :PSMCODCONT"));
        for (int i = 0; i < 2; ++i)
            ds->Params()->Items(i)->SetDataType(ftSmallint);
    }
    void TearDown() override
    {
        // Freeing owner takes the connection and the dataset with it; dtm was created through the
        // application and is freed apart.
        owner->Free();
        FreeAndNil(dtm);
    }
    // What the last open sent for the parameters.
    QString Sent() const { return state->opens.isEmpty() ? QString() : state->opens.last().section(u'|', 2); }

    std::shared_ptr<FakeServerState> state;
    TDtmGnLibre* dtm = nullptr;
    TComponent* owner = nullptr;
    TClientDataSet* ds = nullptr;
};

} // namespace

TEST_F(ReConsultar, ReopensWithTheValuesInTheParametersOrderOnTheFirstRow)
{
    dtm->ReConsultar(ds, {3, 7});
    EXPECT_TRUE(ds->Active());
    // A recorded open reads provider|text|parameters, and Sent keeps what follows the second bar.
    EXPECT_EQ(Sent(), QStringLiteral("PSMCODEMPR=int:3;PSMCODCONT=int:7"));

    ds->Next();
    // Without standing on row 2 first, the RecNo of 1 below would not show that reopening goes
    // back to the start.
    ASSERT_EQ(ds->RecNo(), 2);
    // Values in another form are sent in the parameter's type; a null stays null.
    dtm->ReConsultar(ds, {QStringLiteral("1"), QVariant()});
    EXPECT_EQ(state->opens.size(), 2);
    EXPECT_EQ(Sent(), QStringLiteral("PSMCODEMPR=int:1;PSMCODCONT=null"));
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("MAN_CLAV"))->AsString(), QStringLiteral("S"));
}

TEST_F(ReConsultar, ParametersOfATextSetAtRunTimeTakeTheValuesAsGiven)
{
    // These parameters get no data type, unlike those of SetUp, so nothing is converted: "AB" goes
    // out as a QString and 2 as an int.
    ds->SetCommandText(QStringLiteral("SELECT MAN_CLAV FROM NM_PILGO WHERE IDE_ARBO = :P_IDE AND COD_EMPR = :P_EMPR"));
    dtm->ReConsultar(ds, {QStringLiteral("AB"), 2});
    EXPECT_EQ(Sent(), QStringLiteral("P_IDE=QString:AB;P_EMPR=int:2"));
}

TEST_F(ReConsultar, AWrongCallIsRefusedAndTheDatasetStaysAsItWas)
{
    // The good open that the cases below are measured against: one open recorded, row 2,
    // PSMCODCONT at 7.
    dtm->ReConsultar(ds, {3, 7});
    ds->Next();
    const struct {
        const char* caso;
        QVariantList values;
        const char* message;
    } casos[] = {
        {"too few", {3},
         "No se puede volver a consultar QryManejoClave: espera 2 valores (PSMCODEMPR, PSMCODCONT) y recibió 1 valor."},
        {"too many", {3, 7, 9},
         "No se puede volver a consultar QryManejoClave: espera 2 valores (PSMCODEMPR, PSMCODCONT) y recibió 3 valores."},
        {"none", {}, "No se puede volver a consultar QryManejoClave: espera 2 valores (PSMCODEMPR, PSMCODCONT) y recibió 0 valores."},
        {"text for a number", {3, QStringLiteral("siete")}, "'siete' no es un valor válido para el parámetro PSMCODCONT"},
        {"date for a number", {QDateTime(QDate(2024, 1, 2), QTime(3, 4)), 7}, "no es un valor válido para el parámetro PSMCODEMPR"},
    };
    for (const auto& c : casos) {
        try {
            dtm->ReConsultar(ds, c.values);
            ADD_FAILURE() << c.caso << ": accepted";
        } catch (const Exception& e) {
            // The last two cases give only a part of the message, so the text is searched and not
            // compared whole.
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.message))) << c.caso << ": " << e.Message().toStdString();
        }
        EXPECT_EQ(state->opens.size(), 1) << c.caso;
        EXPECT_TRUE(ds->Active()) << c.caso;
        EXPECT_EQ(ds->RecNo(), 2) << c.caso;
        // With 3 and 'siete' the first value fits and the second does not; a parameter still
        // holding 7 shows that the failed conversion did not touch it.
        EXPECT_EQ(ds->ParamByName(QStringLiteral("PSMCODCONT"))->AsInteger(), 7) << c.caso;
    }

    ds->SetCommandText(QStringLiteral("SELECT MAN_CLAV FROM NM_PILGO"));
    try {
        dtm->ReConsultar(ds, {1});
        ADD_FAILURE() << "a value for a text without parameters was accepted";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No se puede volver a consultar QryManejoClave: no tiene parámetros y recibió 1 valor."));
    }
    EXPECT_THROW(dtm->ReConsultar(nullptr, {}), EDatabaseError);
}

TEST_F(ReConsultar, AnErrorOfTheOpenReachesTheCaller)
{
    dtm->ReConsultar(ds, {3, 7});
    // The values are right this time, so the call gets past its own checks and fails in the open
    // itself.
    ds->SetProviderName(QStringLiteral("DtsPNoExiste"));
    try {
        dtm->ReConsultar(ds, {4, 8});
        ADD_FAILURE() << "the open did not fail";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No existe el proveedor DtsPNoExiste"));
    }
    // Unlike a refused call, a failed open leaves the dataset closed, and the new values 4 and 8
    // had already been sent.
    EXPECT_FALSE(ds->Active());
    EXPECT_EQ(Sent(), QStringLiteral("PSMCODEMPR=int:4;PSMCODCONT=int:8"));
}
