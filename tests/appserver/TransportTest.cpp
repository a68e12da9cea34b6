// The in-process transport finds the server by ProgID, and the default
// database makes itself on first use.
#include "AppServer.h"
#include "TestDatabases.h"
#include "WinPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// The root folder, the ZNM_ variables and the default settings belong to the whole process, not to
// one object. Each test therefore starts by clearing them and ends by putting them back, or its
// outcome would depend on the tests run before it.
class DefaultDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A root of this test's own, without any password setting.
        SetZelmorRoot(dir.path());
        // A variable inherited from the shell that runs the tests would otherwise decide the
        // password or the database.
        qunsetenv("ZNM_PASSWORD");
        qunsetenv("ZNM_PASSWORD_FILE");
        qunsetenv("ZNM_DATABASE");
        zserver::SetDefaultDatabaseSettings(std::nullopt);
    }
    void TearDown() override
    {
        zserver::SetDefaultDatabaseSettings(std::nullopt);
        // This runs before dir is destroyed, so the process does not go on using a folder that is
        // about to be removed.
        SetZelmorRoot(QString());
        qunsetenv("ZNM_PASSWORD");
        qunsetenv("ZNM_PASSWORD_FILE");
    }
    // GoogleTest builds a new fixture object for each test, so each gets an empty folder, deleted
    // with its contents afterwards.
    QTemporaryDir dir;
};

TEST_F(DefaultDatabase, FirstConnectionMakesTheFileWithAGeneratedPrivatePassword)
{
    ASSERT_EQ(zserver::DefaultSqliteFile(), dir.path() + QStringLiteral("/db/ZNmVemdo.sqlite"));
    // The ProgID is given in lower case here and in mixed case further down. Both have to find the
    // same server.
    auto server = zclient::ConnectServer(QStringLiteral("znmvemdo.znmvemdodmr"), {});
    ASSERT_TRUE(server);
    EXPECT_TRUE(QFileInfo::exists(zserver::DefaultSqliteFile()));
    // Payroll data and password hashes: readable by the owner alone.
    const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser
        | QFile::ExeUser;
    // Masking out the owner's bits has to leave nothing. Mode 0700 passes, while 0750 would leave
    // the group's read and execute bits. Qt can report the owner's rights under both the Owner and
    // the User flags, so both sets are allowed. The folder may keep its execute bit, which is
    // needed to enter it.
    EXPECT_EQ(QFile::permissions(dir.filePath(QStringLiteral("db"))) & ~owner, QFileDevice::Permissions());
    EXPECT_EQ(QFile::permissions(zserver::DefaultSqliteFile()) & ~owner, QFileDevice::Permissions());
    EXPECT_FALSE(QFile::permissions(zserver::DefaultSqliteFile()) & QFile::ExeOwner);

    const QString file = zserver::GeneratedPasswordFile();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QFile::permissions(file) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFileDevice::Permissions());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A line end after the password in the file is not part of it.
    const QString password = QString::fromUtf8(f.readAll()).trimmed();
    EXPECT_GE(password.size(), 16);

    const zclient::LoginResult r = server->Login(zserver::kDemoLogin, password);
    EXPECT_EQ(r.userCode, zserver::kDemoUserCode);
    const zclient::DataPacket companies =
        server->Open(QStringLiteral("DtsPTemporal"), QStringLiteral("SELECT COD_EMPR FROM GN_EMPRE WHERE EMP_DEFA = 'S'"), {});
    EXPECT_EQ(companies.rows.size(), 1);

    // A second connection finds the database made and keeps its data.
    auto again = zclient::ConnectServer(QStringLiteral("ZNmVemdo.ZNmVemdoDmr"), {});
    again->Login(zserver::kDemoLogin, password);
    // The count of accounts in the demo data. Filling the database a second time, or starting
    // again from an empty one, would show up as another number.
    EXPECT_EQ(again->Open(QStringLiteral("DtsPTemporal"), QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO"), {})
                  .rows[0][0]
                  .toInt(),
              34);
}

TEST_F(DefaultDatabase, DemoPasswordComesFromTheSettingWhenGiven)
{
    qputenv("ZNM_PASSWORD", "clave-de-entorno");
    EXPECT_EQ(zserver::DemoPassword(), QStringLiteral("clave-de-entorno"));
    // The variable goes away before the file is tried, so the next answer can only come from the
    // file.
    qunsetenv("ZNM_PASSWORD");

    const QString file = dir.filePath(QStringLiteral("clave.txt"));
    {
        // The inner block closes the file, and so writes out its buffer, before DemoPassword()
        // reads it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("clave de archivo\n");
    }
    qputenv("ZNM_PASSWORD_FILE", file.toUtf8());
    // The line end is dropped but the blanks between the words stay.
    EXPECT_EQ(zserver::DemoPassword(), QStringLiteral("clave de archivo"));

    auto server = zclient::ConnectServer(QStringLiteral("ZNmVemdo.ZNmVemdoDmr"), {});
    EXPECT_NO_THROW(server->Login(QStringLiteral("demo"), QStringLiteral("clave de archivo")));
    // With a password supplied, none is generated and no file for one is left behind.
    EXPECT_FALSE(QFileInfo::exists(zserver::GeneratedPasswordFile()));

    qputenv("ZNM_PASSWORD_FILE", dir.filePath(QStringLiteral("no-existe")).toUtf8());
    // A password file that was named but cannot be found is an error. Falling back to a generated
    // password would hide the mistake.
    EXPECT_THROW(zserver::DemoPassword(), Exception);
}

TEST_F(DefaultDatabase, DatabaseSettingChoosesPostgreSQL)
{
    qputenv("ZNM_DATABASE", "host=/nowhere dbname=znm");
    // Only the settings are worked out here. Nothing connects, so the host folder need not exist.
    const zserver::DatabaseSettings s = zserver::DefaultDatabaseSettings();
    EXPECT_EQ(s.dialect, zserver::Dialect::PostgreSQL);
    EXPECT_EQ(s.connection, QStringLiteral("host=/nowhere dbname=znm"));
    qunsetenv("ZNM_DATABASE");
    // The variable is read again on each call: once it is gone, the answer goes back to SQLite.
    EXPECT_EQ(zserver::DefaultDatabaseSettings().dialect, zserver::Dialect::SQLite);

    // An explicit setting wins over both.
    ztest::TestDatabase tdb(ztest::Backend::SQLite);
    zserver::SetDefaultDatabaseSettings(tdb.Settings());
    EXPECT_EQ(zserver::DefaultDatabaseSettings().sqliteFile, tdb.Settings().sqliteFile);
}

TEST_F(DefaultDatabase, AFailedCreationLeavesNoHalfMadeDatabase)
{
    ztest::TestDatabase tdb(ztest::Backend::SQLite);
    // A table in the way makes the schema fail half-way.
    tdb.Exec(QStringLiteral("CREATE TABLE GN_EMPRE (X INTEGER)"));
    qputenv("ZNM_PASSWORD", "x");
    {
        // The inner block closes this connection before the plain count below looks at the same
        // file.
        zserver::Database db(tdb.Settings());
        EXPECT_THROW(zserver::EnsureDatabase(db), EDatabaseError);
        // GN_EMPRE itself does exist, put there by the test, but that one table must not pass for
        // a finished schema.
        EXPECT_FALSE(zserver::SchemaExists(db));
    }
    EXPECT_EQ(tdb.Count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'NM_VEMDO'")), 0);
}

} // namespace
