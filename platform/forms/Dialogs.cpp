/*
 * Turns three styles of message call into one MessageRequest and routes it either to an installed
 * responder or to a modal QMessageBox. The public functions fill in just the request fields their
 * kind uses and pass it to Dispatch, which picks the route on every call. On the Qt route the
 * request kind decides the title, icon and buttons, and the clicked button is translated back into
 * the caller's own result values. The responder is shared by the whole process, and its int
 * reaches the MessageDlg or MessageBox caller unchanged.
 */
#include "Dialogs.h"

#include "Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Falls back to Qt's application name while the application object has no title.
QString ApplicationTitle()
{
    const QString title = Application()->Title();
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

// The program speaks Spanish, whatever translation Qt has loaded.
void SpanishButtons(QMessageBox& box)
{
    static const struct {
        QMessageBox::StandardButton button;
        const char16_t* text;
    } texts[] = {{QMessageBox::Ok, u"Aceptar"},       {QMessageBox::Cancel, u"Cancelar"},
                 {QMessageBox::Yes, u"Sí"},           {QMessageBox::No, u"No"},
                 {QMessageBox::Abort, u"Anular"},     {QMessageBox::Retry, u"Reintentar"},
                 {QMessageBox::Ignore, u"Omitir"},    {QMessageBox::YesToAll, u"Sí a todo"},
                 {QMessageBox::NoToAll, u"No a todo"}, {QMessageBox::Help, u"Ayuda"}};
    // box.button gives null for a standard button the box does not hold, so the whole table can be
    // tried on any box.
    for (const auto& t : texts)
        if (QAbstractButton* button = box.button(t.button))
            button->setText(QString::fromUtf16(t.text));
}

// Call this after setStandardButtons: the buttons must exist before they can be given their
// Spanish text.
int ExecBox(QMessageBox& box)
{
    SpanishButtons(box);
    return box.exec();
}

int ShowQtMessage(const MessageRequest& r)
{
    QMessageBox box;
    box.setText(r.text);
    switch (r.kind) {
    case MessageRequest::kShowMessage:
        box.setWindowTitle(ApplicationTitle());
        box.setStandardButtons(QMessageBox::Ok);
        ExecBox(box);
        return mrOk;
    case MessageRequest::kMessageDlg: {
        // Both arrays are indexed by TMsgDlgType, so their order must follow the enum from
        // mtWarning (0) to mtCustom (4).
        static const QString titles[] = {QStringLiteral("Advertencia"), QStringLiteral("Error"),
                                         QStringLiteral("Información"), QStringLiteral("Confirmación"),
                                         QString()};
        static const QMessageBox::Icon icons[] = {QMessageBox::Warning, QMessageBox::Critical,
                                                  QMessageBox::Information, QMessageBox::Question,
                                                  QMessageBox::NoIcon};
        box.setWindowTitle(r.type == mtCustom ? ApplicationTitle() : titles[r.type]);
        box.setIcon(icons[r.type]);
        struct Map { int button; QMessageBox::StandardButton qt; int result; };
        static const Map maps[] = {
            {mbYes, QMessageBox::Yes, mrYes}, {mbNo, QMessageBox::No, mrNo}, {mbOK, QMessageBox::Ok, mrOk},
            {mbCancel, QMessageBox::Cancel, mrCancel}, {mbAbort, QMessageBox::Abort, mrAbort},
            {mbRetry, QMessageBox::Retry, mrRetry}, {mbIgnore, QMessageBox::Ignore, mrIgnore},
            {mbAll, QMessageBox::YesToAll, mrAll}, {mbNoToAll, QMessageBox::NoToAll, mrNoToAll},
            {mbYesToAll, QMessageBox::YesToAll, mrYesToAll}, {mbHelp, QMessageBox::Help, mrNone}};
        QMessageBox::StandardButtons buttons;
        // Translates the mask bit by bit: mbYes | mbNo is 3, which gives a box with Yes and No,
        // and a click on No comes back as mrNo (7).
        for (const Map& m : maps)
            if (r.buttons & m.button)
                buttons |= m.qt;
        // A mask with no known bit would leave the box without a chosen button, so it gets Ok.
        box.setStandardButtons(buttons ? buttons : QMessageBox::StandardButtons(QMessageBox::Ok));
        const auto answer = QMessageBox::StandardButton(ExecBox(box));
        for (const Map& m : maps)
            if (m.qt == answer)
                return m.result;
        return mrCancel;
    }
    case MessageRequest::kMessageBox: {
        box.setWindowTitle(r.caption);
        // The icon sits in the high four bits and the button set in the low four: MB_YESNO |
        // MB_ICONQUESTION is 0x24, split into 0x20 and 0x4.
        switch (r.flags & 0xF0) {
        case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
        case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
        case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
        case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        switch (r.flags & 0x0F) {
        case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MB_ABORTRETRYIGNORE: box.setStandardButtons(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore); break;
        case MB_YESNOCANCEL: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
        case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MB_RETRYCANCEL: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
        // MB_OK is 0 and lands here, together with button values that have no case.
        default: box.setStandardButtons(QMessageBox::Ok); break;
        }
        // Qt's button values differ from the ID values callers compare with, hence the
        // translation.
        switch (ExecBox(box)) {
        case QMessageBox::Ok: return IDOK;
        case QMessageBox::Cancel: return IDCANCEL;
        case QMessageBox::Abort: return IDABORT;
        case QMessageBox::Retry: return IDRETRY;
        case QMessageBox::Ignore: return IDIGNORE;
        case QMessageBox::Yes: return IDYES;
        case QMessageBox::No: return IDNO;
        default: return IDCANCEL;
        }
    }
    }
    return mrCancel;
}

// The function-local static is built on first use, so it is ready even for a call made during
// static initialization.
MessageResponder& Responder()
{
    static MessageResponder responder;
    return responder;
}

int Dispatch(const MessageRequest& request)
{
    if (Responder())
        return Responder()(request);
    return ShowQtMessage(request);
}

// Errors that reach the application object are shown as error messages.
const bool gExceptionBoxInstalled = [] {
    // Going through MessageDlg lets an installed responder receive these errors too.
    Application()->ShowException = [](const QString& text) { MessageDlg(text, mtError, mbOK, 0); };
    return true;
}();

} // namespace

MessageResponder SetMessageResponder(MessageResponder responder)
{
    // The moved-from function is left in an unspecified state, so it must be assigned anew before
    // anything calls it.
    MessageResponder previous = std::move(Responder());
    Responder() = std::move(responder);
    return previous;
}

void ShowMessage(const QString& text)
{
    MessageRequest r;
    r.kind = MessageRequest::kShowMessage;
    r.text = text;
    Dispatch(r);
}

int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext)
{
    MessageRequest r;
    r.kind = MessageRequest::kMessageDlg;
    r.text = text;
    r.type = type;
    r.buttons = buttons;
    r.helpContext = helpContext;
    return Dispatch(r);
}

int MessageBox(const QString& text, const QString& caption, int flags)
{
    MessageRequest r;
    r.kind = MessageRequest::kMessageBox;
    r.text = text;
    r.caption = caption;
    r.flags = flags;
    return Dispatch(r);
}
