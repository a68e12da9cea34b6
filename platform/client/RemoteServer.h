#pragma once
// Connections to the application server. A client dataset names one as its
// RemoteServer and reaches the server object through AppServer(), which
// connects first when needed; the same object serves late-bound calls
// (AppServer()->Call("Method", args)).

#include "Classes.h"
#include "Transport.h"

#include <memory>

class TCustomRemoteServer : public TComponent {
    Q_OBJECT
    Q_PROPERTY(bool Connected READ Connected WRITE SetConnected)

public:
    explicit TCustomRemoteServer(TComponent* owner) : TComponent(owner) {}

    virtual bool Connected() const = 0;
    void SetConnected(bool connected);
    void Open() { SetConnected(true); }
    void Close() { SetConnected(false); }

    // The server object, connecting first; raises EDatabaseError when the
    // server cannot be reached. Never nullptr.
    zclient::IAppServer* AppServer();
    // The server while connected, without connecting; nullptr otherwise.
    zclient::IAppServer* ConnectedServer() const { return Connected() ? Server() : nullptr; }

protected:
    virtual void DoConnect() = 0;
    virtual void DoDisconnect() = 0;
    virtual zclient::IAppServer* Server() const = 0;
    void Loaded() override;

private:
    bool FStreamedConnected = false;
};

// The connection by class id and ProgID of the remote data module, through
// the transport's registry of servers. The working context (user, password,
// alias, ...) is set before connecting; with a user the connection logs in.
class TDCOMConnection : public TCustomRemoteServer {
    Q_OBJECT
    Q_PROPERTY(QString ServerGUID READ ServerGUID WRITE SetServerGUID)
    Q_PROPERTY(QString ServerName READ ServerName WRITE SetServerName)

public:
    explicit TDCOMConnection(TComponent* owner);
    ~TDCOMConnection() override;

    QString ServerGUID() const { return FServerGUID; }
    void SetServerGUID(const QString& guid);
    QString ServerName() const { return FServerName; }
    void SetServerName(const QString& name);

    // Taken at the next connection.
    const zclient::ConnectionSettings& Settings() const { return FSettings; }
    void SetSettings(const zclient::ConnectionSettings& settings) { FSettings = settings; }
    // What the server answered to the login (empty without a user).
    const zclient::LoginResult& LoginInfo() const { return FLogin; }

    bool Connected() const override { return FServer != nullptr; }

protected:
    void DoConnect() override;
    void DoDisconnect() override;
    zclient::IAppServer* Server() const override { return FServer.get(); }

private:
    QString FServerGUID;
    QString FServerName;
    zclient::ConnectionSettings FSettings;
    zclient::LoginResult FLogin;
    std::unique_ptr<zclient::IAppServer> FServer;
};

// Runs a call to the server; every error reaches the caller as
// EDatabaseError with its text.
template <class F>
auto CallServer(F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const EDatabaseError&) {
        throw;
    } catch (const Exception& e) {
        throw EDatabaseError(e.Message());
    } catch (const std::exception& e) {
        throw EDatabaseError(QStringLiteral("Error del servidor de aplicaciones: %1").arg(QString::fromUtf8(e.what())));
    }
}
