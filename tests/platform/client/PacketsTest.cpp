// A client dataset whose rows arrive in packets: whatever the code does, it
// sees the same records as a dataset that read them all on opening, and the
// rest is read only when something needs it.
#include "ClientDataSet.h"
#include "FakeServer.h"
#include "FieldTypes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ztest;
using zclient::ColumnType;

namespace {
// With 35 rows in packets of 10, the first three packets are full and the fourth brings the last
// 5, so both full and short packets are met.
constexpr int kRows = 35;
constexpr int kPacket = 10;

// The whole result as the server holds it, with codes C001 to C035. The number is padded to three
// digits, so the codes sort as text in the same order as the rows.
zclient::DataPacket Accounts()
{
    zclient::DataPacket p;
    p.columns = {Column(QStringLiteral("COD_CUEN"), ColumnType::FixedText, 10, true),
                 Column(QStringLiteral("NOM_CUEN"), ColumnType::FixedText, 20)};
    for (int i = 1; i <= kRows; ++i)
        p.rows.append({QStringLiteral("C%1").arg(i, 3, 10, QChar(u'0')), QStringLiteral("CUENTA %1").arg(i)});
    return p;
}

// One dataset wired to one connection and a fake server, left closed so that each test chooses
// when to open. The component owner frees both the connection and the dataset, which is why the
// struct must not be copied: two copies would free the same owner.
struct World {
    explicit World(int packetRecords = kPacket)
    {
        // The fake server goes in before the connection and the dataset exist, so that whatever
        // they ask for is answered by it.
        state = InstallFakeServer();
        state->packets.insert(QStringLiteral("DTSPCUENTAS"), Accounts());
        owner = new TComponent(nullptr);
        connection = new TDCOMConnection(owner);
        connection->SetServerName(QStringLiteral("Test.FakeDmr"));
        ds = new TClientDataSet(owner);
        ds->SetName(QStringLiteral("QryCuentas"));
        ds->SetProviderName(QStringLiteral("DtsPCuentas"));
        ds->SetRemoteServer(connection);
        ds->SetCommandText(QStringLiteral("SELECT COD_CUEN, NOM_CUEN FROM CUENTAS"));
        ds->SetPacketRecords(packetRecords);
    }
    ~World() { owner->Free(); }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    QString Code() const { return ds->FieldByName(QStringLiteral("COD_CUEN"))->AsString(); }
    // Must format codes exactly as Accounts() does: record 7 is "C007".
    static QString CodeOf(int recNo) { return QStringLiteral("C%1").arg(recNo, 3, 10, QChar(u'0')); }

    std::shared_ptr<FakeServerState> state;
    TComponent* owner;
    TDCOMConnection* connection;
    TClientDataSet* ds;
};
} // namespace

TEST(ClientDataSetPackets, OpeningReadsOnlyTheFirstPacket)
{
    World w;
    w.ds->Open();
    EXPECT_EQ(w.ds->FetchedCount(), kPacket);
    EXPECT_TRUE(w.ds->CanFetchMore());
    EXPECT_FALSE(w.ds->IsEmpty());
    EXPECT_EQ(w.Code(), World::CodeOf(1));
    // The first packet came with the opening itself, so no separate fetch has been recorded.
    EXPECT_TRUE(w.state->fetches.isEmpty());
}

