#pragma once
// Fresh databases for tests that run over a table of databases: an SQLite
// file in a temporary folder, or a schema of its own in the test PostgreSQL
// server that ZNM_TEST_PG names (dropped again at the end).
//
// A test of a PostgreSQL case calls ZTEST_REQUIRE_DATABASE first: without
// ZNM_TEST_PG the case fails, unless ZNM_SKIP_POSTGRES=1 is set explicitly
// (CI never sets it), so a missing server is never skipped silently.

#include "Database.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace ztest {

enum class Backend { SQLite, PostgreSQL };

QString BackendName(Backend backend);
inline void PrintTo(Backend backend, std::ostream* os) { *os << BackendName(backend).toStdString(); }
// The backends this test executable covers: an executable with the CTest
// label "postgres" is built with ZTEST_POSTGRES=1 (see z_add_test) and covers
// PostgreSQL; every other one SQLite.
inline std::vector<Backend> TestBackends()
{
#if defined(ZTEST_POSTGRES) && ZTEST_POSTGRES
    return {Backend::PostgreSQL};
#else
    return {Backend::SQLite};
#endif
}
// "SQLite" or "PostgreSQL" in the cases' names.
inline std::string BackendParamName(const ::testing::TestParamInfo<Backend>& info)
{
    return BackendName(info.param).toStdString();
}
// Empty when the backend can be used; otherwise why not.
QString BackendUnavailable(Backend backend);
bool SkipPostgresAllowed();

class TestDatabase {
public:
    explicit TestDatabase(Backend backend);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    Backend GetBackend() const { return FBackend; }
    const zserver::DatabaseSettings& Settings() const { return FSettings; }

    // A plain connection of the test's own: the second path to the data.
    QSqlDatabase Plain();
    QVariant Scalar(const QString& sql);
    int Count(const QString& sql) { return Scalar(sql).toInt(); }
    void Exec(const QString& sql);

private:
    Backend FBackend;
    zserver::DatabaseSettings FSettings;
    std::unique_ptr<QTemporaryDir> FDir;
    QString FSchema;
    QString FPlainName;
};

// Schema plus demo data (with a fast password hash) in one transaction.
void CreateDemoDatabase(const zserver::DatabaseSettings& settings, const QString& password);

} // namespace ztest

// Runs the parameterised suite over TestBackends().
#define ZTEST_INSTANTIATE_BACKENDS(Suite) \
    INSTANTIATE_TEST_SUITE_P(Databases, Suite, ::testing::ValuesIn(::ztest::TestBackends()), ::ztest::BackendParamName)

#define ZTEST_REQUIRE_DATABASE(backend)                                                                  \
    do {                                                                                                 \
        const QString why_ = ::ztest::BackendUnavailable(backend);                                      \
        if (!why_.isEmpty()) {                                                                           \
            if (::ztest::SkipPostgresAllowed())                                                          \
                GTEST_SKIP() << why_.toStdString() << " (skipped: ZNM_SKIP_POSTGRES=1)";                 \
            FAIL() << why_.toStdString() << "; run ./test.sh, or set ZNM_SKIP_POSTGRES=1 to skip on purpose"; \
        }                                                                                                \
    } while (0)
