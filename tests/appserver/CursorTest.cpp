// A result sent a packet at a time: the first packet with the open, the rest
// held by the server under a cursor, over each database of the table.
#include "ServerFixture.h"

#include <QFile>
#include <QtGlobal>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace ztest;
using zclient::DataPacket;

namespace {

const QString kCompanyAccounts =
    QStringLiteral("SELECT * FROM NM_CTACO WHERE COD_EMPR = :E ORDER BY COD_CUEN");
const QString kAccounts = QStringLiteral("SELECT * FROM NM_VEMDO WHERE COD_EMPR = 1 ORDER BY COD_CUEN, SUB_CUE1");

// Qt's warnings while the object lives (a query left on a removed connection
// says "still in use").
class QtWarnings {
public:
    QtWarnings() { FPrevious = qInstallMessageHandler(&Record); }
    ~QtWarnings() { qInstallMessageHandler(FPrevious); }
    static QStringList& Seen()
    {
        static QStringList seen;
        return seen;
    }

private:
    static void Record(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            Seen() << message;
    }
    QtMessageHandler FPrevious;
};

class CursorTest : public ServerTest {
protected:
    // rows known accounts of a company of their own, all with one name.
    void MakeAccounts(int company, int rows)
    {
        if (rows == 0)
            return;
        db->Exec(QStringLiteral("INSERT INTO NM_CTACO (COD_EMPR, COD_CUEN, NOM_CUEN) "
                                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                                "SELECT %1, 'C' || CAST(100000 + i AS VARCHAR(10)), 'CUENTA' FROM n")
                     .arg(company)
                     .arg(rows));
    }
    DataPacket OpenAccounts(int company, int packetRecords)
    {
        return server->OpenPacket(QStringLiteral("DtsPTemporal"), kCompanyAccounts, {{"E", company}}, packetRecords);
    }
    // A cursor held on the account records, one row sent.
    int HoldAccounts()
    {
        const DataPacket p = server->OpenPacket(QStringLiteral("DtsPNmVemdo"), kAccounts, {}, 1);
        EXPECT_EQ(p.rows.size(), 1);
        EXPECT_NE(p.cursor, 0);
        return p.cursor;
    }
    QList<QVariantList> AllAccounts()
    {
        return server->Open(QStringLiteral("DtsPNmVemdo"), kAccounts, {}).rows;
    }
};

TEST_P(CursorTest, PacketsAndFetchesTogetherGiveWhatOpenGives)
{
    struct Case {
        int rows;
        int fetch; // rows asked of each fetch; < 0: all that are left
    };
    const Case cases[] = {{0, 100}, {1, 100}, {100, 100}, {101, 100}, {200, 100}, {1000, 100}, {1000, -1}};
    int company = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, fetches of " << c.fetch);
        MakeAccounts(++company, c.rows);
        const DataPacket all = server->Open(QStringLiteral("DtsPTemporal"), kCompanyAccounts, {{"E", company}});
        ASSERT_EQ(all.rows.size(), c.rows);

        const DataPacket first = OpenAccounts(company, 100);
        EXPECT_EQ(first.columns.size(), all.columns.size());
        EXPECT_EQ(first.columns[1].name, QStringLiteral("COD_CUEN"));
        EXPECT_EQ(first.rows.size(), qMin(c.rows, 100));
        // Zero exactly when nothing is left.
        EXPECT_EQ(first.cursor == 0, c.rows <= 100);
        QList<QVariantList> rows = first.rows;
        if (first.cursor != 0) {
            for (int fetches = 0;; ++fetches) {
                ASSERT_LT(fetches, 20);
                // Other statements on the server's connections meanwhile do
                // not disturb the held result.
                EXPECT_EQ(server->Open(QStringLiteral("DtsPTemporal"), QStringLiteral("SELECT COD_EMPR FROM GN_EMPRE"), {})
                              .rows.size(),
                          3);
                const QList<QVariantList> part = server->FetchPacket(first.cursor, c.fetch);
                rows += part;
                if (c.fetch < 0 || part.size() < c.fetch)
                    break;
            }
            // The cursor is gone with its last rows.
            EXPECT_TRUE(Refusal([&] { server->FetchPacket(first.cursor, 100); }).contains(QStringLiteral("ábrala de nuevo")));
        }
        EXPECT_EQ(rows, all.rows);
        // Later packets share the short texts of the first one.
        if (c.rows > 100) {
            EXPECT_EQ(rows.first()[2].toString().constData(), rows.last()[2].toString().constData());
        }
    }
    // No packet size: everything at once.
    for (int packetRecords : {0, -1}) {
        const DataPacket p = OpenAccounts(company, packetRecords);
        EXPECT_EQ(p.cursor, 0);
        EXPECT_EQ(p.rows.size(), 1000);
    }
}

