#pragma once
// The notes of the notes button, kept in the server's own table SV_NOTAS:
// one text per company, form name and key value (two companies' accounts
// with the same code have notes of their own). Reached through
// IAppServer::Call ("LeerNota", "GuardarNota"), never through client SQL.

#include "Database.h"

#include <QVariant>

namespace zserver {

// "LeerNota"(company, form, key): the note's text, empty when there is none.
QString ReadNote(Database& db, const QVariantList& args);
// "GuardarNota"(company, form, key, text): stores the text stamped with the
// session's user code and the time; an empty text removes the note.
void WriteNote(Database& db, const QVariantList& args, const QString& userCode);
// Creates SV_NOTAS when missing; a table of the earlier layout, whose notes
// had no company, becomes the new one with each note copied to every company
// of GN_EMPRE (each company saw it before), in one transaction.
void EnsureNotesTable(Database& db);

} // namespace zserver
