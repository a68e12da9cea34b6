/*
 * Splits SQL text in one pass from left to right, choosing a branch by the current character and
 * at times the next. Each branch moves the index past what it consumed and appends its share to
 * the positional text, while two flags track whether the current statement has content and whether
 * the first word is settled. Nothing is checked against the SQL grammar.
 */
#include "SqlText.h"

#include "SysUtils.h"

namespace zserver {

namespace {
bool IsIdentStart(QChar c) { return c.isLetter() || c == u'_'; }
bool IsIdentChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

[[noreturn]] void Refuse(const QString& why)
{
    throw EDatabaseError(QStringLiteral("La sentencia SQL no es válida: %1").arg(why));
}
} // namespace

ScannedSql ScanSql(const QString& sql)
{
    ScannedSql out;
    bool statementHasContent = false;
    bool wordDone = false;
    const qsizetype n = sql.size();
    qsizetype i = 0;

    auto content = [&]() {
        if (!statementHasContent) {
            statementHasContent = true;
            ++out.statements;
        }
    };
    // Copies a quoted section through its closing quote; a doubled closing
    // quote stands for itself.
    auto quoted = [&](QChar close, const QString& what) {
        const qsizetype start = i;
        ++i;
        while (true) {
            if (i >= n)
                Refuse(QStringLiteral("%1 sin cerrar").arg(what));
            if (sql[i] == close) {
                // Skipping both quotes keeps 'it''s' one literal. Square brackets have no such
                // escape, so the first closing one ends the name.
                if (i + 1 < n && sql[i + 1] == close && close != u']') {
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            ++i;
        }
        out.positional += sql.mid(start, i - start);
    };

    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'') {
            content();
            wordDone = true;
            quoted(u'\'', QStringLiteral("texto entre comillas"));
        } else if (c == u'"' || c == u'`' || c == u'[') {
            content();
            wordDone = true;
            const qsizetype start = i;
            quoted(c == u'[' ? QChar(u']') : c, QStringLiteral("nombre entre comillas"));
            // The quoted section is already in the positional text; this takes only the inside.
            // For "AB" at 0 the index is now 4, so 2 characters from 1 are kept. A doubled quote
            // inside stays doubled.
            out.identifiers << sql.mid(start + 1, i - start - 2);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            // Stops at the line break, which the main loop then copies as a blank.
            while (i < n && sql[i] != u'\n')
                ++i;
            out.positional += u' ';
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            // The search starts after the opening pair, so its asterisk cannot also serve to close
            // the comment.
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0)
                Refuse(QStringLiteral("comentario sin cerrar"));
            i = end + 2;
            out.positional += u' ';
        } else if (c == u';') {
            // Counting waits for the next content, so SELECT 1;; with a trailing comment is still
            // one statement.
            statementHasContent = false;
            out.positional += c;
            ++i;
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            // A PostgreSQL cast, not a placeholder.
            content();
            out.positional += QStringLiteral("::");
            i += 2;
        } else if (c == u':' && i + 1 < n && IsIdentStart(sql[i + 1])) {
            content();
            wordDone = true;
            qsizetype j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_'))
                ++j;
            // One name is added per question mark, repeats included: A = :X OR B = :X becomes A =
            // ? OR B = ? with X, X. Binding by position relies on this match.
            out.placeholders << sql.mid(i + 1, j - i - 1);
            out.positional += u'?';
            i = j;
        } else if (c == u'?' || (c == u'@' && i + 1 < n && IsIdentStart(sql[i + 1]))
                   || (c == u'$' && i + 1 < n && sql[i + 1].isDigit()
                       && (i == 0 || !IsIdentChar(sql[i - 1])))) {
            Refuse(QStringLiteral("use parámetros con nombre (:NOMBRE) en lugar de '%1'").arg(c));
        } else if (IsIdentStart(c)) {
            content();
            qsizetype j = i;
            while (j < n && IsIdentChar(sql[j]))
                ++j;
            if (!wordDone && out.statements == 1) {
                out.firstWord = sql.mid(i, j - i).toUpper();
                wordDone = true;
            }
            out.identifiers << sql.mid(i, j - i);
            out.positional += sql.mid(i, j - i);
            i = j;
        } else {
            if (!c.isSpace()) {
                content();
                // An opening parenthesis leaves the first word open, so (SELECT 1) still yields
                // SELECT. Any other symbol or digit settles it as empty.
                if (c != u'(')
                    wordDone = true;
            }
            out.positional += c;
            ++i;
        }
    }
    return out;
}

} // namespace zserver
