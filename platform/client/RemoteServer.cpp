/*
 * Turns property writes and requests for the server into connects and disconnects. AppServer
 * connects on demand, a Connected value read during loading waits for Loaded, and DoConnect takes
 * over a matching pending connection or else connects and logs in itself. A new server name or
 * GUID drops the open connection, and the next AppServer call connects again.
 */
#include "RemoteServer.h"

#include "PendingConnection.h"

void TCustomRemoteServer::SetConnected(bool connected)
{
    if (Loading() || (Owner() && Owner()->Loading())) {
        FStreamedConnected = connected;
        return;
    }
    if (connected == Connected())
        return;
    if (connected)
        DoConnect();
    else
        DoDisconnect();
}

zclient::IAppServer* TCustomRemoteServer::AppServer()
{
    if (!Connected())
        DoConnect();
    zclient::IAppServer* server = Server();
    if (!server)
        throw EDatabaseError(QStringLiteral("La conexión %1 no está disponible").arg(Name()));
    return server;
}

void TCustomRemoteServer::Loaded()
{
    TComponent::Loaded();
    if (FStreamedConnected) {
        // Cleared first, so a failed connect is not repeated by a later Loaded.
        FStreamedConnected = false;
        if (!Connected())
            DoConnect();
    }
}

TDCOMConnection::TDCOMConnection(TComponent* owner) : TCustomRemoteServer(owner) {}

TDCOMConnection::~TDCOMConnection() = default;

void TDCOMConnection::SetServerGUID(const QString& guid)
{
    if (guid != FServerGUID && Connected())
        DoDisconnect();
    FServerGUID = guid;
}

void TDCOMConnection::SetServerName(const QString& name)
{
    if (name != FServerName && Connected())
        DoDisconnect();
    FServerName = name;
}

void TDCOMConnection::DoConnect()
{
    // The name wins over the GUID. A connection started ahead is found only if it was started with
    // this same key.
    const QString key = !FServerName.isEmpty() ? FServerName : FServerGUID;
    if (key.isEmpty())
        throw EDatabaseError(QStringLiteral("La conexión %1 no indica el servidor de aplicaciones (ServerName o ServerGUID)").arg(Name()));
    // A connection started ahead for the same server and context is taken
    // over: its login has been checked meanwhile.
    std::unique_ptr<zclient::IAppServer> server;
    zclient::LoginResult login;
    const bool taken = CallServer([&] { return zclient::TakePendingConnection(key, FSettings, server, login); });
    if (!taken)
        server = CallServer([&] { return zclient::ConnectServer(key, FSettings); });
    if (!server)
        throw EDatabaseError(QStringLiteral("No se encontró el servidor de aplicaciones %1").arg(key));
    // A taken connection has finished its login already.
    if (!taken && !FSettings.user.isEmpty())
        login = CallServer([&] { return server->Login(FSettings.user, FSettings.password); });
    // Stored only once the login has succeeded: if it raises, the local server goes and Connected
    // stays false.
    FLogin = login;
    FServer = std::move(server);
}

void TDCOMConnection::DoDisconnect()
{
    FServer.reset();
    FLogin = zclient::LoginResult();
}
