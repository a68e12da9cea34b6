#pragma once
// The host's main window: the module's main form lives in its central area
// and follows its size.

#include "ModuleLibrary.h"

#include <QMainWindow>
#include <QPointer>

struct HostOptions {
    QString protocol;
    QString alias;
    QString server;
    QString user;
    QString company;
    QString extra;
    QString clientVersion;
    QString clientDate;
};

class HostWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit HostWindow(ModuleLibrary& module, QWidget* parent = nullptr);
    ~HostWindow() override;

    // Hands the working context to the module's entry point and places the
    // window it returns; false when the start-up failed (the module has shown
    // why).
    bool StartModule(const HostOptions& options, const QString& password);
    // The module's unload; does nothing when it is not started.
    void StopModule();
    bool SaveScreenshot(const QString& path);

protected:
    // The module's form may refuse (a record whose save was refused stays
    // in edit, with what was typed): the window then stays open.
    void closeEvent(QCloseEvent* event) override;

private:
    void ResizeModule();

    ModuleLibrary& FModule;
    QWidget* FArea = nullptr;
    QPointer<QWidget> FModuleWindow;
    bool FStarted = false;
};
