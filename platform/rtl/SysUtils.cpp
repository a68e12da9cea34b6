#include "SysUtils.h"

#include <QLocale>
#include <limits>

namespace {
// Starts blank: Qt's locales give English month names (C) or two-digit
// years, never what the suite's users see. Readers take blank as dd/MM/yyyy
// and the first lookup makes that explicit for the whole process.
QString gShortDateFormat;

bool IsBlankOrControl(QChar c) { return c.unicode() <= u' '; }
} // namespace

Exception::Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}

void Exception::SetMessage(const QString& message)
{
    FMessage = message;
    FUtf8 = FMessage.toUtf8();
}

void Abort() { throw EAbort(QStringLiteral("Operation aborted")); }

QString TrimLeft(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && IsBlankOrControl(s[i]))
        ++i;
    return s.mid(i);
}

QString TrimRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && IsBlankOrControl(s[n - 1]))
        --n;
    return s.left(n);
}

QString Trim(const QString& s) { return TrimRight(TrimLeft(s)); }

bool TryStrToInt(const QString& s, int& value)
{
    // Leading blanks and a sign are accepted, as the platform's conversion did;
    // anything after the digits is not.
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    if (i >= s.size())
        return false;
    qint64 result = 0;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        result = result * 10 + (c - u'0');
        if (result > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        result = -result;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return false;
    value = int(result);
    return true;
}

int StrToInt(const QString& s)
{
    int value = 0;
    if (!TryStrToInt(s, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    return value;
}

int StrToIntDef(const QString& s, int def)
{
    int value = 0;
    return TryStrToInt(s, value) ? value : def;
}

QString IntToStr(qint64 value) { return QString::number(value); }

QString UpperCaseAscii(const QString& s)
{
    QString result = s;
    for (QChar& c : result) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return result;
}

QString CommaText(const QStringList& list)
{
    // An item is quoted when it is empty or holds a blank, a control
    // character, a comma or a double quote; inner quotes are doubled.
    if (list.size() == 1 && list.first().isEmpty())
        return QStringLiteral("\"\"");
    QStringList parts;
    parts.reserve(list.size());
    for (const QString& item : list) {
        bool quote = item.isEmpty();
        for (QChar c : item) {
            if (c.unicode() <= u' ' || c == u',' || c == u'"') {
                quote = true;
                break;
            }
        }
        if (quote) {
            QString q = item;
            q.replace(u'"', QStringLiteral("\"\""));
            parts << u'"' + q + u'"';
        } else {
            parts << item;
        }
    }
    return parts.join(u',');
}

QStringList FromCommaText(const QString& text)
{
    QStringList result;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && text[i].unicode() <= u' ')
            ++i;
    };
    skipBlanks();
    while (i < n) {
        QString item;
        if (text[i] == u'"') {
            ++i;
            while (i < n) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
            // Text glued to a closing quote belongs to the same item.
            while (i < n && text[i].unicode() > u' ' && text[i] != u',')
                item += text[i++];
        } else {
            while (i < n && text[i].unicode() > u' ' && text[i] != u',')
                item += text[i++];
        }
        result << item;
        skipBlanks();
        if (i < n && text[i] == u',') {
            ++i;
            skipBlanks();
            if (i >= n)
                result << QString();
        }
    }
    return result;
}

QString ShortDateFormat() { return gShortDateFormat; }

void SetShortDateFormat(const QString& format) { gShortDateFormat = format; }
