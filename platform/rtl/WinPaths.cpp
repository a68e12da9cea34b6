/*
 * Maps drive-letter paths onto folders under one root, which is worked out again at each call: the
 * override first, then the environment. LocalPath only checks and rewrites text; ForceDirectories
 * is what touches the disk.
 */
#include "WinPaths.h"

#include "SysUtils.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString gRootOverride;
}

QString ZelmorRoot()
{
    if (!gRootOverride.isEmpty())
        return gRootOverride;
    const QString env = qEnvironmentVariable("ZELMOR_ROOT");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/zelmor"));
}

void SetZelmorRoot(const QString& root) { gRootOverride = root.isEmpty() ? QString() : QDir::cleanPath(root); }

QString LocalPath(const QString& windowsPath)
{
    // A NUL ends the path for the system ("C:..\0" would reach the root):
    // no control character is part of a file name here.
    for (QChar c : windowsPath)
        if (c.category() == QChar::Other_Control) {
            QString shown = windowsPath;
            for (QChar& s : shown)
                if (s.category() == QChar::Other_Control)
                    s = u'?';
            throw EInOutError(QStringLiteral("Ruta no permitida (tiene caracteres de control): %1").arg(shown));
        }
    // Only an ASCII letter makes a drive: "ñ:\a" comes back untranslated.
    const bool hasDrive = windowsPath.size() >= 2 && windowsPath[1] == u':' && windowsPath[0].isLetter()
        && windowsPath[0].unicode() < 128;
    if (!hasDrive)
        return windowsPath;
    QString rest = windowsPath.mid(2);
    rest.replace(u'\\', u'/');
    const bool trailingSlash = rest.endsWith(u'/');
    QStringList parts;
    // With root /r, "c:\a\.\b\" leaves the parts a and b and gives "/r/C/a/b/"; doubled separators
    // vanish.
    for (const QString& part : rest.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        // Any ".." is refused, even one that would stay inside the drive, as in "C:\a\..\b".
        if (part == QLatin1String(".."))
            throw EInOutError(QStringLiteral("Ruta no permitida: %1").arg(windowsPath));
        parts << part;
    }
    QString result = ZelmorRoot() + u'/' + windowsPath[0].toUpper();
    if (!parts.isEmpty())
        result += u'/' + parts.join(u'/');
    // The split dropped the final separator, so it is put back here; "C:\" gives "/r/C/".
    if (trailingSlash)
        result += u'/';
    return result;
}

void ForceDirectories(const QString& localDir)
{
    // A folder that already exists counts as success.
    if (!QDir().mkpath(localDir))
        throw EInOutError(QStringLiteral("No se pudo crear la carpeta %1").arg(localDir));
}
