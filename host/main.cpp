// zhost: loads the account-definitions module, hands it the working context
// and shows its main form inside its own window.
#include "Application.h"
#include "Dialogs.h"
#include "HostWindow.h"
#include "ModuleLibrary.h"
#include "Password.h"
#include "Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {
int gSignalPipe[2] = {-1, -1};

void OnSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = write(gSignalPipe[1], &c, 1);
}

// Ctrl+C and kill close the host's window as the user does (an account
// being edited is saved first; a refused save keeps the window open), so the
// module is unloaded as on a normal exit.
void QuitOnSignals()
{
    if (pipe(gSignalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char c;
        [[maybe_unused]] const ssize_t n = read(gSignalPipe[0], &c, 1);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* host = qobject_cast<HostWindow*>(w); host && host->isVisible()) {
                host->close();
                return;
            }
        QCoreApplication::quit();
    });
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

void Report(const QString& text)
{
    std::fprintf(stderr, "zhost: %s\n", text.toLocal8Bit().constData());
    MessageDlg(text, mtError, mbOK, 0);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zhost"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    Application()->SetTitle(QStringLiteral("Zelmor"));
    if (!LoadQtSpanish())
        std::fprintf(stderr, "zhost: no se encontró la traducción de Qt al español (qtbase_es); "
                             "los textos propios de Qt saldrán en inglés.\n");
    QuitOnSignals();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Carga el módulo de definición de cuentas contables y muestra su ventana.\n"
        "La contraseña se lee de ZNM_PASSWORD, del archivo que nombra ZNM_PASSWORD_FILE "
        "o, en una terminal, se pregunta sin eco."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption protocol(QStringLiteral("protocol"), QStringLiteral("Protocolo de conexión."), QStringLiteral("protocolo"));
    const QCommandLineOption alias(QStringLiteral("alias"), QStringLiteral("Alias de la conexión."), QStringLiteral("alias"));
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("Servidor."), QStringLiteral("servidor"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Usuario."), QStringLiteral("usuario"));
    const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("Empresa."), QStringLiteral("empresa"));
    const QCommandLineOption extra(QStringLiteral("extra"), QStringLiteral("Parámetros adicionales del módulo."), QStringLiteral("texto"));
    const QCommandLineOption clientVersion(QStringLiteral("client-version"), QStringLiteral("Versión del cliente."),
                                           QStringLiteral("versión"), QApplication::applicationVersion());
    const QCommandLineOption clientDate(QStringLiteral("client-date"),
                                        QStringLiteral("Fecha del cliente (por omisión, la del programa)."), QStringLiteral("fecha"));
    const QCommandLineOption modulePath(QStringLiteral("module"), QStringLiteral("Ruta del módulo (por omisión, libZNmVemdo.so junto al programa)."),
                                        QStringLiteral("ruta"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Guarda una imagen PNG de la ventana tras el arranque."), QStringLiteral("archivo"));
    parser.addOptions({protocol, alias, server, user, company, extra, clientVersion, clientDate, modulePath, screenshot});
    parser.process(app);

    HostOptions options;
    options.protocol = parser.value(protocol);
    options.alias = parser.value(alias);
    options.server = parser.value(server);
    options.user = parser.value(user);
    options.company = parser.value(company);
    options.extra = parser.value(extra);
    options.clientVersion = parser.value(clientVersion);
    options.clientDate = parser.isSet(clientDate)
        ? parser.value(clientDate)
        : QFileInfo(QApplication::applicationFilePath()).lastModified().date().toString(QStringLiteral("dd/MM/yyyy"));

    QString password;
    try {
        password = ReadPassword();
    } catch (const Exception& e) {
        Report(e.Message());
        return 1;
    }

    ModuleLibrary module;
    try {
        module.Open(parser.isSet(modulePath) ? parser.value(modulePath) : ModuleLibrary::DefaultPath());
    } catch (const Exception& e) {
        Report(e.Message());
        return 1;
    }

    int result = 1;
    {
        HostWindow window(module);
        window.show();
        const bool started = window.StartModule(options, password);
        ForgetPasswordSettings();
        password.fill(u'\0');
        password.clear();
        if (started) {
            if (parser.isSet(screenshot)) {
                const QString file = QFileInfo(parser.value(screenshot)).absoluteFilePath();
                QTimer::singleShot(0, &window, [&window, file] {
                    if (window.SaveScreenshot(file))
                        std::printf("Captura de pantalla: %s\n", file.toLocal8Bit().constData());
                    else
                        std::fprintf(stderr, "zhost: no se pudo guardar la captura %s\n", file.toLocal8Bit().constData());
                    std::fflush(stdout);
                });
            }
            result = app.exec();
        } else {
            std::fprintf(stderr, "zhost: el módulo no se pudo iniciar.\n");
        }
        window.StopModule();
    }
    module.Close();
    return result;
}