TEST_P(CursorTest, ARowPostedMeanwhileIsReadAtOnceButNotInTheHeldRest)
{
    const QList<QVariantList> before = AllAccounts();
    const DataPacket first = server->OpenPacket(QStringLiteral("DtsPNmVemdo"), kAccounts, {}, 5);
    ASSERT_NE(first.cursor, 0);

    // A copy of the first account under a code that sorts last.
    zclient::Delta insert;
    insert.kind = zclient::Delta::Insert;
    insert.mainTable = QStringLiteral("NM_VEMDO");
    for (int i = 0; i < first.columns.size(); ++i)
        insert.values.insert(first.columns[i].name, first.rows[0][i]);
    insert.values[QStringLiteral("COD_CUEN")] = QStringLiteral("ZZ999");
    server->ApplyDelta(QStringLiteral("DtsPNmVemdo"), insert);

    // The record rules read right after the post and find it.
    const DataPacket key = server->Open(QStringLiteral("DtsPNmVemdo"),
                                        QStringLiteral("SELECT COD_CUEN FROM NM_VEMDO WHERE COD_EMPR = 1 AND COD_CUEN = :C"),
                                        {{"C", "ZZ999"}});
    EXPECT_EQ(key.rows.size(), 1);
    EXPECT_EQ(AllAccounts().size(), before.size() + 1);
    EXPECT_EQ(db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_CUEN = 'ZZ999'")), 1);

    // The held rest is the result as it stood when it opened.
    EXPECT_EQ(first.rows + server->FetchPacket(first.cursor, -1), before);
}

TEST_P(CursorTest, AtMostEightAreHeldAndEndingOneFreesItsPlace)
{
    const QList<QVariantList> all = AllAccounts();
    ASSERT_GT(all.size(), 2);
    QList<int> held;
    for (size_t i = 0; i < zserver::RemoteDataModule::kMaxCursors; ++i)
        held << HoldAccounts();
    EXPECT_EQ(QSet<int>(held.begin(), held.end()).size(), held.size());

    // The ninth reads everything.
    const DataPacket ninth = server->OpenPacket(QStringLiteral("DtsPNmVemdo"), kAccounts, {}, 1);
    EXPECT_EQ(ninth.cursor, 0);
    EXPECT_EQ(ninth.rows, all);

    // Closing frees a place; an id is never given twice; an unknown or
    // closed cursor closes without complaint but fetches nothing.
    server->CloseCursor(held[0]);
    server->CloseCursor(held[0]);
    server->CloseCursor(987654);
    EXPECT_TRUE(Refusal([&] { server->FetchPacket(held[0], 10); }).contains(QStringLiteral("ábrala de nuevo")));
    const int again = HoldAccounts();
    EXPECT_FALSE(held.contains(again));
    EXPECT_EQ(server->OpenPacket(QStringLiteral("DtsPNmVemdo"), kAccounts, {}, 1).cursor, 0);

    // So does reading one to its end; the others still give their rows.
    EXPECT_EQ(server->FetchPacket(held[1], -1).size(), all.size() - 1);
    EXPECT_NE(HoldAccounts(), 0);
    EXPECT_EQ(server->FetchPacket(held[2], 2), all.mid(1, 2));
}

TEST_P(CursorTest, UnknownCursorsAndRequestsWithoutLoginAreRefused)
{
    const QString unknown = Refusal([&] { server->FetchPacket(424242, 10); });
    EXPECT_EQ(unknown, QStringLiteral("El servidor ya no tiene los registros pendientes de esta consulta; ábrala de nuevo"));

    const int cursor = HoldAccounts();
    zserver::RemoteDataModule stranger(db->Settings());
    for (const auto& request : std::initializer_list<std::function<void()>>{
             [&] { stranger.OpenPacket(QStringLiteral("DtsPNmVemdo"), kAccounts, {}, 1); },
             [&] { stranger.FetchPacket(cursor, 1); },
             [&] { stranger.CloseCursor(cursor); }})
        EXPECT_TRUE(Refusal(request).contains(QStringLiteral("Debe iniciar sesión")));
    // A new login is a new session: what the last one held is gone.
    server->Login(zserver::kDemoLogin, kTestPassword);
    EXPECT_TRUE(Refusal([&] { server->FetchPacket(cursor, 1); }).contains(QStringLiteral("ábrala de nuevo")));
}

TEST_P(CursorTest, ARefusedStatementSaysWhatOpenSays)
{
    struct Case {
        const char* provider;
        const char* sql;
    };
    std::vector<Case> cases = {
        {"DtsPTemporal", "DELETE FROM NM_VEMDO"},
        {"DtsPTemporal", ""},
        {"DtsPTemporal", "SELECT * FROM SV_USUAR"},
        {"DtsPTemporal", "SELECT * FROM NO_EXISTE"},
        {"DtsPIcCuent", "SELECT * FROM IC_CUENT WHERE COD_EMPR = :CODEMPR"},
        {"DtsPNoExiste", "SELECT 1"},
    };
    if (GetParam() == Backend::SQLite) {
        // Refused by the guard of the connection the statement ran on.
        cases.push_back({"DtsPTemporal", "SELECT fts3_tokenizer('simple')"});
        cases.push_back({"DtsPTemporal", "SELECT name FROM sqlite_master"});
        cases.push_back({"DtsPTemporal", "WITH x AS (SELECT 1 AS A) DELETE FROM NM_VEMDO"});
    } else {
        cases.push_back({"DtsPTemporal", "SELECT query_to_xml('select has_clav from sv_usuar', true, false, '')"});
    }
    for (const Case& c : cases) {
        const QString provider = QString::fromLatin1(c.provider);
        const QString sql = QString::fromLatin1(c.sql);
        const QString opened = Refusal([&] { server->Open(provider, sql, {}); });
        const QString packet = Refusal([&] { server->OpenPacket(provider, sql, {}, 1); });
        EXPECT_EQ(packet, opened) << c.sql;
    }
    // Nothing stays held by a refusal: all eight places are free.
    for (size_t i = 0; i < zserver::RemoteDataModule::kMaxCursors; ++i)
        EXPECT_NE(HoldAccounts(), 0);
}

TEST_P(CursorTest, AReconnectionDropsTheHeldResultsCleanly)
{
    const QList<QVariantList> all = AllAccounts();
    const int first = HoldAccounts();
    const int second = HoldAccounts();
    {
        QtWarnings warnings;
        QtWarnings::Seen().clear();
        server->Reconnect();
        EXPECT_TRUE(QtWarnings::Seen().isEmpty()) << QtWarnings::Seen().join(u'\n').toStdString();
    }
    // Never read again from a new connection: the rows it held are lost.
    for (int cursor : {first, second})
        EXPECT_TRUE(Refusal([&] { server->FetchPacket(cursor, 10); }).contains(QStringLiteral("Se perdió la conexión")));
    const DataPacket p = server->OpenPacket(QStringLiteral("DtsPNmVemdo"), kAccounts, {}, 1);
    EXPECT_GT(p.cursor, second);
    EXPECT_EQ(p.rows + server->FetchPacket(p.cursor, -1), all);

    // Nor does an instance that goes with results held leave a query behind.
    HoldAccounts();
    QtWarnings warnings;
    QtWarnings::Seen().clear();
    server.reset();
    EXPECT_TRUE(QtWarnings::Seen().isEmpty()) << QtWarnings::Seen().join(u'\n').toStdString();
}

ZTEST_INSTANTIATE_BACKENDS(CursorTest);

#if !(defined(ZTEST_POSTGRES) && ZTEST_POSTGRES)
// Root writes a 0444 file all the same: the thread gives up that right
// while the object lives.
class NoOverride {
public:
    NoOverride()
    {
        if (geteuid() != 0 || syscall(SYS_capget, &FHeader, FSaved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {FSaved[0], FSaved[1]};
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        FDropped = syscall(SYS_capset, &FHeader, reduced) == 0;
    }
    ~NoOverride()
    {
        if (FDropped)
            syscall(SYS_capset, &FHeader, FSaved);
    }
    bool Holds() const { return geteuid() != 0 || FDropped; }

private:
    __user_cap_header_struct FHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct FSaved[2]{};
    bool FDropped = false;
};

// In the rollback journal a held read would keep other processes from
// writing the file, so the server sends everything at once.
TEST(CursorJournalTest, AReadOnlyFileInTheRollbackJournalSendsEverythingAtOnce)
{
    TestDatabase db(Backend::SQLite);
    CreateDemoDatabase(db.Settings(), kTestPassword);
    EXPECT_EQ(db.Scalar(QStringLiteral("PRAGMA journal_mode=DELETE")).toString(), QStringLiteral("delete"));
    const QString file = db.Settings().sqliteFile;
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser));
    {
        NoOverride modes;
        ASSERT_TRUE(modes.Holds());
        zserver::RemoteDataModule server(db.Settings());
        EXPECT_FALSE(server.Login(zserver::kDemoLogin, kTestPassword).warning.isEmpty());
        const DataPacket all = server.Open(QStringLiteral("DtsPNmVemdo"), kAccounts, {});
        const DataPacket p = server.OpenPacket(QStringLiteral("DtsPNmVemdo"), kAccounts, {}, 1);
        EXPECT_EQ(p.cursor, 0);
        EXPECT_EQ(p.rows, all.rows);
        EXPECT_GT(all.rows.size(), 1);
    }
    EXPECT_EQ(db.Scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}
#endif

} // namespace
