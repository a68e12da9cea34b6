#pragma once
// What the benchmarks share: a demo database made in one transaction (with
// a fast password hash) and a plain Qt SQL connection of their own to it.
#include "AppServer.h"
#include "Application.h"
#include "DGnLibre.h"
#include "DNmVemdo.h"
#include "Descriptions.h"
#include "SDCOMConnection.h"

#include <QApplication>
#include <QSqlDatabase>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <optional>

namespace zbench {

inline void CreateDemoFile(const zserver::DatabaseSettings& settings, const QString& password)
{
    zserver::Database db(settings);
    zserver::Transaction tx(db);
    zserver::CreateSchema(db);
    zserver::LoadDemoData(db, password, zserver::HashCost::Minimum);
    tx.Commit();
}

// Opened, or the benchmark stops: nothing can be measured without it.
inline QSqlDatabase OpenPlain(const QString& file, const QString& name)
{
    QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    plain.setDatabaseName(file);
    plain.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!plain.open())
        std::abort();
    return plain;
}

// A stand-in for the main form: a root named FrmNmVemdo owning the connection
// DCOMCnction that the data module's datasets name, logged in as the demo user.
inline TDataModule* CreateFormStandIn(const QString& password, SDCOMConnection** handed = nullptr)
{
    auto* forma = new TDataModule(Application());
    ReadDescription(forma, QStringLiteral("object FrmNmVemdo: TDataModule\n"
                                          "  object DCOMCnction: SDCOMConnection\n"
                                          "    ServerName = 'ZNmVemdo.ZNmVemdoDmr'\n"
                                          "  end\n"
                                          "end\n"),
                    QStringLiteral("FrmNmVemdo.dfm"));
    auto* connection = qobject_cast<SDCOMConnection*>(forma->FindComponent(QStringLiteral("DCOMCnction")));
    zclient::ConnectionSettings login;
    login.user = zserver::kDemoLogin;
    login.password = password;
    connection->SetSettings(login);
    if (handed)
        *handed = connection;
    return forma;
}

// The module's two data modules over the database of settings, with the
// main form's stand-in logged in, as the module's start-up leaves them;
// freed again, and the default database let go, when it ends.
class DemoModules {
public:
    DemoModules(const zserver::DatabaseSettings& settings, const QString& password,
                SDCOMConnection** connection = nullptr)
    {
        zserver::SetDefaultDatabaseSettings(settings);
        Application()->CreateForm(DtmGnLibre);
        Application()->CreateForm(DtmNmVemdo);
        FForma = CreateFormStandIn(password, connection);
    }
    ~DemoModules()
    {
        FreeAndNil(DtmNmVemdo);
        FreeAndNil(DtmGnLibre);
        FForma->Free();
        zserver::SetDefaultDatabaseSettings(std::nullopt);
    }
    DemoModules(const DemoModules&) = delete;
    DemoModules& operator=(const DemoModules&) = delete;

private:
    TDataModule* FForma = nullptr;
};

// Closes a connection of OpenPlain and lets its name go.
inline void ClosePlain(QSqlDatabase& plain)
{
    const QString name = plain.connectionName();
    plain.close();
    plain = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

// The account query restricted to one company, as the company change leaves it.
inline void OpenCompanyAccounts(int company)
{
    SClientDataSet* q = DtmNmVemdo->QryNmVemdo;
    q->Close();
    q->SQL()->Clear();
    q->SQL()->Add(DtmNmVemdo->SqlOrig());
    q->SQL()->Add(QStringLiteral("WHERE COD_EMPR = %1").arg(company));
    q->Open();
}

// main of a benchmark program with widgets (offscreen unless told otherwise):
// run runs the benchmarks inside the application's lifetime.
inline int GuiBenchmarkMain(int argc, char** argv, const std::function<void()>& run)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    run();
    benchmark::Shutdown();
    return 0;
}

} // namespace zbench
