#pragma once
// The database folder and files hold payroll data and password hashes: made
// readable by their owner alone (folder 0700, files 0600) from the start.

#include <QString>

namespace zserver {

// Creates the folder (0700) and its missing parents; an existing folder is
// left as it is. Raises EInOutError naming the folder and the cause.
void ForcePrivateDirectory(const QString& dir);

// Creates the empty file with mode 0600 when it does not exist yet; raises
// EInOutError naming the file and the cause. what: "la base de datos", ...
void EnsurePrivateFile(const QString& path, const QString& what);

} // namespace zserver
