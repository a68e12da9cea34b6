/*
 * Feeds SQL lines into the command text and sends record changes to the application server. Reads
 * and writes of this class find that server through the same connection lookup.
 */
#include "SClientDataSet.h"

#include "ClassRegistry.h"
#include "SDCOMConnection.h"

SClientDataSet::SClientDataSet(TComponent* owner) : TClientDataSet(owner), FSQL(new TStringList(this))
{
    // A company's accounts can run to many thousands: the first page shows
    // as soon as its packet arrives.
    SetPacketRecords(kPaqueteRegistros);
    FSQL->OnChange = [this](TObject*) { SetCommandText(FSQL->Text()); };
}

void SClientDataSet::ApplyDelta(zclient::Delta& delta)
{
    // The settings are copied at each send, so a company changed between two posts applies from
    // the second.
    delta.company = FCompany;
    delta.auditFields = FSAuditFields;
    delta.mainTable = FSMainTable;
    // Resolved before the guarded call, so a dataset without a connection raises its own message
    // and nothing is sent.
    zclient::IAppServer* server = Server();
    CallServer([&] { server->ApplyDelta(ProviderName(), delta); });
}

zclient::IAppServer* SClientDataSet::Server() const
{
    TCustomRemoteServer* connection = Connection();
    if (!connection)
        throw EDatabaseError(QStringLiteral("El conjunto de datos %1 no tiene una conexión al servidor de aplicaciones "
                                            "(RemoteServer) y no hay una única conexión que lo atienda")
                                 .arg(Name()));
    return connection->AppServer();
}

TCustomRemoteServer* SClientDataSet::Connection() const
{
    return RemoteServer() ? RemoteServer() : SDCOMConnection::Unica();
}

Z_REGISTER_CLASS(SClientDataSet);
