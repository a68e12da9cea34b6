#include "Password.h"

#include "SysUtils.h"

#include <QFile>

#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {
QString PromptWithoutEcho()
{
    std::fputs("Contraseña: ", stderr);
    std::fflush(stderr);
    termios saved {};
    const bool terminal = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::fputs("\n", stderr);
    return QString::fromLocal8Bit(line.data(), qsizetype(line.size()));
}
} // namespace

QString ReadPassword()
{
    if (qEnvironmentVariableIsSet("ZNM_PASSWORD")) {
        return qEnvironmentVariable("ZNM_PASSWORD");
    }
    if (qEnvironmentVariableIsSet("ZNM_PASSWORD_FILE")) {
        const QString path = qEnvironmentVariable("ZNM_PASSWORD_FILE");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("No se pudo leer el archivo de contraseña %1: %2").arg(path, file.errorString()));
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        return QString::fromUtf8(line);
    }
    if (isatty(STDIN_FILENO))
        return PromptWithoutEcho();
    return QString();
}

void ForgetPasswordSettings()
{
    qunsetenv("ZNM_PASSWORD");
    qunsetenv("ZNM_PASSWORD_FILE");
}
