// The password given to zhost in its environment cannot be read from
// /proc/<pid>/environ once the module has started.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Password, IsNotLeftInTheProcessEnvironmentOnceTheModuleStarted)
{
    QTemporaryDir root;
    // A long, unusual value, so that finding it in the environment block cannot be a coincidence.
    const QString secret = QStringLiteral("clave-que-no-debe-verse-7341");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZNM_PASSWORD"), secret);
    env.insert(QStringLiteral("ZELMOR_ROOT"), root.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Both variables could be inherited from the shell and would change where the module takes its
    // password or data from.
    env.remove(QStringLiteral("ZNM_PASSWORD_FILE"));
    env.remove(QStringLiteral("ZNM_DATABASE"));
    QProcess host;
    host.setProcessEnvironment(env);
    host.start(QStringLiteral(ZNM_HOST_FILE), {QStringLiteral("--user"), QStringLiteral("demo"), QStringLiteral("--company"),
                                               QStringLiteral("1"), QStringLiteral("--screenshot"),
                                               root.filePath(QStringLiteral("inicio.png"))});
    ASSERT_TRUE(host.waitForStarted());
    // The screenshot line comes once the module has started and logged in.
    QByteArray out;
    // The wait ends when the line appears, when the process stops, or when 60 seconds pass without
    // output. The check below tells the first from the other two.
    while (!out.contains("Captura de pantalla") && host.state() == QProcess::Running && host.waitForReadyRead(60000))
        out += host.readAllStandardOutput();
    ASSERT_TRUE(out.contains("Captura de pantalla")) << out.constData() << host.readAllStandardError().constData();

    // Linux shows here the memory that held the initial environment, so the process has to be
    // still running. Removing a variable with unsetenv alone does not erase its text from that
    // block.
    QFile environ(QStringLiteral("/proc/%1/environ").arg(host.processId()));
    ASSERT_TRUE(environ.open(QIODevice::ReadOnly));
    const QByteArray block = environ.readAll();
    // This proves that the block was really read: an empty one would pass the next check without
    // showing anything.
    EXPECT_TRUE(block.contains("ZELMOR_ROOT="));
    EXPECT_FALSE(block.contains(secret.toUtf8()));

    host.terminate();
    EXPECT_TRUE(host.waitForFinished(30000));
}
