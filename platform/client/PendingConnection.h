#pragma once
// A connection started ahead of need, so that the login's check (a password
// hash, slow on purpose) runs on a worker thread while the caller does
// other work. The server object is made and the login begun on the calling
// thread, which owns the server's connections; only the check runs on the
// worker. One pending connection at a time, used from one thread.

#include "Transport.h"

namespace zclient {

// Drops any pending connection first. Never raises: what the start raises
// (the server cannot be reached, the login is refused at once) is kept for
// the take.
void StartPendingConnection(const QString& progId, const ConnectionSettings& settings);

// The pending connection when it is for this ProgID (without regard to case)
// and exactly these settings: waits for its check, finishes the login and
// answers true with the server in server (nullptr when no server has that
// ProgID) and the login's answer in login (empty without a user). What the
// start or the login raised is raised here instead, and the server goes.
// False, with nothing taken, when the pending connection is for something
// else or there is none.
bool TakePendingConnection(const QString& progId, const ConnectionSettings& settings,
                           std::unique_ptr<IAppServer>& server, LoginResult& login);

// Drops the pending connection, waiting for its worker; nothing when none.
void DropPendingConnection() noexcept;

bool HasPendingConnection();

} // namespace zclient
