/*
 * Keeps the process-wide table from ProgID to server factory and makes servers from it.
 * ConnectServer looks in the table, loads the in-process library if the ProgID is missing, looks
 * again and calls the factory; the library fills the table through RegisterServer as it loads. The
 * default two-step login and cursor behaviour of IAppServer are here too.
 */
#include "Transport.h"

#include "SysUtils.h"

#include <QFileInfo>
#include <QHash>
#include <QLibrary>

#include <dlfcn.h>

namespace zclient {

namespace {
QHash<QString, ServerFactory>& Servers()
{
    // A local static, so it exists even when a registration runs during static initialisation.
    static QHash<QString, ServerFactory> servers;
    return servers;
}

QString OwnFolder()
{
    Dl_info info{};
    // Finds the file that holds this very function, so the folder is that of this code, not the
    // working directory.
    if (dladdr(reinterpret_cast<void*>(&OwnFolder), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QString();
}

// Empty once loaded; otherwise why it could not be (tried again next time).
QString LoadInProcessServer()
{
    static bool loaded = false;
    if (loaded)
        return QString();
    try {
        LoadServerLibrary(OwnFolder() + QStringLiteral("/libappserver.so"));
    } catch (const EDatabaseError& e) {
        return e.Message();
    }
    loaded = true;
    return QString();
}
} // namespace

namespace {
// The default split: everything happens in FinishLogin.
class DeferredLogin : public IAppServer::PendingLogin {
public:
    DeferredLogin(const IAppServer* server, const QString& user, const QString& password)
        : FServer(server), FUser(user), FPassword(password)
    {
    }
    const IAppServer* FServer;
    QString FUser;
    QString FPassword;
};
} // namespace

std::unique_ptr<IAppServer::PendingLogin> IAppServer::BeginLogin(const QString& user, const QString& password)
{
    return std::make_unique<DeferredLogin>(this, user, password);
}

LoginResult IAppServer::FinishLogin(std::unique_ptr<PendingLogin> pending)
{
    // Null, another class's login or one begun on another server all fail here. A server whose
    // BeginLogin answers its own type must override FinishLogin too.
    const auto* deferred = dynamic_cast<const DeferredLogin*>(pending.get());
    if (!deferred || deferred->FServer != this)
        throw EDatabaseError(QStringLiteral("El inicio de sesión no se comenzó en este servidor de aplicaciones"));
    return Login(deferred->FUser, deferred->FPassword);
}

QList<QVariantList> IAppServer::FetchPacket(int cursor, int /*count*/)
{
    throw EDatabaseError(QStringLiteral("El servidor de aplicaciones no tiene el cursor %1").arg(cursor));
}

void LoadServerLibrary(const QString& file)
{
    // Kept loaded for the life of the process, as an in-process COM server is.
    auto* library = new QLibrary(file);
    library->setLoadHints(QLibrary::ExportExternalSymbolsHint);
    if (library->load())
        return;
    // Read before the delete, which takes the text with it.
    const QString reason = library->errorString();
    delete library;
    throw EDatabaseError(QStringLiteral("No se pudo cargar el servidor de aplicaciones %1: %2").arg(file, reason));
}

void RegisterServer(const QString& progId, ServerFactory factory)
{
    // Upper case makes lookups ignore case; a second registration of the same ProgID replaces the
    // first.
    Servers().insert(progId.toUpper(), std::move(factory));
}

std::unique_ptr<IAppServer> ConnectServer(const QString& progId, const ConnectionSettings& settings)
{
    QString whyNotLoaded;
    if (!Servers().contains(progId.toUpper()))
        whyNotLoaded = LoadInProcessServer();
    // Looked up anew, since loading may have added entries.
    auto it = Servers().constFind(progId.toUpper());
    if (it == Servers().constEnd()) {
        const QString message = QStringLiteral("No se encontró el servidor de aplicaciones %1").arg(progId);
        throw EDatabaseError(whyNotLoaded.isEmpty() ? message : message + QStringLiteral(" (%1)").arg(whyNotLoaded));
    }
    return it.value()(settings);
}

} // namespace zclient
