#pragma once
// What the benchmarks share: a demo database made in one transaction (with
// a fast password hash) and a plain Qt SQL connection of their own to it.
#include "AppServer.h"
#include "Application.h"
#include "DataModule.h"
#include "Descriptions.h"
#include "RemoteServer.h"

#include <QSqlDatabase>

#include <cstdlib>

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

// A stand-in for the main form where only its connection matters: the root
// FrmNmVemdo holding DCOMCnction, logged in as the demo user. Made after the
// account data module, it resolves the datasets' server.
inline TDataModule* MainFormStandIn(const QString& password, TDCOMConnection** connection = nullptr)
{
    auto* form = new TDataModule(Application());
    ReadDescription(form, QStringLiteral("object FrmNmVemdo: TDataModule\n"
                                         "  object DCOMCnction: SDCOMConnection\n"
                                         "    ServerName = 'ZNmVemdo.ZNmVemdoDmr'\n"
                                         "  end\n"
                                         "end\n"),
                    QStringLiteral("FrmNmVemdo.dfm"));
    auto* dcom = qobject_cast<TDCOMConnection*>(form->FindComponent(QStringLiteral("DCOMCnction")));
    if (!dcom)
        std::abort();
    zclient::ConnectionSettings login;
    login.user = zserver::kDemoLogin;
    login.password = password;
    dcom->SetSettings(login);
    if (connection)
        *connection = dcom;
    return form;
}

} // namespace zbench
