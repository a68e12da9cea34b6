/*
 * Answers client requests against one Database, with one logged-in user at a time. A login is
 * begun, checked and finished in that order, and only a finished one sets FUser, which the data
 * requests test first. Opening, applying and calling run inside Serve, which renews a broken
 * connection once and repeats the request. Results too long for one packet wait in FCursors until
 * they are read to the end, closed or swept away by a reconnection or a new login. When the
 * library is loaded, a static initializer registers the factory under kProgId.
 */
#include "AppServer.h"

#include "Notes.h"

#include <limits>

namespace zserver {

RemoteDataModule::RemoteDataModule(const DatabaseSettings& settings, bool createWhenMissing)
    : FDb(std::make_unique<Database>(settings))
{
    if (createWhenMissing)
        EnsureDatabase(*FDb);
}

RemoteDataModule::~RemoteDataModule()
{
    // A held statement goes before its connection is removed.
    FCursors.clear();
}

void RemoteDataModule::RequireLogin() const
{
    // A login that was begun but not finished is refused here too, because BeginLogin clears
    // FUser.
    if (!FUser)
        throw EDatabaseError(QStringLiteral("Debe iniciar sesión en el servidor de aplicaciones %1").arg(kProgId));
}

template <typename F>
auto RemoteDataModule::Serve(F&& request) -> decltype(request())
{
    try {
        return request();
    } catch (const ELostConnection&) {
        // A read can always run again; a write only because the lost
        // connection took its uncommitted transaction with it (a commit that
        // may have happened raises ECommitUncertain instead).
        Reconnect();
        // Runs outside the try block, so a second ELostConnection reaches the caller: there is one
        // retry, not a loop.
        return request();
    }
}

void RemoteDataModule::Reconnect()
{
    // Only the last reconnection counts. With cursors 3 and 5 held, the set becomes {3, 5}, and
    // ids lost earlier get the general message in FetchPacket.
    FLostCursors.clear();
    for (const auto& held : FCursors)
        FLostCursors.insert(held.first);
    FCursors.clear();
    FDb->Reconnect();
}

namespace {
// Carries the password check from BeginLogin to FinishLogin. The server pointer is only compared
// there, to refuse a login begun on another instance.
class ServerLogin : public zclient::IAppServer::PendingLogin {
public:
    ServerLogin(const RemoteDataModule* server, std::unique_ptr<PasswordCheck> check)
        : FServer(server), FCheck(std::move(check))
    {
    }
    // As this is noexcept, an exception leaving Verify would end the program. The outcome is
    // picked up later through Result.
    void Check() noexcept override { FCheck->Verify(); }
    const RemoteDataModule* FServer;
    std::unique_ptr<PasswordCheck> FCheck;
};
} // namespace

zclient::LoginResult RemoteDataModule::Login(const QString& user, const QString& password)
{
    std::unique_ptr<PendingLogin> pending = BeginLogin(user, password);
    pending->Check();
    return FinishLogin(std::move(pending));
}

std::unique_ptr<zclient::IAppServer::PendingLogin> RemoteDataModule::BeginLogin(const QString& user,
                                                                               const QString& password)
{
    // The old session ends before the new user is looked up, so a failed login leaves nobody
    // logged in.
    FUser.reset();
    // What the last session held is not the new one's.
    FCursors.clear();
    FLostCursors.clear();
    return std::make_unique<ServerLogin>(this, Serve([&] { return PasswordCheck::Begin(*FDb, user, password); }));
}

zclient::LoginResult RemoteDataModule::FinishLogin(std::unique_ptr<PendingLogin> pending)
{
    // Cleared again because another login may have finished since this one began; a throw below
    // then leaves no user.
    FUser.reset();
    // A null pending login gives a null cast and is refused like one of a foreign type.
    const auto* login = dynamic_cast<const ServerLogin*>(pending.get());
    if (!login || login->FServer != this)
        throw EDatabaseError(QStringLiteral("El inicio de sesión no se comenzó en este servidor de aplicaciones"));
    zclient::LoginResult result = login->FCheck->Result();
    // A read-only database does not stop the login; it only adds a warning to the result.
    if (!Serve([&] { return FDb->Writable(); }))
        result.warning = FDb->GetDialect() == Dialect::SQLite
            ? QStringLiteral("La base de datos %1 es de solo lectura: puede consultar los datos, pero no se podrá "
                             "guardar ningún cambio")
                  .arg(FDb->Settings().sqliteFile)
            : QStringLiteral("La base de datos PostgreSQL está en modo de solo lectura: puede consultar los datos, "
                             "pero no se podrá guardar ningún cambio");
    // Set last, after the steps that can throw.
    FUser = result;
    return result;
}

zclient::DataPacket RemoteDataModule::Open(const QString& provider, const QString& commandText,
                                           const zclient::ParamList& params)
{
    RequireLogin();
    return Serve([&] { return OpenProvider(*FDb, provider, commandText, params); });
}

zclient::DataPacket RemoteDataModule::OpenPacket(const QString& provider, const QString& commandText,
                                                 const zclient::ParamList& params, int packetRecords)
{
    RequireLogin();
    // Without a free place the packet size becomes 0 and nothing is held. The second test keeps
    // ++FLastCursor from overflowing.
    const bool room = FCursors.size() < kMaxCursors && FLastCursor < std::numeric_limits<int>::max();
    OpenedPacket opened = Serve([&] {
        return OpenProviderPacket(*FDb, provider, commandText, params, room ? packetRecords : 0);
    });
    // Stored after Serve has returned, so a reconnection during the request cannot sweep away the
    // result just opened.
    if (opened.rest) {
        opened.packet.cursor = ++FLastCursor;
        FCursors.emplace(opened.packet.cursor, std::move(opened.rest));
    }
    return std::move(opened.packet);
}

QList<QVariantList> RemoteDataModule::FetchPacket(int cursor, int count)
{
    RequireLogin();
    const auto it = FCursors.find(cursor);
    if (it == FCursors.end()) {
        if (FLostCursors.count(cursor))
            throw EDatabaseError(QStringLiteral("Se perdió la conexión con la base de datos y con ella los registros "
                                                "pendientes de esta consulta; ábrala de nuevo"));
        throw EDatabaseError(QStringLiteral("El servidor ya no tiene los registros pendientes de esta consulta; "
                                            "ábrala de nuevo"));
    }
    // Not through Serve: what the cursor held cannot be read again.
    QList<QVariantList> rows;
    try {
        rows = it->second->Fetch(count);
    } catch (...) {
        // A result that failed midway gives up its place, and a later fetch with this id finds no
        // cursor.
        FCursors.erase(it);
        throw;
    }
    // Fewer rows than asked for means the end: 40 rows for a count of 100 release the cursor.
    // Exactly 100 keep it, and the next fetch may then bring none.
    if (count < 0 || rows.size() < count)
        FCursors.erase(it);
    return rows;
}

void RemoteDataModule::CloseCursor(int cursor)
{
    RequireLogin();
    // Erasing an unknown id does nothing, so closing a cursor that already ended raises no error.
    FCursors.erase(cursor);
}

void RemoteDataModule::ApplyDelta(const QString& provider, const zclient::Delta& delta)
{
    RequireLogin();
    Serve([&] { ApplyProviderDelta(*FDb, provider, delta); });
}

QVariant RemoteDataModule::Call(const QString& method, const QVariantList& args)
{
    RequireLogin();
    return Serve([&] { return CallMethod(method, args); });
}

// The names tested here come before the registered remote functions, so a function registered
// under one of them would not be reached.
QVariant RemoteDataModule::CallMethod(const QString& method, const QVariantList& args)
{
    if (method.compare(QLatin1String("BuscarPathProgramaArreglo"), Qt::CaseInsensitive) == 0)
        return BuscarPathProgramaArreglo(*FDb, args);
    if (method.compare(QLatin1String("LeerNota"), Qt::CaseInsensitive) == 0)
        return ReadNote(*FDb, args);
    if (method.compare(QLatin1String("GuardarNota"), Qt::CaseInsensitive) == 0) {
        // FUser is read without a test because Call has already required the login.
        WriteNote(*FDb, args, FUser->userCode);
        return QVariant();
    }
    if (HasRemoteFunction(method))
        return AnswerToVariant(RunRemoteFunction(*FDb, method, args));
    throw EDatabaseError(QStringLiteral("El servidor %1 no tiene el método %2").arg(kProgId, method));
}

// The connection settings are ignored: the database comes from DefaultDatabaseSettings.
std::unique_ptr<zclient::IAppServer> CreateDefaultServer(const zclient::ConnectionSettings&)
{
    return std::make_unique<RemoteDataModule>(DefaultDatabaseSettings(), true);
}

namespace {
// Loading the library makes the remote data module available by ProgID.
const bool gRegistered = (zclient::RegisterServer(kProgId, &CreateDefaultServer), true);
} // namespace

} // namespace zserver
