#include "ModuleLibrary.h"

#include "SysUtils.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <dlfcn.h>

ModuleLibrary::~ModuleLibrary() { Close(); }

QString ModuleLibrary::DefaultPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libZNmVemdo.so");
}

namespace {
template <class F>
void Find(void* handle, const char* name, F& function, const QString& path)
{
    dlerror();
    void* symbol = dlsym(handle, name);
    if (!symbol)
        throw Exception(QStringLiteral("El módulo %1 no ofrece la función %2.").arg(path, QLatin1String(name)));
    function = reinterpret_cast<F>(symbol);
}
} // namespace

void ModuleLibrary::Open(const QString& path)
{
    Close();
    const QString file = QFileInfo(path).absoluteFilePath();
    void* handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw Exception(QStringLiteral("No se pudo cargar el módulo %1:\n%2").arg(file, QString::fromLocal8Bit(dlerror())));
    Exports e;
    try {
        Find(handle, "ZOpLoadDllW", e.ZOpLoadDllW, file);
        Find(handle, "ZOpLoadDll", e.ZOpLoadDll, file);
        Find(handle, "ZOpUnLoadDll", e.ZOpUnLoadDll, file);
        Find(handle, "getServerGuidNet", e.getServerGuidNet, file);
        Find(handle, "getServerNameNet", e.getServerNameNet, file);
        Find(handle, "getServerPublicT", e.getServerPublicT, file);
        Find(handle, "getServerGuidNetW", e.getServerGuidNetW, file);
        Find(handle, "getServerNameNetW", e.getServerNameNetW, file);
        Find(handle, "getServerPublicTW", e.getServerPublicTW, file);
        Find(handle, "CambiarTamano", e.CambiarTamano, file);
        Find(handle, "CambiarAltura", e.CambiarAltura, file);
        Find(handle, "CambiarTamanoW", e.CambiarTamanoW, file);
    } catch (...) {
        dlclose(handle);
        throw;
    }
    FHandle = handle;
    FExports = e;
}

void ModuleLibrary::Close()
{
    if (!FHandle)
        return;
    dlclose(FHandle);
    FHandle = nullptr;
    FExports = Exports();
}
