#pragma once
// Every message box of the process goes through one function, so that the
// program shows Qt dialogs and tests answer them.

#include <QString>
#include <functional>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : int {
    mbYes = 1 << 0, mbNo = 1 << 1, mbOK = 1 << 2, mbCancel = 1 << 3, mbAbort = 1 << 4,
    mbRetry = 1 << 5, mbIgnore = 1 << 6, mbAll = 1 << 7, mbNoToAll = 1 << 8, mbYesToAll = 1 << 9,
    mbHelp = 1 << 10
};
using TMsgDlgButtons = int;

// Modal results, shared by message boxes and forms.
enum TModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
    mrAll = 8, mrNoToAll = 9, mrYesToAll = 10
};

// Flags and answers of the system message box.
enum : int {
    MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5, MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

struct MessageRequest {
    enum Kind { kShowMessage, kMessageDlg, kMessageBox };
    Kind kind = kShowMessage;
    QString text;
    QString caption;
    TMsgDlgType type = mtInformation;   // MessageDlg
    TMsgDlgButtons buttons = mbOK;      // MessageDlg
    int flags = MB_OK;                  // MessageBox
    int helpContext = 0;
};

// Answers a request: a modal result for MessageDlg, an ID value for
// MessageBox, anything for ShowMessage.
using MessageResponder = std::function<int(const MessageRequest&)>;

// Installs a responder and returns the one it replaces; nullptr restores the
// Qt message boxes.
MessageResponder SetMessageResponder(MessageResponder responder);

void ShowMessage(const QString& text);
int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
int MessageBox(const QString& text, const QString& caption, int flags);
