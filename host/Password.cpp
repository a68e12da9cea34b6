#include "Password.h"

#include "SysUtils.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {
// The block of "NAME=value" texts the process started with, which
// /proc/<pid>/environ shows whatever becomes of the environment later.
bool InitialEnvironment(char*& begin, char*& end)
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // After the command name in parentheses, fields 3 onwards; env_start and
    // env_end are fields 50 and 51.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 49)
        return false;
    bool okBegin = false, okEnd = false;
    begin = reinterpret_cast<char*>(quintptr(fields[47].toULongLong(&okBegin)));
    end = reinterpret_cast<char*>(quintptr(fields[48].toULongLong(&okEnd)));
    return okBegin && okEnd && begin && end > begin;
}

// Overwrites the value of "name=..." in place: in the initial block and in
// the environment's current copy.
void WipeVariable(const char* name)
{
    const std::string prefix = std::string(name) + '=';
    char* begin = nullptr;
    char* end = nullptr;
    if (InitialEnvironment(begin, end)) {
        for (char* p = begin; p < end;) {
            char* stop = static_cast<char*>(std::memchr(p, '\0', size_t(end - p)));
            if (!stop)
                break;
            if (size_t(stop - p) >= prefix.size() && std::memcmp(p, prefix.data(), prefix.size()) == 0)
                std::memset(p + prefix.size(), 0, size_t(stop - p) - prefix.size());
            p = stop + 1;
        }
    }
    if (char* value = std::getenv(name))
        std::memset(value, 0, std::strlen(value));
}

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
    // unsetenv alone leaves the text in the process's initial block.
    WipeVariable("ZNM_PASSWORD");
    qunsetenv("ZNM_PASSWORD");
    qunsetenv("ZNM_PASSWORD_FILE");
}
