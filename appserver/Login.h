#pragma once
// Users of the server and their passwords, kept only as libsodium password
// hashes (Argon2id). A password is never logged, shown or stored in the clear.

#include "Database.h"

#include <memory>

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

// A login's check of the password, split so that the slow verification can
// run on another thread: Begin reads the user's row on the database's
// thread; Verify touches no database and runs once, on any thread; Result
// answers as CheckLogin does. The copy of the password is wiped once
// verified, and when the check goes unverified.
class PasswordCheck {
public:
    // Raises the refusal at once for an empty user or password.
    static std::unique_ptr<PasswordCheck> Begin(Database& db, const QString& login, const QString& password);
    ~PasswordCheck();
    PasswordCheck(const PasswordCheck&) = delete;
    PasswordCheck& operator=(const PasswordCheck&) = delete;

    void Verify() noexcept;
    // Raises the refusal for a wrong password or unknown user, and unverified.
    zclient::LoginResult Result() const;

private:
    PasswordCheck() = default;
    void Wipe() noexcept;

    QString FLogin;
    zclient::LoginResult FUser;
    QByteArray FHash;
    QByteArray FSecret;
    bool FKnown = false;
    bool FTwice = false;
    bool FVerified = false;
    bool FMatched = false;
};

// Checks the password against the stored hash; raises EDatabaseError
// "Usuario o contraseña incorrectos" for an unknown user or a wrong password.
// An unknown user's password is checked against UnknownUserHash, so both
// refusals take the time of one verification.
zclient::LoginResult CheckLogin(Database& db, const QString& login, const QString& password);

} // namespace zserver
