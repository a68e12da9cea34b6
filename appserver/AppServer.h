#pragma once
// The application server of the module: the remote data module
// "ZNmVemdo.ZNmVemdoDmr". Loading libappserver.so registers it with the
// client transport; tools and tests use the classes below directly.

#include "Catalog.h"
#include "Database.h"
#include "DemoData.h"
#include "Login.h"
#include "Providers.h"
#include "RemoteMethods.h"
#include "Schema.h"
#include "Transport.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace zserver {

inline const QString kProgId = QStringLiteral("ZNmVemdo.ZNmVemdoDmr");

// One server instance: its own connections, one logged-in user. Everything
// but Login requires a successful Login first. Use it from the thread that
// made it.
class RemoteDataModule : public zclient::IAppServer {
public:
    // createWhenMissing: make the schema and demo data on first use.
    explicit RemoteDataModule(const DatabaseSettings& settings, bool createWhenMissing = false);
    ~RemoteDataModule() override;

    zclient::LoginResult Login(const QString& user, const QString& password) override;
    // The login in two steps: the user's row is read at the beginning, the
    // password verified by the pending login's Check.
    std::unique_ptr<PendingLogin> BeginLogin(const QString& user, const QString& password) override;
    zclient::LoginResult FinishLogin(std::unique_ptr<PendingLogin> pending) override;
    zclient::DataPacket Open(const QString& provider, const QString& commandText,
                             const zclient::ParamList& params) override;
    // packetRecords > 0: the first packetRecords rows, the rest held under
    // the packet's cursor when there is more and a place is free (at most
    // kMaxCursors; SQLite only in WAL journal mode); else as Open.
    zclient::DataPacket OpenPacket(const QString& provider, const QString& commandText,
                                   const zclient::ParamList& params, int packetRecords) override;
    // A cursor that ended, was closed, failed, or went with a reconnection is
    // unknown: raises EDatabaseError. Never run again after a lost
    // connection: the result it held is gone with it.
    QList<QVariantList> FetchPacket(int cursor, int count) override;
    void CloseCursor(int cursor) override;
    void ApplyDelta(const QString& provider, const zclient::Delta& delta) override;
    // "BuscarPathProgramaArreglo": the five arguments; answers the result
    // argument (the other by-reference arguments come back unchanged).
    // A registered remote function ("ConsumoWeb"): the arguments are its
    // parameters; answers AnswerToVariant's map.
    QVariant Call(const QString& method, const QVariantList& args) override;

    Database& Db() { return *FDb; }
    bool LoggedIn() const { return FUser.has_value(); }
    // Releases the held results and opens the connections again: what a
    // request does when it finds the connection broken.
    void Reconnect();

    // Results held at once by one instance: each may hold a connection.
    static constexpr size_t kMaxCursors = 8;

private:
    void RequireLogin() const;
    // Runs a request; when it finds the connection broken (nothing of it
    // committed), reconnects once and runs it again.
    template <typename F>
    auto Serve(F&& request) -> decltype(request());
    QVariant CallMethod(const QString& method, const QVariantList& args);

    std::unique_ptr<Database> FDb;
    std::optional<zclient::LoginResult> FUser;
    // Declared after FDb: the held results go before the connections.
    std::map<int, std::unique_ptr<HeldResult>> FCursors;
    int FLastCursor = 0;         // ids are never used twice
    std::set<int> FLostCursors; // released by the last reconnection
};

// The server the transport creates: the default database (made on first use).
std::unique_ptr<zclient::IAppServer> CreateDefaultServer(const zclient::ConnectionSettings& settings);

} // namespace zserver