TEST(ClientDataSetPackets, WhatNeedsTheRestReadsItAndSeesEveryRecord)
{
    // Each case acts on a freshly opened dataset standing on record 1, so the packets read by one
    // case cannot help the next.
    struct Case {
        const char* what;
        std::function<void(TClientDataSet*)> act;
        int recNo;        // the record current afterwards
        bool everything;  // the whole result was read
    };
    // MoveBy(10) from record 1 lands on record 11, in the second packet, and record 25 lies in the
    // third. Both stop short of the last packet, so the server still has rows to give.
    const QList<Case> cases = {
        {"Next past the rows held", [](TClientDataSet* ds) { ds->MoveBy(kPacket); }, kPacket + 1, false},
        {"MoveBy beyond the end", [](TClientDataSet* ds) { ds->MoveBy(1000); }, kRows, true},
        {"Last", [](TClientDataSet* ds) { ds->Last(); }, kRows, true},
        {"RecordCount", [](TClientDataSet* ds) { EXPECT_EQ(ds->RecordCount(), kRows); }, 1, true},
        {"RecNo beyond the rows held", [](TClientDataSet* ds) { ds->SetRecNo(25); }, 25, false},
        {"Locate", [](TClientDataSet* ds) { EXPECT_TRUE(ds->Locate(QStringLiteral("COD_CUEN"), World::CodeOf(33))); }, 33, true},
        {"Lookup", [](TClientDataSet* ds) {
             // Lookup returns the value without moving, so record 1 stays current although record
             // 30 had to be read.
             EXPECT_EQ(ds->Lookup(QStringLiteral("COD_CUEN"), World::CodeOf(30), QStringLiteral("NOM_CUEN")).toString(),
                       QStringLiteral("CUENTA 30"));
         }, 1, true},
        {"Filter", [](TClientDataSet* ds) {
             // Only C031 matches, and a count of 1 is right only once every row has been tested.
             // Moving to record 31 after the filter is off gives the common checks below a known
             // position.
             ds->SetFilter(QStringLiteral("COD_CUEN = 'C031'"));
             ds->SetFiltered(true);
             EXPECT_EQ(ds->RecordCount(), 1);
             ds->SetFiltered(false);
             ds->SetRecNo(31);
         }, 31, true},
        {"Append goes after the last record", [](TClientDataSet* ds) {
             // The new record must end up as number 36, behind the rows that had not been read,
             // and not as number 11 behind those held. First() plus 35 steps lands on it.
             ds->Append();
             ds->FieldByName(QStringLiteral("COD_CUEN"))->SetAsString(QStringLiteral("C999"));
             ds->Post();
             EXPECT_EQ(ds->RecordCount(), kRows + 1);
             ds->First();
             ds->MoveBy(kRows);
         }, kRows + 1, true},
        {"Reading to the end one by one", [](TClientDataSet* ds) {
             // Counting starts at 1 for the record current after opening. The Next() that runs
             // into the end sets Eof and is not counted, so the total is 35.
             int seen = 1;
             while (ds->Next(), !ds->Eof())
                 ++seen;
             EXPECT_EQ(seen, kRows);
         }, kRows, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        w.ds->Open();
        c.act(w.ds);
        EXPECT_EQ(w.ds->RecNo(), c.recNo);
        // Position 36 exists only in the append case, where the record carries the code C999.
        EXPECT_EQ(w.Code(), c.recNo <= kRows ? World::CodeOf(c.recNo) : QStringLiteral("C999"));
        EXPECT_EQ(!w.ds->CanFetchMore(), c.everything);
    }
}

TEST(ClientDataSetPackets, AUniqueKeyIsCheckedAgainstRowsNotReadYet)
{
    World w;
    w.ds->IndexDefs()->AddIndexDef(QStringLiteral("PK"), QStringLiteral("COD_CUEN"), {QStringLiteral("ixUnique")});
    w.ds->Open();
    w.ds->Insert();
    // C030 is in the third packet, so the ten rows held show no duplicate; Post has to look
    // further to refuse it. The dataset stays in insert state and the typed values can still be
    // corrected.
    w.ds->FieldByName(QStringLiteral("COD_CUEN"))->SetAsString(World::CodeOf(30));
    EXPECT_THROW(w.ds->Post(), EDatabaseError);
    EXPECT_EQ(w.ds->State(), dsInsert);
}

TEST(ClientDataSetPackets, DeletingTheLastRowHeldMakesTheNextRecordCurrent)
{
    World w;
    w.ds->Open();
    // Record 10 is the last one held, so its successor, C011, has to be fetched before it can
    // become current.
    w.ds->SetRecNo(kPacket);
    w.ds->Delete();
    EXPECT_EQ(w.Code(), World::CodeOf(kPacket + 1));
    EXPECT_EQ(w.ds->RecordCount(), kRows - 1);
}

TEST(ClientDataSetPackets, ClosingLetsTheServerDropTheRestOnlyWhileItHoldsIt)
{
    World w;
    w.ds->Open();
    // The cursor number is kept before closing, to check that exactly this one was given up.
    const int cursor = w.state->lastCursor;
    w.ds->Close();
    EXPECT_EQ(w.state->closedCursors, QList<int>{cursor});
    EXPECT_TRUE(w.state->cursors.isEmpty());

    // Read to its end, the second result leaves nothing to drop, so the list still holds just the
    // entry from the first Close().
    w.ds->Open();
    w.ds->Last();
    w.ds->Close();
    EXPECT_EQ(w.state->closedCursors.size(), 1);
}

TEST(ClientDataSetPackets, AResultThatFitsOnePacketHoldsNothingOnTheServer)
{
    // The boundary cases: 35 fills the packet exactly and must not leave a cursor waiting for an
    // empty one, 36 is larger than the result, and -1 sets no limit.
    for (int packet : {kRows, kRows + 1, -1}) {
        SCOPED_TRACE(packet);
        World w(packet);
        w.ds->Open();
        EXPECT_EQ(w.ds->FetchedCount(), kRows);
        EXPECT_FALSE(w.ds->CanFetchMore());
        EXPECT_TRUE(w.state->cursors.isEmpty());
    }
}

TEST(ClientDataSetPackets, AFailedReadSaysWhyAndKeepsTheRecordsHeld)
{
    World w;
    w.ds->Open();
    w.ds->SetRecNo(3);
    // Fetches fail with this text from here on, and it must reach the caller unchanged.
    w.state->refuseFetchWith = QStringLiteral("Se perdió la conexión con el servidor PostgreSQL; inténtelo de nuevo");
    try {
        w.ds->Last();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), w.state->refuseFetchWith);
    }
    EXPECT_EQ(w.ds->FetchedCount(), kPacket);
    EXPECT_EQ(w.Code(), World::CodeOf(3));
    // Nothing pretends the result ended there.
    EXPECT_TRUE(w.ds->CanFetchMore());
    // Ten rows are held, but answering 10 would be a wrong count, so the failed read is raised
    // again.
    EXPECT_THROW(w.ds->RecordCount(), EDatabaseError);
}

TEST(ClientDataSetPackets, AClosedConnectionIsNotAskedForTheRest)
{
    World w;
    w.ds->Open();
    w.connection->Close();
    try {
        w.ds->Last();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("antes de leer todos los registros de QryCuentas")));
    }
    // Neither the failed read nor the message may have reopened the connection. Closing the
    // dataset afterwards sends no cursor to close either, as the connection that held it is gone.
    EXPECT_FALSE(w.connection->Connected());
    w.ds->Close();
    EXPECT_TRUE(w.state->closedCursors.isEmpty());
}
