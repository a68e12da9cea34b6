#pragma once
// Why a database or file operation failed, in words a payroll user can read:
// the common causes (full disk, read-only file, lost server, no permission)
// in Spanish, naming the file; other failures keep the database's own text.
// Never an empty text.

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace zserver {

// The cause of a failed statement or open on this connection.
QString FailureCause(const QSqlDatabase& db, const QSqlError& error);

// The cause of a failed system call, from its errno.
QString SystemCause(int errorNumber);

} // namespace zserver
