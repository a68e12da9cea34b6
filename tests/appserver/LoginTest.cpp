// Login and the remote methods, over each database of the table.
#include "ServerFixture.h"

#include <thread>

using namespace ztest;

namespace {

// Logs in through RemoteDataModule and calls the server's methods by name, checking answers and
// refusals alike. The session belongs to the module, so login tests mostly build their own over
// the fixture's database settings, while the fixture's server comes already logged in. The method
// tests use that server and read the result, message and value entries of the answer map.
// Functions are registered by name outside any module, so one that is added can outlast the test
// that added it.
class LoginTest : public ServerTest {};

TEST_P(LoginTest, RightPasswordAnswersUserCodeTypeAndAuditFlag)
{
    // A new module has no session yet, so LoggedIn below can be true only through this login.
    zserver::RemoteDataModule fresh(db->Settings());
    const zclient::LoginResult r = fresh.Login(QStringLiteral("DEMO"), kTestPassword); // any case of the name
    EXPECT_EQ(r.userCode, QStringLiteral("DEMO"));
    EXPECT_EQ(r.userType, QStringLiteral("ADM"));
    EXPECT_TRUE(r.audit);
    EXPECT_TRUE(fresh.LoggedIn());

    {
        // The user is added through a separate Database that closes with the block, so the module
        // opened earlier has to find it in the stored data. The false given here is what comes
        // back as audit.
        zserver::Database d(db->Settings());
        zserver::AddUser(d, {QStringLiteral("consulta"), QStringLiteral("CONS01"), QStringLiteral("USR"), false},
                         QStringLiteral("otra clave"), zserver::HashCost::Minimum);
    }
    const zclient::LoginResult c = fresh.Login(QStringLiteral("consulta"), QStringLiteral("otra clave"));
    EXPECT_EQ(c.userCode, QStringLiteral("CONS01"));
    EXPECT_FALSE(c.audit);
}

TEST_P(LoginTest, WrongPasswordOrUnknownUserIsRefusedAndLeavesNoSession)
{
    struct Case {
        const char* user;
        const char* password;
    };
    // All cases must give one and the same text, so the answer does not tell whether the name or
    // the password was wrong. Capitals count in the password though not in the name, and the text
    // with quotes must be taken as a plain name.
    const Case cases[] = {{"demo", "contraseña de prueba"},
                          {"demo", ""},
                          {"demo", "CONTRASEÑA DE PRUEBA 1"},
                          {"nadie", "contraseña de prueba 1"},
                          {"", ""},
                          {"demo' OR '1'='1", "x"}};
    for (const Case& c : cases) {
        // One module for each case, so no session can carry over from the case before.
        zserver::RemoteDataModule fresh(db->Settings());
        const QString message =
            Refusal([&] { fresh.Login(QString::fromUtf8(c.user), QString::fromUtf8(c.password)); });
        EXPECT_EQ(message, QStringLiteral("Usuario o contraseña incorrectos")) << c.user;
        EXPECT_FALSE(fresh.LoggedIn());
        // Nothing is served without a session.
        EXPECT_TRUE(Refusal([&] { fresh.Open(QStringLiteral("DtsPTemporal"), QStringLiteral("SELECT 1"), {}); })
                        .contains(QStringLiteral("iniciar sesión")));
    }
    // A failed login ends the session that was open.
    Refusal([&] { server->Login(zserver::kDemoLogin, QStringLiteral("mala")); });
    // The fixture's server had a session before the bad login. It must be gone now, and Call has
    // to be refused as Open was above.
    EXPECT_FALSE(server->LoggedIn());
    EXPECT_TRUE(Refusal([&] { server->Call(QStringLiteral("ConsumoWeb"), {"ZNmVemdo", "1105"}); })
                    .contains(QStringLiteral("iniciar sesión")));
}

// The login in two steps, its check on another thread, answers and refuses
// exactly as the whole login does.
TEST_P(LoginTest, SplitLoginWithItsCheckOnAnotherThreadAnswersAsTheWholeLogin)
{
    const struct {
        const char* user;
        const char* password;
    } cases[] = {{"demo", "contraseña de prueba 1"}, {"DEMO", "contraseña de prueba 1"}, {"demo", "mala"},
                 {"nadie", "contraseña de prueba 1"}, {"demo", ""}, {"", "x"}};
    for (const auto& c : cases) {
        const QString user = QString::fromUtf8(c.user);
        const QString password = QString::fromUtf8(c.password);
        // The whole login serves as the reference: the table states no expected results, and the
        // two ways only have to agree.
        zserver::RemoteDataModule whole(db->Settings());
        QString wholeRefusal;
        zclient::LoginResult wholeAnswer;
        // A refusal arrives as an exception. Catching it leaves the answer at its defaults and
        // keeps the text, so accepted and refused logins go through the same comparisons below.
        try {
            wholeAnswer = whole.Login(user, password);
        } catch (const EDatabaseError& e) {
            wholeRefusal = e.Message();
        }

        zserver::RemoteDataModule split(db->Settings());
        QString splitRefusal;
        zclient::LoginResult splitAnswer;
        try {
            // Only Check runs on the worker. The join has to come before FinishLogin, which takes
            // the pending login over and needs the finished check. An exception leaving the worker
            // would end the program, so a refusal must come out of BeginLogin or FinishLogin
            // instead.
            auto pending = split.BeginLogin(user, password);
            std::thread worker([&] { pending->Check(); });
            worker.join();
            splitAnswer = split.FinishLogin(std::move(pending));
        } catch (const EDatabaseError& e) {
            splitRefusal = e.Message();
        }
        EXPECT_EQ(splitRefusal, wholeRefusal) << c.user << " / " << c.password;
        EXPECT_EQ(split.LoggedIn(), whole.LoggedIn()) << c.user;
        EXPECT_EQ(splitAnswer.userCode, wholeAnswer.userCode) << c.user;
        EXPECT_EQ(splitAnswer.audit, wholeAnswer.audit) << c.user;
        EXPECT_EQ(splitAnswer.warning, wholeAnswer.warning) << c.user;
    }
    // A pending login answers only for the server that began it, and only
    // once checked.
    zserver::RemoteDataModule other(db->Settings());
    // Beginning a login is enough to end the session the server had, before anything is checked.
    auto unchecked = server->BeginLogin(zserver::kDemoLogin, kTestPassword);
    EXPECT_FALSE(server->LoggedIn());
    // The login is begun by one server and finished by another. Just the fact of a refusal is
    // tested, not its wording, and the second server must stay logged out.
    EXPECT_FALSE(Refusal([&] { other.FinishLogin(server->BeginLogin(zserver::kDemoLogin, kTestPassword)); }).isEmpty());
    EXPECT_FALSE(other.LoggedIn());
    // The password is right, but Check was never called. The refusal reads like that for a wrong
    // password, so leaving out the check cannot open a session.
    EXPECT_EQ(Refusal([&] { server->FinishLogin(std::move(unchecked)); }),
              QStringLiteral("Usuario o contraseña incorrectos"));
    EXPECT_FALSE(server->LoggedIn());
}

TEST_P(LoginTest, OnlyAPasswordHashIsStored)
{
    const QString hash = db->Scalar(QStringLiteral("SELECT HAS_CLAV FROM SV_USUAR WHERE LOG_USUA = 'demo'")).toString();
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$"))) << hash.toStdString();
    EXPECT_FALSE(hash.contains(kTestPassword));
    // The stored text carries its own salt and limits, so it and the password are all that is
    // needed to verify. One character more must already fail.
    EXPECT_TRUE(zserver::VerifyPassword(hash, kTestPassword));
    EXPECT_FALSE(zserver::VerifyPassword(hash, kTestPassword + u'x'));
    // Two hashes of one password differ (salted).
    EXPECT_NE(zserver::HashPassword(kTestPassword, zserver::HashCost::Minimum),
              zserver::HashPassword(kTestPassword, zserver::HashCost::Minimum));
    zserver::Database d(db->Settings());
    // "DEMO" clashes with the stored "demo" because login names are compared without regard to
    // case.
    EXPECT_TRUE(Refusal([&] {
                    zserver::AddUser(d, {QStringLiteral("DEMO"), QStringLiteral("X"), QStringLiteral("X"), false},
                                     QStringLiteral("x"), zserver::HashCost::Minimum);
                }).contains(QStringLiteral("ya existe")));
    EXPECT_TRUE(Refusal([&] {
                    zserver::AddUser(d, {QStringLiteral("vacio"), QStringLiteral("X"), QStringLiteral("X"), false},
                                     QString(), zserver::HashCost::Minimum);
                }).contains(QStringLiteral("vacía")));
}

#if !defined(ZTEST_POSTGRES) || !ZTEST_POSTGRES
TEST(UnknownUser, IsCheckedAgainstAHashOfTheRealCostThatNoPasswordMatches)
{
    // The same algorithm and limits as a real user's hash: the same time.
    const QString hash = zserver::UnknownUserHash();
    // Sections 0 to 3 are the empty part before the first "$", the algorithm, the version and the
    // limits. The salt and the digest come after them and are left out, since they differ from one
    // hash to the next.
    EXPECT_EQ(hash.section(u'$', 0, 3),
              zserver::HashPassword(QStringLiteral("x"), zserver::HashCost::Interactive).section(u'$', 0, 3));
    // The hash text itself is among the passwords tried, so knowing it must not help to log in.
    for (const QString& password : {QString(), QStringLiteral("x"), kTestPassword, hash})
        EXPECT_FALSE(zserver::VerifyPassword(hash, password));
}
#endif

class RemoteMethodTest : public ServerTest {};

QVariantList PathArgs(const QVariant& request)
{
    // Five values, the number the method insists on; only the first changes between calls.
    return {request, QStringLiteral("DEMO secreto 1ADM"), QStringLiteral("ADM"), QStringLiteral("DEMO"), QVariant()};
}

TEST_P(RemoteMethodTest, ProgramPathsComeBackOnePerRequestedProgramInOrder)
{
    // The request is a list with one comma text naming two programs. The answer has the same
    // shape, a single item that splits into one path for each name.
    const QVariant result = server->Call(QStringLiteral("BuscarPathProgramaArreglo"),
                                         PathArgs(QVariantList{QStringLiteral("\"ZNmPilgo\", \"ZNmSarnu\"")}));
    ASSERT_EQ(result.toList().size(), 1);
    const QStringList items = FromCommaText(result.toList()[0].toString());
    EXPECT_EQ(items, (QStringList{"C:\\Zelmor\\Tolp\\nm\\ZNmPilgo.dll", "C:\\Zelmor\\Tolp\\nm\\ZNmSarnu.dll"}));

    // An unknown program keeps its place with an empty item.
    {
        zserver::Database d(db->Settings());
        // The new path contains a space, so the comma text has to quote it or it would split in
        // two. The unknown name comes first in the request, which shows that its empty item holds
        // the position.
        zserver::SetProgramPath(d, QStringLiteral("ZNmSarnu"), QStringLiteral("C:\\Program Files\\Zelmor\\ZNmSarnu.dll"));
    }
    const QStringList mixed = FromCommaText(
        server->Call(QStringLiteral("BuscarPathProgramaArreglo"),
                     PathArgs(QVariantList{QStringLiteral("\"ZNmNoHay\", \"ZNmSarnu\"")}))
            .toList()[0]
            .toString());
    EXPECT_EQ(mixed, (QStringList{QString(), "C:\\Program Files\\Zelmor\\ZNmSarnu.dll"}));

    const QVariant none =
        server->Call(QStringLiteral("BuscarPathProgramaArreglo"), PathArgs(QVariantList{QString()}));
    EXPECT_EQ(none.toList().value(0).toString(), QString());
    EXPECT_TRUE(Refusal([&] { server->Call(QStringLiteral("BuscarPathProgramaArreglo"), {QStringLiteral("x")}); })
                    .contains(QStringLiteral("cinco argumentos")));
}

TEST_P(RemoteMethodTest, ConsumoWebAnswersResultAndMessage)
{
    const QVariantMap ok =
        server->Call(QStringLiteral("ConsumoWeb"), {QStringLiteral("ZNmVemdo"), QStringLiteral("510506")}).toMap();
    EXPECT_EQ(ok.value("result").toInt(), 0);
    EXPECT_TRUE(ok.value("message").toString().isEmpty());

    // A blank second parameter is refused inside the answer, with a nonzero result and a message.
    // A wrong number of parameters or an unknown method name throws instead.
    const QVariantMap refused =
        server->Call(QStringLiteral("ConsumoWeb"), {QStringLiteral("ZNmVemdo"), QStringLiteral("  ")}).toMap();
    EXPECT_NE(refused.value("result").toInt(), 0);
    EXPECT_FALSE(refused.value("message").toString().isEmpty());

    EXPECT_TRUE(Refusal([&] { server->Call(QStringLiteral("ConsumoWeb"), {QStringLiteral("ZNmVemdo")}); })
                    .contains(QStringLiteral("dos parámetros")));
    EXPECT_TRUE(Refusal([&] { server->Call(QStringLiteral("NoExiste"), {}); }).contains(QStringLiteral("NoExiste")));
}

TEST_P(RemoteMethodTest, ARegisteredFunctionTakesTheNamesPlace)
{
    // Nothing here takes this function out again, so its name must not be one that another test
    // needs. The message is built from the second parameter, which shows that the arguments arrive
    // in order.
    zserver::RegisterRemoteFunction(QStringLiteral("PruebaRechazo"), [](zserver::Database&, const QVariantList& p) {
        return zserver::RemoteAnswer{7, QStringLiteral("La cuenta %1 no existe en el sistema contable").arg(p.value(1).toString()),
                                     QVariant(42)};
    });
    // The lower-case name must reach the function registered as "PruebaRechazo".
    const QVariantMap answer =
        server->Call(QStringLiteral("pruebarechazo"), {QStringLiteral("ZNmVemdo"), QStringLiteral("1105")}).toMap();
    EXPECT_EQ(answer.value("result").toInt(), 7);
    EXPECT_EQ(answer.value("message").toString(), QStringLiteral("La cuenta 1105 no existe en el sistema contable"));
    EXPECT_EQ(answer.value("value").toInt(), 42);
}

TEST_P(RemoteMethodTest, AScopedFunctionAnswersWhileItLivesAndTheStandInComesBack)
{
    const QVariantList args = {QStringLiteral("ZNmVemdo"), QStringLiteral("510506")};
    {
        // Stands in for the existing ConsumoWeb until the block ends. The call with the same
        // arguments after it gives 0 again, so the earlier function was set aside, not lost.
        zserver::ScopedRemoteFunction propia(QStringLiteral("consumoweb"), [](zserver::Database&, const QVariantList&) {
            return zserver::RemoteAnswer{3, QStringLiteral("Rechazada por la prueba"), QVariant()};
        });
        const QVariantMap answer = server->Call(QStringLiteral("ConsumoWeb"), args).toMap();
        EXPECT_EQ(answer.value("result").toInt(), 3);
        EXPECT_EQ(answer.value("message").toString(), QStringLiteral("Rechazada por la prueba"));
    }
    EXPECT_EQ(server->Call(QStringLiteral("ConsumoWeb"), args).toMap().value("result").toInt(), 0);
    {
        zserver::ScopedRemoteFunction nueva(QStringLiteral("SoloEnLaPrueba"), [](zserver::Database&, const QVariantList&) {
            return zserver::RemoteAnswer{};
        });
        // This name had no function before, so at the end of the block it must disappear
        // altogether.
        EXPECT_TRUE(zserver::HasRemoteFunction(QStringLiteral("soloenlaprueba")));
    }
    EXPECT_FALSE(zserver::HasRemoteFunction(QStringLiteral("SoloEnLaPrueba")));
}

// Each suite needs its own instantiation, as the one for LoginTest does not cover
// RemoteMethodTest.
ZTEST_INSTANTIATE_BACKENDS(LoginTest);
ZTEST_INSTANTIATE_BACKENDS(RemoteMethodTest);

} // namespace
