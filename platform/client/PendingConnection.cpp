/*
 * Makes the server object and begins its login on the calling thread, then runs the login's check
 * on a worker until a matching take joins it and finishes the login. One static slot holds the
 * pending work without a lock, so all calls must come from a single thread.
 */
#include "PendingConnection.h"

#include <exception>
#include <system_error>
#include <thread>

namespace zclient {

namespace {

struct Pending {
    QString progId;
    ConnectionSettings settings;
    std::unique_ptr<IAppServer> server;
    // Declared after server, so it is destroyed before it.
    std::unique_ptr<IAppServer::PendingLogin> login;
    std::exception_ptr startError;
    std::thread worker;

    // The worker uses the login, so it ends before anything goes.
    ~Pending() { Join(); }
    void Join()
    {
        if (worker.joinable())
            worker.join();
    }
};

std::unique_ptr<Pending>& Slot()
{
    static std::unique_ptr<Pending> slot;
    return slot;
}

// A field added to ConnectionSettings must be compared here too, or a take could hand over a
// server opened for another context.
bool SameSettings(const ConnectionSettings& a, const ConnectionSettings& b)
{
    return a.protocol == b.protocol && a.alias == b.alias && a.server == b.server && a.user == b.user
        && a.password == b.password && a.company == b.company;
}

} // namespace

void StartPendingConnection(const QString& progId, const ConnectionSettings& settings)
{
    DropPendingConnection();
    auto pending = std::make_unique<Pending>();
    pending->progId = progId;
    pending->settings = settings;
    try {
        pending->server = ConnectServer(progId, settings);
        if (pending->server && !settings.user.isEmpty())
            pending->login = pending->server->BeginLogin(settings.user, settings.password);
    } catch (...) {
        pending->startError = std::current_exception();
        pending->login.reset();
        pending->server.reset();
    }
    if (IAppServer::PendingLogin* login = pending->login.get()) {
        try {
            // The raw pointer stays good when pending moves into the slot: only the owning pointer
            // moves, and the join comes before the login goes.
            pending->worker = std::thread([login] { login->Check(); });
        } catch (const std::system_error&) {
            // No thread to be had: the check runs at the take instead.
        }
    }
    Slot() = std::move(pending);
}

bool TakePendingConnection(const QString& progId, const ConnectionSettings& settings,
                           std::unique_ptr<IAppServer>& server, LoginResult& login)
{
    std::unique_ptr<Pending>& slot = Slot();
    if (!slot || slot->progId.compare(progId, Qt::CaseInsensitive) != 0 || !SameSettings(slot->settings, settings))
        return false;
    // Emptied before anything can raise, so a kept start error is raised once and the next attempt
    // connects afresh.
    const std::unique_ptr<Pending> pending = std::move(slot);
    // Read before Join, after which joinable is false; false here means no worker ran the check.
    const bool checked = pending->worker.joinable();
    pending->Join();
    if (pending->startError)
        std::rethrow_exception(pending->startError);
    LoginResult answer;
    if (pending->login) {
        if (!checked)
            pending->login->Check();
        answer = pending->server->FinishLogin(std::move(pending->login));
    }
    server = std::move(pending->server);
    login = answer;
    return true;
}

void DropPendingConnection() noexcept
{
    std::unique_ptr<Pending> pending = std::move(Slot());
    if (!pending)
        return;
    pending->Join();
}

// Also true when the start failed, as its error waits in the slot.
bool HasPendingConnection() { return Slot() != nullptr; }

} // namespace zclient
