#pragma once
// Demo data that exercises the module, made when the default database is
// first created.

#include "Database.h"
#include "Login.h"

namespace zserver {

// The demo user's login name and user code.
inline const QString kDemoLogin = QStringLiteral("demo");
inline const QString kDemoUserCode = QStringLiteral("DEMO");

// Where the generated demo password is kept: <ZelmorRoot()>/db/demo-password (0600).
QString GeneratedPasswordFile();
// The demo user's password: ZNM_PASSWORD, else the contents of the file that
// ZNM_PASSWORD_FILE names, else the generated password (made and stored on
// the first call). Never built in.
QString DemoPassword();

// Loads every demo row inside the caller's transaction.
void LoadDemoData(Database& db, const QString& demoPassword, HashCost cost = HashCost::Interactive);

} // namespace zserver
