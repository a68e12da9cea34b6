/*
 * Stores and checks user passwords as Argon2id hashes made by libsodium. AddUser writes a user
 * with the hash of the password. A login runs in three steps that share a PasswordCheck: Begin
 * reads the user from the database, Verify does the slow hashing without touching the database,
 * and Result returns the user or raises. CheckLogin runs all three in a row.
 */
#include "Login.h"

#include "Deltas.h"

#include <sodium.h>

namespace zserver {

namespace {
void EnsureSodium()
{
    if (sodium_init() < 0)
        throw EDatabaseError(QStringLiteral("No se pudo iniciar la biblioteca de cifrado"));
}

// The password's bytes, wiped when they go out of scope.
class SecretBytes {
public:
    explicit SecretBytes(const QString& text) : FBytes(text.toUtf8()) {}
    // sodium_memzero is used because the compiler may drop an ordinary memset on memory about to
    // be freed. Copying is disabled below so that the bytes have one owner.
    ~SecretBytes() { sodium_memzero(FBytes.data(), size_t(FBytes.size())); }
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    const char* Data() const { return FBytes.constData(); }
    unsigned long long Size() const { return (unsigned long long)FBytes.size(); }

private:
    QByteArray FBytes;
};

// One message for an empty field, an unknown user and a wrong password, so the answer does not
// tell which it was.
const QString kRefused = QStringLiteral("Usuario o contraseña incorrectos");
} // namespace

// Its cost must match the interactive limits of HashPassword; otherwise checking an unknown user
// would take a different time.
QString UnknownUserHash()
{
    // The hash, made with the interactive limits, of 32 random bytes that
    // were thrown away: no password matches it.
    return QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$w/3nHePgKhtKjvGu2J3ObQ$"
                          "hVRpwBXanzh9SuoryU0E/gmf9AVq9vJtt4cOH4j1P/U");
}

QString HashPassword(const QString& password, HashCost cost)
{
    EnsureSodium();
    if (password.isEmpty())
        throw EDatabaseError(QStringLiteral("La contraseña no puede estar vacía"));
    SecretBytes secret(password);
    char hash[crypto_pwhash_STRBYTES];
    const bool minimum = cost == HashCost::Minimum;
    // The resulting text carries its own random salt and limits. Verification therefore needs no
    // cost argument, and hashing the same password twice gives different texts.
    if (crypto_pwhash_str(hash, secret.Data(), secret.Size(),
                          minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw EDatabaseError(QStringLiteral("No hay memoria suficiente para cifrar la contraseña"));
    return QString::fromLatin1(hash);
}

bool VerifyPassword(const QString& hash, const QString& password)
{
    EnsureSodium();
    const QByteArray stored = hash.toLatin1();
    SecretBytes secret(password);
    return !password.isEmpty() && crypto_pwhash_str_verify(stored.constData(), secret.Data(), secret.Size()) == 0;
}

void AddUser(Database& db, const UserRecord& user, const QString& password, HashCost cost)
{
    if (user.login.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("El nombre de usuario no puede estar vacío"));
    const QString hash = HashPassword(password, cost);
    {
        // Compares without regard to case: "Demo" is refused when "demo" exists. The inner block
        // ends the statement before InsertRow uses the database.
        BoundStatement st(db.Writer(), QStringLiteral("SELECT COUNT(*) FROM SV_USUAR WHERE UPPER(LOG_USUA) = UPPER(:LOG)"));
        st.Bind(QStringLiteral("LOG"), user.login);
        QSqlQuery& q = st.Exec();
        if (q.next() && q.value(0).toInt() > 0)
            throw EDatabaseError(QStringLiteral("El usuario %1 ya existe").arg(user.login));
    }
    InsertRow(db, Table(QStringLiteral("SV_USUAR")),
              {{QStringLiteral("LOG_USUA"), user.login},
               {QStringLiteral("COD_USUA"), user.userCode},
               {QStringLiteral("TIP_USUA"), user.userType},
               {QStringLiteral("AUD_USUA"), user.audit ? QStringLiteral("S") : QStringLiteral("N")},
               {QStringLiteral("HAS_CLAV"), hash}});
}

std::unique_ptr<PasswordCheck> PasswordCheck::Begin(Database& db, const QString& login, const QString& password)
{
    if (login.trimmed().isEmpty() || password.isEmpty())
        throw EDatabaseError(kRefused);
    EnsureSodium();
    std::unique_ptr<PasswordCheck> check(new PasswordCheck);
    check->FLogin = login;
    BoundStatement st(db.Writer(), QStringLiteral("SELECT COD_USUA, TIP_USUA, AUD_USUA, HAS_CLAV FROM SV_USUAR "
                                                  "WHERE UPPER(LOG_USUA) = UPPER(:LOG)"));
    st.Bind(QStringLiteral("LOG"), login);
    QSqlQuery& q = st.Exec();
    // An unknown user costs one verification too, so the time taken does
    // not tell which users exist.
    check->FKnown = q.next();
    if (check->FKnown) {
        check->FUser.userCode = q.value(0).toString();
        check->FUser.userType = q.value(1).toString();
        check->FUser.audit = q.value(2).toString() == QLatin1String("S");
    }
    check->FHash = (check->FKnown ? q.value(3).toString() : UnknownUserHash()).toLatin1();
    // A second matching row is only noted here; Result reports it after the password has proved
    // right.
    check->FTwice = check->FKnown && q.next();
    check->FSecret = password.toUtf8();
    return check;
}

PasswordCheck::~PasswordCheck() { Wipe(); }

// The bytes are overwritten before clear() lets go of the buffer. A second call finds the secret
// empty and does nothing.
void PasswordCheck::Wipe() noexcept
{
    if (!FSecret.isEmpty())
        sodium_memzero(FSecret.data(), size_t(FSecret.size()));
    FSecret.clear();
}

// Runs once and then wipes the secret. Without the early return, a second call would check an
// empty password and turn a match into a refusal.
void PasswordCheck::Verify() noexcept
{
    if (FVerified)
        return;
    FMatched = crypto_pwhash_str_verify(FHash.constData(), FSecret.constData(),
                                        (unsigned long long)FSecret.size())
        == 0;
    FVerified = true;
    Wipe();
}

zclient::LoginResult PasswordCheck::Result() const
{
    if (!FVerified || !FMatched || !FKnown)
        throw EDatabaseError(kRefused);
    if (FTwice)
        throw EDatabaseError(QStringLiteral("El usuario %1 está registrado más de una vez").arg(FLogin));
    return FUser;
}

zclient::LoginResult CheckLogin(Database& db, const QString& login, const QString& password)
{
    std::unique_ptr<PasswordCheck> check = PasswordCheck::Begin(db, login, password);
    check->Verify();
    return check->Result();
}

} // namespace zserver
