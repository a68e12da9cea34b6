/*
 * Puts handlers in place of message boxes, modal windows and system dialogs, so that tests answer
 * them in code. Environment installs defaults that fail the test and cancel. Messages and
 * ModalDriver each swap in their own handler and put the previous one back on destruction, so
 * nested ones must end in reverse order.
 */
#include "TestSupport.h"

#include "Application.h"
#include "FileDialogs.h"
#include "Printers.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace ztest {

namespace {
ModalHook FailingHook()
{
    return [](TForm* form) {
        ADD_FAILURE() << "A modal window opened without a driver: " << form->Name().toStdString();
        form->SetModalResult(mrCancel);
    };
}
MessageResponder UnexpectedResponder()
{
    return [](const MessageRequest& r) {
        ADD_FAILURE() << "Unexpected message: " << r.text.toStdString();
        return int(mrCancel);
    };
}
} // namespace

void Environment::SetUp()
{
    SetMessageResponder(UnexpectedResponder());
    SetModalHook(FailingHook());
    SetPrinterSetupRunner([](QPrinter*) {
        ADD_FAILURE() << "A printer set-up dialog opened without a test answering it";
        return false;
    });
    SetPrintDialogRunner([](QPrinter*, int) {
        ADD_FAILURE() << "A print dialog opened without a test answering it";
        return false;
    });
    SetFileDialogResponder([](const FileDialogRequest& r) {
        ADD_FAILURE() << "A file dialog opened without a test answering it: " << r.caption.toStdString();
        return QString();
    });
}

Messages::Messages(int defaultAnswer) : FDefault(defaultAnswer)
{
    // The handler captures this, so the object must stay at its address while installed.
    FPrevious = SetMessageResponder([this](const MessageRequest& r) {
        FShown.append(r);
        if (!FAnswers.isEmpty())
            return FAnswers.takeFirst();
        // Only the default answer is translated to IDOK; queued answers are returned as given.
        if (r.kind == MessageRequest::kMessageBox && FDefault == mrOk)
            return int(IDOK);
        return FDefault;
    });
}

Messages::~Messages() { SetMessageResponder(std::move(FPrevious)); }

QStringList Messages::Texts() const
{
    QStringList texts;
    for (const MessageRequest& r : FShown)
        texts << r.text;
    return texts;
}

ModalDriver::ModalDriver()
{
    FPrevious = SetModalHook([this](TForm* form) {
        ++FSeen;
        if (FActions.isEmpty()) {
            ADD_FAILURE() << "No action left for modal window " << form->Name().toStdString();
            form->SetModalResult(mrCancel);
            return;
        }
        // Removed before it runs, so a second window opened from inside the action takes the next
        // one.
        Action action = FActions.takeFirst();
        // The action may delete the form; the guard then turns null and the check below is
        // skipped.
        QPointer<TForm> guard(form);
        try {
            // An exception is recorded here rather than passed on to the hook's caller, and the
            // window is still cancelled below.
            action(form);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "Modal action raised: " << ExceptionMessage(e).toStdString();
        }
        if (guard && guard->Modal() && guard->ModalResult() == mrNone) {
            ADD_FAILURE() << "Modal window left open: " << guard->Name().toStdString();
            guard->SetModalResult(mrCancel);
        }
    });
}

ModalDriver::~ModalDriver() { SetModalHook(std::move(FPrevious)); }

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // timeout of 0.
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace ztest
