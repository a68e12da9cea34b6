#pragma once
// Test helpers shared by every area.

#include "Dialogs.h"
#include "Forms.h"

#include <QList>
#include <functional>
#include <gtest/gtest.h>

namespace ztest {

// Installs the recording responder, the failing modal hook and failing
// printer set-up, print and file dialogs for all tests.
class Environment : public ::testing::Environment {
public:
    void SetUp() override;
};

// Records every message box shown while it lives; answers with the queued
// answers in order, then with the default answer.
class Messages {
public:
    explicit Messages(int defaultAnswer = mrOk);
    ~Messages();
    Messages(const Messages&) = delete;
    Messages& operator=(const Messages&) = delete;

    void Answer(int answer) { FAnswers.append(answer); }
    const QList<MessageRequest>& Shown() const { return FShown; }
    QStringList Texts() const;
    int Count() const { return int(FShown.size()); }

private:
    QList<MessageRequest> FShown;
    QList<int> FAnswers;
    int FDefault;
    MessageResponder FPrevious;
};

// Drives the next modal windows with the given actions, one per window, in
// order. Once an action has run, a window still open is cancelled and the
// test fails, so no test hangs on a dialog.
class ModalDriver {
public:
    using Action = std::function<void(TForm*)>;
    ModalDriver();
    ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    void Then(Action action) { FActions.append(std::move(action)); }
    int Seen() const { return FSeen; }

private:
    QList<Action> FActions;
    int FSeen = 0;
    ModalHook FPrevious;
};

// Processes pending events until the condition holds or the time runs out.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

} // namespace ztest
