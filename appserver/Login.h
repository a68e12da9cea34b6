#pragma once
// Users of the server and their passwords, kept only as libsodium password
// hashes (Argon2id). A password is never logged, shown or stored in the clear.

#include "Database.h"

namespace zserver {

struct UserRecord {
    QString login;    // the name the user logs in with (matched without regard to case)
    QString userCode; // up to 8 characters: the audit user of the records
    QString userType;
    bool audit = false;
};

// Interactive is the strength for real users; Minimum only makes tests fast.
enum class HashCost { Interactive, Minimum };

QString HashPassword(const QString& password, HashCost cost = HashCost::Interactive);
bool VerifyPassword(const QString& hash, const QString& password);
// A fixed hash with the interactive limits that no password matches.
QString UnknownUserHash();

// Adds a user; raises EDatabaseError when the login exists or the password is empty.
void AddUser(Database& db, const UserRecord& user, const QString& password, HashCost cost = HashCost::Interactive);

// Checks the password against the stored hash; raises EDatabaseError
// "Usuario o contraseña incorrectos" for an unknown user or a wrong password.
// An unknown user's password is checked against UnknownUserHash, so both
// refusals take the time of one verification.
zclient::LoginResult CheckLogin(Database& db, const QString& login, const QString& password);

} // namespace zserver
