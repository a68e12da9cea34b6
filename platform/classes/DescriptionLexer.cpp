/*
 * Cuts a description's text into typed tokens. Next skips blanks, matches one pattern at the
 * current position, and hands strings, binaries and numbers to a helper that fills in the token's
 * value. FPos and FLine move forward together, so an error names the line reached. Text that
 * cannot be read ends in Fail, which throws, so no partial token is returned.
 */
#include "DescriptionLexer.h"

#include "SysUtils.h"

#include <QRegularExpression>

namespace zdfm {

void Fail(const QString& file, int line, const QString& message)
{
    throw EReadError(QStringLiteral("%1(%2): %3").arg(file).arg(line).arg(message));
}

Lexer::Lexer(const QString& text, const QString& file) : FText(text), FFile(file)
{
    // Checked here once, so matching need not check the text again per token.
    if (FText.isValidUtf16())
        return;
    int line = 1;
    for (qsizetype i = 0; i < FText.size(); ++i) {
        const QChar c = FText.at(i);
        // A high surrogate with its low one is a valid pair and both are passed over; either one
        // alone is refused.
        if (c.isHighSurrogate() && i + 1 < FText.size() && FText.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            Fail(FFile, line, QStringLiteral("Invalid character '%1'").arg(c));
        line += c == QLatin1Char('\n');
    }
}

Token Lexer::Next()
{
    // A string is its quoted parts and #nn codes written without a blank between them.
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<name>[^\W\d][\w.]*)|(?<number>-?(?:\$[0-9A-Fa-f]+|\d+(?<real>(?:\.\d+)?(?:[eE][+-]?\d+)?)))|)"
                       R"((?<string>(?:'(?:[^'\r\n]|'')*'|#(?:\$[0-9A-Fa-f]+|\d+))+)|(?<binary>\{[\s0-9A-Fa-f]*\})|)"
                       R"((?<symbol>[=:\[\](),<>+]))"),
        QRegularExpression::UseUnicodePropertiesOption);
    while (FPos < FText.size() && FText.at(FPos).isSpace())
        FLine += FText.at(FPos++) == QLatin1Char('\n');
    Token token;
    // Taken after the blanks, so it is the line on which the token starts.
    token.line = FLine;
    // FPos stays at the end, so a further call returns End again.
    if (FPos >= FText.size())
        return token;
    // The text was checked once, in the constructor; checking it again on
    // every token made reading quadratic in its size.
    const QRegularExpressionMatch match =
        pattern.match(FText, FPos, QRegularExpression::NormalMatch,
                      QRegularExpression::AnchorAtOffsetMatchOption | QRegularExpression::DontCheckSubjectStringMatchOption);
    const QChar first = FText.at(FPos);
    if (!match.hasMatch() && first == QLatin1Char('\''))
        Fail(FFile, FLine, QStringLiteral("Unterminated string"));
    if (!match.hasMatch() && first == QLatin1Char('{'))
        Fail(FFile, FLine, QStringLiteral("Invalid binary value"));
    if (!match.hasMatch())
        Fail(FFile, FLine, QStringLiteral("Invalid character '%1'").arg(first));
    FPos = match.capturedEnd();
    token.text = match.captured();
    // A binary value may run over several lines; token.line keeps its first, FLine moves to its
    // last.
    FLine += int(token.text.count(QLatin1Char('\n')));
    // The group that matched text decides the kind. The real group lies inside number: 12 leaves
    // it empty, while 1.5 and 1e3 fill it.
    if (match.capturedLength(u"name"))
        token.kind = Kind::Ident;
    else if (match.capturedLength(u"symbol"))
        token.kind = Kind::Symbol;
    else if (match.capturedLength(u"string"))
        Unquote(token);
    else if (match.capturedLength(u"binary"))
        Unhex(token);
    else
        Number(token, match.capturedLength(u"real") > 0);
    return token;
}

void Lexer::Number(Token& token, bool real)
{
    bool ok = false;
    if (real) {
        token.kind = Kind::Float;
        token.real = token.text.toDouble(&ok);
    } else {
        token.kind = Kind::Integer;
        const bool negative = token.text.startsWith(QLatin1Char('-'));
        const QString digits = token.text.mid(negative ? 1 : 0);
        // The sign is set aside first, so -$10 reads 10 in base 16 and becomes -16. Digits beyond
        // 64 bits clear ok.
        token.integer = digits.startsWith(QLatin1Char('$')) ? digits.mid(1).toLongLong(&ok, 16) : digits.toLongLong(&ok);
        token.integer = negative ? -token.integer : token.integer;
    }
    // The pattern stops at the first character that does not belong, so 12ab matches as 12; the
    // letter after it is what gets it refused.
    const QChar next = FPos < FText.size() ? FText.at(FPos) : QChar();
    if (!ok || next.isLetterOrNumber() || next == QLatin1Char('_'))
        Fail(FFile, FLine, QStringLiteral("Invalid number '%1'").arg(token.text + next));
}

void Lexer::Unquote(Token& token)
{
    static const QRegularExpression part(QStringLiteral(R"('((?:[^']|'')*)'|#(\$?)(\w+))"));
    QString text;
    for (auto parts = part.globalMatch(token.text, 0, QRegularExpression::NormalMatch,
                                                 QRegularExpression::DontCheckSubjectStringMatchOption); parts.hasNext();) {
        const QRegularExpressionMatch m = parts.next();
        if (m.captured().startsWith(QLatin1Char('\''))) {
            // Doubled quotes stand for one: 'it''s' gives it's.
            text += m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
            continue;
        }
        bool ok = false;
        // #65 and #$41 both give A. One code is one UTF-16 unit, hence the limit.
        const uint code = m.captured(3).toUInt(&ok, m.capturedLength(2) ? 16 : 10);
        if (!ok || code > 0xFFFF)
            Fail(FFile, FLine, QStringLiteral("Invalid character code"));
        text += QChar(char16_t(code));
    }
    token.kind = Kind::String;
    token.text = text;
}

void Lexer::Unhex(Token& token)
{
    QByteArray hex;
    for (QChar c : token.text)
        if (c != QLatin1Char('{') && c != QLatin1Char('}') && !c.isSpace())
            hex.append(char(c.unicode()));
    // Two digits make a byte, so {0A F} with its three digits is refused.
    if (hex.size() % 2 != 0)
        Fail(FFile, FLine, QStringLiteral("Invalid binary value"));
    token.kind = Kind::Binary;
    token.bytes = QByteArray::fromHex(hex);
}

} // namespace zdfm
