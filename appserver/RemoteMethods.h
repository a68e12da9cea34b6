#pragma once
// The late-bound methods of the remote data module and the registry of
// remote functions behind the base form's ExecRemoteFunction.

#include "Database.h"

#include <QVariant>

#include <functional>

namespace zserver {

// What a remote function answers: result 0 accepts; any other value refuses,
// and message then holds the text for the user. value is the function's
// result variant, which a caller may ignore.
struct RemoteAnswer {
    int result = 0;
    QString message;
    QVariant value;
};
using RemoteFunction = std::function<RemoteAnswer(Database& db, const QVariantList& params)>;

// Registers (or replaces) a remote function by name, matched without regard
// to case. "ConsumoWeb" is registered when the library loads.
void RegisterRemoteFunction(const QString& name, RemoteFunction function);
bool HasRemoteFunction(const QString& name);

// Puts a function under a name for as long as it lives and then gives the
// name back the function it had, so a test can answer "ConsumoWeb" itself
// without changing it for the tests that follow.
class ScopedRemoteFunction {
public:
    ScopedRemoteFunction(const QString& name, RemoteFunction function);
    ~ScopedRemoteFunction();
    ScopedRemoteFunction(const ScopedRemoteFunction&) = delete;
    ScopedRemoteFunction& operator=(const ScopedRemoteFunction&) = delete;

private:
    QString FName;
    RemoteFunction FPrevious;
};
RemoteAnswer RunRemoteFunction(Database& db, const QString& name, const QVariantList& params);
// The answer as it travels through IAppServer::Call: a map with "result"
// (int), "message" (text) and "value".
QVariantMap AnswerToVariant(const RemoteAnswer& answer);

// BuscarPathProgramaArreglo with its five arguments: (1) a list whose
// elements hold comma texts of program codes, (2) the user's credentials
// text, (3) user type, (4) user code, (5) the result. Answers the result: a
// list whose element 0 is a comma text with one item per requested program,
// in request order, the program's path or the empty text when the server
// knows no path for it. Arguments 2 to 4 are not read.
QVariant BuscarPathProgramaArreglo(Database& db, const QVariantList& args);

// Sets the path answered for a program (tools and tests).
void SetProgramPath(Database& db, const QString& program, const QString& path);

} // namespace zserver
