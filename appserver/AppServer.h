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

#include <memory>
#include <optional>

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
    zclient::DataPacket Open(const QString& provider, const QString& commandText,
                             const zclient::ParamList& params) override;
    void ApplyDelta(const QString& provider, const zclient::Delta& delta) override;
    // "BuscarPathProgramaArreglo": the five arguments; answers the result
    // argument (the other by-reference arguments come back unchanged).
    // A registered remote function ("ConsumoWeb"): the arguments are its
    // parameters; answers AnswerToVariant's map.
    QVariant Call(const QString& method, const QVariantList& args) override;

    Database& Db() { return *FDb; }
    bool LoggedIn() const { return FUser.has_value(); }

private:
    void RequireLogin() const;
    // Runs a request; when it finds the connection broken (nothing of it
    // committed), reconnects once and runs it again.
    template <typename F>
    auto Serve(F&& request) -> decltype(request());
    QVariant CallMethod(const QString& method, const QVariantList& args);

    std::unique_ptr<Database> FDb;
    std::optional<zclient::LoginResult> FUser;
};

// The server the transport creates: the default database (made on first use).
std::unique_ptr<zclient::IAppServer> CreateDefaultServer(const zclient::ConnectionSettings& settings);

} // namespace zserver
