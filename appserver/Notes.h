#pragma once
// The notes of the notes button, kept in the server's own table SV_NOTAS:
// one text per form name and key value. Reached through IAppServer::Call
// ("LeerNota", "GuardarNota"), never through client SQL.

#include "Database.h"

#include <QVariant>

namespace zserver {

// "LeerNota"(form, key): the note's text, empty when there is none.
QString ReadNote(Database& db, const QVariantList& args);
// "GuardarNota"(form, key, text): stores the text stamped with the session's
// user code and the time; an empty text removes the note.
void WriteNote(Database& db, const QVariantList& args, const QString& userCode);

} // namespace zserver
