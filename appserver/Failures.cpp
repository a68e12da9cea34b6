/*
 * Turns database and system errors into short causes in Spanish for the user. FailureCause chooses
 * by driver: PostgresCause for QPSQL, SqliteCause for any other. Both return an empty text for a
 * code they do not know, and FailureCause then falls back on the database's own words from
 * DriverText and finally on a fixed sentence. SystemCause stands apart and maps errno values.
 */
#include "Failures.h"

#include <QSqlDriver>

#include <cerrno>
#include <cstring>
#include <sqlite3.h>

namespace zserver {

namespace {
// The database's first line: PostgreSQL sends "ERROR:  message\nDETAIL: ...".
QString DriverText(const QSqlError& error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    // Both prefixes are six characters long, hence mid(6). "ERROR:  message\nDETAIL: more" becomes
    // "message\nDETAIL: more" here and "message" after the cut at the line break.
    if (text.startsWith(QStringLiteral("ERROR:")) || text.startsWith(QStringLiteral("FATAL:")))
        text = text.mid(6).trimmed();
    const qsizetype nl = text.indexOf(u'\n');
    if (nl > 0)
        text = text.left(nl).trimmed();
    return text;
}

QString SqliteCause(const QString& file, int code)
{
    // SQLite's extended codes keep the primary code in the low byte: SQLITE_IOERR_READ is 266
    // (0x10A), and the mask leaves 10, SQLITE_IOERR. Without it, extended codes would fall through
    // to the default.
    switch (code & 0xff) {
    case SQLITE_PERM:
        return QStringLiteral("no hay permiso para usar el archivo %1").arg(file);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("la base de datos %1 está ocupada por otro proceso; inténtelo de nuevo").arg(file);
    case SQLITE_NOMEM:
        return QStringLiteral("no hay memoria suficiente");
    case SQLITE_READONLY:
        return QStringLiteral("la base de datos %1 es de solo lectura (no se puede escribir en el archivo)").arg(file);
    case SQLITE_IOERR:
        return QStringLiteral("falló la lectura o escritura del archivo %1 en el disco").arg(file);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("el archivo %1 está dañado o no es una base de datos").arg(file);
    case SQLITE_FULL:
        return QStringLiteral("el disco está lleno (no se pudo escribir en el archivo %1)").arg(file);
    case SQLITE_CANTOPEN:
        return QStringLiteral("no se pudo abrir el archivo %1").arg(file);
    case SQLITE_TOOBIG:
        return QStringLiteral("un texto o un dato es demasiado grande");
    case SQLITE_AUTH:
        return QStringLiteral("la consulta usa una tabla o una función que no está permitida");
    default:
        return QString();
    }
}

// Takes the five-character SQLSTATE. Class 08 is matched by its prefix because all its codes
// concern the connection; the others are matched one by one.
QString PostgresCause(const QString& state)
{
    if (state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01") || state == QLatin1String("57P02")
        || state == QLatin1String("57P03"))
        return QStringLiteral("se perdió la conexión con el servidor PostgreSQL");
    if (state == QLatin1String("53100"))
        return QStringLiteral("el servidor PostgreSQL no tiene espacio en el disco");
    if (state == QLatin1String("53200"))
        return QStringLiteral("el servidor PostgreSQL no tiene memoria suficiente");
    if (state == QLatin1String("53300"))
        return QStringLiteral("el servidor PostgreSQL no admite más conexiones");
    if (state == QLatin1String("25006"))
        return QStringLiteral("la base de datos está en modo de solo lectura");
    // A serialization failure and a deadlock: the server gave up this transaction because of a
    // concurrent one, so a new attempt can succeed.
    if (state == QLatin1String("40001") || state == QLatin1String("40P01"))
        return QStringLiteral("chocó con el trabajo de otro usuario; inténtelo de nuevo");
    if (state == QLatin1String("57014"))
        return QStringLiteral("la consulta fue cancelada");
    return QString();
}
} // namespace

QString FailureCause(const QSqlDatabase& db, const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    const bool postgres = db.driverName() == QLatin1String("QPSQL");
    QString cause;
    if (postgres) {
        cause = PostgresCause(code);
        // libpq words a dropped connection itself, without a code.
        if (cause.isEmpty() && error.type() != QSqlError::ConnectionError && !db.isOpen())
            cause = PostgresCause(QStringLiteral("08000"));
    } else if (!code.isEmpty()) {
        // A code that is not a number becomes 0, which SqliteCause does not know, so the driver's
        // text is used.
        cause = SqliteCause(db.databaseName(), code.toInt());
    }
    if (cause.isEmpty()) {
        cause = DriverText(error);
        // A statement the database could not run (syntax, a table or column
        // it does not know): said in Spanish, its own words kept for the
        // administrator.
        const bool invalida = postgres ? code.startsWith(QLatin1String("42")) : (code.toInt() & 0xff) == SQLITE_ERROR;
        // An empty text is not wrapped, so no empty parentheses appear and the last fallback still
        // applies.
        if (invalida && !cause.isEmpty())
            cause = QStringLiteral("la base de datos no pudo ejecutar la consulta (%1)").arg(cause);
    }
    // Guarantees a non-empty result, with the code when there is one.
    if (cause.isEmpty())
        cause = code.isEmpty() ? QStringLiteral("la base de datos no indicó el motivo")
                               : QStringLiteral("la base de datos no indicó el motivo (código %1)").arg(code);
    return cause;
}

QString SystemCause(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("el disco está lleno");
    case EACCES:
    case EPERM:
        return QStringLiteral("no hay permiso");
    case EROFS:
        return QStringLiteral("el disco es de solo lectura");
    case ENOENT:
        return QStringLiteral("la carpeta no existe");
    case EIO:
        return QStringLiteral("falló la lectura o escritura en el disco");
    case EFBIG:
        return QStringLiteral("el archivo llegó al tamaño máximo permitido");
    case EEXIST:
        return QStringLiteral("ya existe");
    default:
        // strerror answers in the encoding of the locale, hence fromLocal8Bit.
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

} // namespace zserver
