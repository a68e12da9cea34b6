#pragma once
// The application object: owner of every form and data module of the process,
// shared by the host and every module it loads (one object, defined here).

#include "Classes.h"

#include <exception>
#include <functional>

class TApplication : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)

public:
    explicit TApplication(TComponent* owner = nullptr);
    ~TApplication() override;

    // Stores the new object into ref before its creation handler runs and
    // clears ref again when the creation fails; the error goes on up.
    template <class T>
    void CreateForm(T*& ref)
    {
        T* object = new T(this);
        ref = object;
        if constexpr (std::is_base_of_v<TConstructible, T>) {
            try {
                object->Construct();
            } catch (...) {
                ref = nullptr;
                object->Free();
                throw;
            }
        }
    }

    QString Title() const { return FTitle; }
    void SetTitle(const QString& title) { FTitle = title; }
    // Path of the running program.
    QString ExeName() const;
    void SetExeName(const QString& path) { FExeName = path; }

    void ProcessMessages();

    // Shows the error's message; EAbort stays silent. Used wherever an event
    // handler's error must not leave the event loop.
    void HandleException(std::exception_ptr error);
    void HandleException(const std::exception& error);
    // Runs f and hands any error to HandleException; true when f succeeded.
    bool Guard(const std::function<void()>& f);

    // How an error's text reaches the user; the forms layer installs a message box.
    std::function<void(const QString&)> ShowException;

    // A component asks for another program of the suite to be opened (by the
    // name or path it was given). The host that can answer installs this;
    // empty when nobody can.
    std::function<void(const QString& program)> OnOpenProgram;

private:
    QString FTitle;
    QString FExeName;
};

// The process's application object, made on first use.
TApplication* Application();

// The text of any error: Exception's message, or what() of other errors.
QString ExceptionMessage(const std::exception& error);
