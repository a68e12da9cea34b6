/*
 * Routes errors to one display function and gives access to the single application object. Guard
 * catches whatever f throws and hands it to the exception_ptr overload of HandleException, which
 * rethrows it to learn its type. Standard exceptions go on to the other overload, which drops
 * EAbort and shows the rest through ShowException.
 */
#include "Application.h"

#include <QCoreApplication>
#include <QDebug>

TApplication::TApplication(TComponent* owner) : TComponent(owner)
{
    // Until another display function is installed, error texts go to the log.
    ShowException = [](const QString& text) { qWarning().noquote() << text; };
}

TApplication::~TApplication() = default;

QString TApplication::ExeName() const
{
    if (!FExeName.isEmpty())
        return FExeName;
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

void TApplication::ProcessMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QString ExceptionMessage(const std::exception& error)
{
    if (auto* e = dynamic_cast<const Exception*>(&error))
        return e->Message();
    return QString::fromLocal8Bit(error.what());
}

void TApplication::HandleException(const std::exception& error)
{
    if (dynamic_cast<const EAbort*>(&error))
        return;
    if (ShowException)
        ShowException(ExceptionMessage(error));
}

void TApplication::HandleException(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        HandleException(e);
    } catch (...) {
        if (ShowException)
            ShowException(QStringLiteral("Error desconocido"));
    }
}

bool TApplication::Guard(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

TApplication* Application()
{
    // The object is not deleted at exit, so static objects destroyed then can still reach it.
    static TApplication* application = new TApplication();
    return application;
}
