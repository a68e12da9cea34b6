#pragma once
// Every open and save dialog of the process goes through one function, as
// message boxes do, so that the program shows Qt's file dialog and tests
// answer it.

#include <QString>
#include <QStringList>
#include <functional>

struct FileDialogRequest {
    enum Kind { kOpen, kSave };
    Kind kind = kOpen;
    QString caption;
    QString fileName;        // proposed name or folder
    QStringList filters;     // "Archivo PDF (*.pdf)"
    QString defaultSuffix;   // added to a typed name without one
    bool confirmOverwrite = true;
};

// Answers a request with the chosen file, or an empty text when cancelled.
using FileDialogResponder = std::function<QString(const FileDialogRequest&)>;

// Installs a responder and returns the one it replaces; nullptr restores Qt's
// file dialog.
FileDialogResponder SetFileDialogResponder(FileDialogResponder responder);

// The chosen file, empty when the user cancelled.
QString PromptForFileName(const FileDialogRequest& request);
