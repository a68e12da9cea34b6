/*
 * Creates folders and files with owner-only permissions in the creating call itself, so there is
 * no moment when they exist with wider ones. What already exists is accepted with the permissions
 * it has.
 */
#include "PrivateFiles.h"

#include "Failures.h"
#include "SysUtils.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zserver {

void ForcePrivateDirectory(const QString& dir)
{
    const QString clean = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    if (QFileInfo(clean).isDir())
        return;
    const QString parent = QFileInfo(clean).absolutePath();
    if (!QFileInfo(parent).isDir())
        ForceDirectories(parent);
    // Another process may create the folder after the check above, so EEXIST counts as success.
    if (::mkdir(QFile::encodeName(clean).constData(), 0700) != 0 && errno != EEXIST)
        throw EInOutError(QStringLiteral("No se pudo crear la carpeta %1: %2").arg(clean, SystemCause(errno)));
}

void EnsurePrivateFile(const QString& path, const QString& what)
{
    // O_EXCL makes the call fail with EEXIST on an existing file, which is thus neither opened nor
    // changed.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    if (errno != EEXIST)
        throw EInOutError(QStringLiteral("No se pudo crear %1 %2: %3").arg(what, path, SystemCause(errno)));
}

} // namespace zserver
