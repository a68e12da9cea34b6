#include "HostWindow.h"

#include "Application.h"
#include "Controls.h"
#include "Forms.h"
#include "Operations.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QPixmap>
#include <QResizeEvent>

namespace {
// The central area tells the host when its size changes.
class ModuleArea : public QWidget {
public:
    explicit ModuleArea(std::function<void()> resized) : FResized(std::move(resized)) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        FResized();
    }

private:
    std::function<void()> FResized;
};
// The null-terminated UTF-16 text of a string, as the W exports take it.
const char16_t* W(const QString& s) { return reinterpret_cast<const char16_t*>(s.utf16()); }
} // namespace

HostWindow::HostWindow(ModuleLibrary& module, QWidget* parent) : QMainWindow(parent), FModule(module)
{
    setWindowTitle(Application()->Title());
    FArea = new ModuleArea([this] { ResizeModule(); });
    setCentralWidget(FArea);

    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Módulo"));
    menu->addAction(QStringLiteral("&Trasladar cuentas de Orvex..."), this,
                    [] { InvokePublishedOperation(QStringLiteral("DtmNmVemdo"), "TrasladarCuentasOrvex"); });
    menu->addAction(QStringLiteral("&Inicializar servicio web"), this,
                    [] { InvokePublishedOperation(QStringLiteral("DtmNmVemdo"), "InicializarWS"); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("&Salir"), this, &QWidget::close);
    resize(1024, 720);
    Application()->OnOpenProgram = AnswerOpenProgram;
}

HostWindow::~HostWindow()
{
    StopModule();
    Application()->OnOpenProgram = nullptr;
}

bool HostWindow::StartModule(const HostOptions& o, const QString& password)
{
    const QString version = o.clientVersion + u';' + o.clientDate;
    // Argument 1 is not read by the module.
    const QString unused;
    const HWND handle = FModule.Functions().ZOpLoadDllW(
        W(unused), W(o.protocol), W(o.alias), W(o.server), W(o.user), W(password), W(o.company), W(o.extra),
        W(version));
    FStarted = true;
    QWidget* window = handle ? WidgetOfHandle(handle) : nullptr;
    if (!window)
        return false;
    FModuleWindow = window;
    // One menu bar: the form's menus stand in the host's, before its own.
    if (auto* form = qobject_cast<TForm*>(TControl::FindControl(window)))
        form->MergeMenu(menuBar());
    window->setParent(FArea);
    window->move(0, 0);
    window->show();
    setWindowTitle(QStringLiteral("%1 - %2").arg(Application()->Title(), window->windowTitle()));
    ResizeModule();
    return true;
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    auto* form = FModuleWindow && FModule.IsOpen() ? qobject_cast<TForm*>(TControl::FindControl(FModuleWindow))
                                                   : nullptr;
    bool canClose = true;
    if (form && !Application()->Guard([&] { canClose = form->CloseQuery(); }))
        canClose = false;
    if (!canClose) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void HostWindow::StopModule()
{
    if (!FStarted || !FModule.IsOpen())
        return;
    FStarted = false;
    FModule.Functions().ZOpUnLoadDll();
    // What the module left queued (deferred deletes, posted calls) runs now,
    // while its code is still loaded.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void HostWindow::ResizeModule()
{
    if (!FModuleWindow || !FModule.IsOpen())
        return;
    const QString width = QString::number(FArea->width());
    const QString height = QString::number(FArea->height());
    FModule.Functions().CambiarTamanoW(W(width), W(height));
}

bool HostWindow::SaveScreenshot(const QString& path)
{
    // What the window system and the layouts still have queued (a size given
    // on the command line, scroll bars that follow it) settles first. The
    // start-up benchmark sets ZNM_SCREENSHOT_SETTLE_MS=0 to time the first paint.
    bool given = false;
    const int settle = qEnvironmentVariableIntValue("ZNM_SCREENSHOT_SETTLE_MS", &given);
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < (given ? settle : 300))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return grab().save(path, "PNG");
}
