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
    static QHash<QString, ServerFactory> servers;
    return servers;
}

QString OwnFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OwnFolder), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QString();
}

void LoadInProcessServer()
{
    // Kept loaded for the life of the process, as an in-process COM server is.
    static QLibrary* library = nullptr;
    if (library)
        return;
    library = new QLibrary(OwnFolder() + QStringLiteral("/libappserver.so"));
    library->setLoadHints(QLibrary::ExportExternalSymbolsHint);
    if (!library->load()) {
        delete library;
        library = nullptr;
    }
}
} // namespace

void RegisterServer(const QString& progId, ServerFactory factory)
{
    Servers().insert(progId.toUpper(), std::move(factory));
}

std::unique_ptr<IAppServer> ConnectServer(const QString& progId, const ConnectionSettings& settings)
{
    if (!Servers().contains(progId.toUpper()))
        LoadInProcessServer();
    auto it = Servers().constFind(progId.toUpper());
    if (it == Servers().constEnd())
        throw EDatabaseError(QStringLiteral("No se encontró el servidor de aplicaciones %1").arg(progId));
    return it.value()(settings);
}

} // namespace zclient
