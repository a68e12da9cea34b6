// A disk that fills up while the server makes its database at first start:
// the user reads in Spanish what failed and in which file, nothing is left
// half made, and the next start, with room again, makes it whole.
#include "AppServer.h"
#include "WinPaths.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// Files of this process cannot grow past the limit while it lives, as on a
// full disk (the system refuses what goes past it).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        FSignal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FSaved);
        rlimit limited = FSaved;
        limited.rlim_cur = bytes;
        FSet = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FSignal);
    }
    bool Set() const { return FSet; }

private:
    rlimit FSaved{};
    void (*FSignal)(int) = nullptr;
    bool FSet = false;
};

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetZelmorRoot(root.path());
        qputenv("ZNM_PASSWORD", "clave de prueba del disco");
        zserver::SetDefaultDatabaseSettings(std::nullopt);
        file = zserver::DefaultSqliteFile();
    }
    void TearDown() override
    {
        qunsetenv("ZNM_PASSWORD");
        SetZelmorRoot(QString());
    }
    void ExpectSpanishNamingTheFile(const QString& message, const QString& cause)
    {
        EXPECT_TRUE(message.startsWith(QStringLiteral("No se pudo crear la base de datos %1: ").arg(file)))
            << message.toStdString();
        EXPECT_TRUE(message.contains(cause)) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("disk"), Qt::CaseInsensitive)) << message.toStdString();
    }
    // Nothing half made: with room again the next start makes it whole.
    void ExpectTheNextStartMakesItWhole()
    {
        {
            zserver::Database db(zserver::DefaultDatabaseSettings());
            EXPECT_FALSE(zserver::SchemaExists(db));
        }
        zserver::RemoteDataModule server(zserver::DefaultDatabaseSettings(), true);
        server.Login(zserver::kDemoLogin, QStringLiteral("clave de prueba del disco"));
        EXPECT_EQ(
            server.Open(QStringLiteral("DtsPTemporal"), QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO"), {}).rows[0][0].toInt(),
            34);
    }
    QTemporaryDir root;
    QString file;
};

TEST_F(FullDisk, TheSystemRefusingToWriteAtFirstStartIsToldInSpanishWithTheFile)
{
    QString message;
    {
        // Room for the empty database, not for its schema and demo data.
        FileSizeLimit full(20000);
        ASSERT_TRUE(full.Set());
        try {
            zserver::RemoteDataModule server(zserver::DefaultDatabaseSettings(), true);
            ADD_FAILURE() << "the database was made on a full disk";
        } catch (const EDatabaseError& e) {
            message = e.Message();
        }
    }
    ExpectSpanishNamingTheFile(message, QStringLiteral("falló la lectura o escritura del archivo %1").arg(file));
    ExpectTheNextStartMakesItWhole();
}

TEST_F(FullDisk, NoRoomLeftInTheDatabaseAtFirstStartIsToldAsAFullDisk)
{
    QString message;
    {
        zserver::Database db(zserver::DefaultDatabaseSettings());
        // SQLite's own view of a full disk: no page past the fifth.
        zserver::ExecSql(db.Writer(), QStringLiteral("PRAGMA max_page_count = 5"));
        try {
            zserver::EnsureDatabase(db);
            ADD_FAILURE() << "the database was made on a full disk";
        } catch (const EDatabaseError& e) {
            message = e.Message();
        }
    }
    ExpectSpanishNamingTheFile(message, QStringLiteral("el disco está lleno (no se pudo escribir en el archivo %1)").arg(file));
    ExpectTheNextStartMakesItWhole();
}

} // namespace
