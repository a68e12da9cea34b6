// Start-up to the main form's first paint, as a user starts it: the host
// program with the module on the demo database (zhost --screenshot, timed
// until it says the painted window is saved) against the plain Qt program
// (bench_plain_startup) that verifies the same stored password hash, runs
// one query and paints one window. Whole processes, paired, alternating
// order; the memory is each process's peak resident size when painted.
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace zbench;

QString Bin(const QString& name) { return QCoreApplication::applicationDirPath() + u'/' + name; }

Figures Run(const QString& program, const QStringList& args, const QProcessEnvironment& env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    child.start(program, args);
    QByteArray out;
    Figures f;
    while (child.waitForReadyRead(30000)) {
        out += child.readAllStandardOutput();
        if (out.contains("Captura de pantalla:")) {
            f.ms = timer.nsecsElapsed() / 1e6;
            f.mib = PeakMiB(child.processId());
            break;
        }
    }
    child.kill();
    child.waitForFinished(10000);
    return f;
}

void BM_Startup(benchmark::State& state)
{
    QTemporaryDir root;
    const QString password = QStringLiteral("contraseña de arranque 1");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZELMOR_ROOT"), root.path());
    env.insert(QStringLiteral("ZNM_PASSWORD"), password);
    env.remove(QStringLiteral("ZNM_DATABASE"));
    // The window is grabbed at once: its first paint, not a settled layout.
    env.insert(QStringLiteral("ZNM_SCREENSHOT_SETTLE_MS"), QStringLiteral("0"));
    if (env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString shot = root.filePath(QStringLiteral("shot.png"));
    const QStringList host = {QStringLiteral("--server"), QStringLiteral("localhost"), QStringLiteral("--user"),
                              QStringLiteral("demo"), QStringLiteral("--company"), QStringLiteral("1"),
                              QStringLiteral("--screenshot"), shot};
    const QStringList plainArgs = {root.filePath(QStringLiteral("db/ZNmVemdo.sqlite")), shot};
    // The first start makes the demo database (and its password hash).
    if (Run(Bin(QStringLiteral("zhost")), host, env).ms <= 0) {
        state.SkipWithError("zhost did not start");
        return;
    }
    RunPaired(
        state, [&] { return Run(Bin(QStringLiteral("zhost")), host, env); },
        [&] { return Run(Bin(QStringLiteral("bench_plain_startup")), plainArgs, env); },
        "a program did not paint its window");
}

BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond)->Iterations(11);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return zbench::RunBenchmarks(argc, argv);
}
