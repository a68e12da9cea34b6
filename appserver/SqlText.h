#pragma once
// Reading SQL text the way the database will: string literals, quoted names
// and comments are skipped, so that placeholders, statement separators and
// the leading keyword are found only where they really are.

#include <QString>
#include <QStringList>

namespace zserver {

struct ScannedSql {
    // The text with every named placeholder replaced by '?' and comments by
    // a blank, ready for positional binding on either driver.
    QString positional;
    // Placeholder names without the colon, in order of occurrence (a name
    // used twice appears twice).
    QStringList placeholders;
    // Statements holding anything but blanks and comments.
    int statements = 0;
    // First word of the first statement, upper-cased ("SELECT", "WITH", ...).
    QString firstWord;
    // Every word and quoted name outside literals and comments, without quotes.
    QStringList identifiers;
};

// Raises EDatabaseError for an unterminated literal or comment and for
// parameter markers other than ":name" ('?', '@name', '$1'), which the
// drivers would otherwise leave unbound, that is null.
ScannedSql ScanSql(const QString& sql);

} // namespace zserver
