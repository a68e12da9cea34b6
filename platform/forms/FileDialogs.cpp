/*
 * Passes a file request to the installed responder, or runs a modal Qt dialog when there is none.
 */
#include "FileDialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace {
FileDialogResponder& Responder()
{
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static FileDialogResponder responder;
    return responder;
}

QString RunQtDialog(const FileDialogRequest& r)
{
    QFileDialog dialog(QApplication::activeWindow(), r.caption, r.fileName);
    dialog.setAcceptMode(r.kind == FileDialogRequest::kSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(r.kind == FileDialogRequest::kSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!r.filters.isEmpty())
        dialog.setNameFilters(r.filters);
    dialog.setDefaultSuffix(r.defaultSuffix);
    // Qt's option is the negative of the request's flag, hence the inversion.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
    // Cancelling and accepting without a selection both end as an empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}
} // namespace

FileDialogResponder SetFileDialogResponder(FileDialogResponder responder)
{
    FileDialogResponder previous = std::move(Responder());
    Responder() = std::move(responder);
    return previous;
}

QString PromptForFileName(const FileDialogRequest& request)
{
    return Responder() ? Responder()(request) : RunQtDialog(request);
}
