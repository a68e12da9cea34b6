#pragma once
// The platform's run-time basics: its exception family, the text rules that
// the suite relies on, and the process-wide short date format.

#include <QString>
#include <QStringList>
#include <exception>

// Base of every error the platform and the module raise: it carries the text
// that the user sees.
class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& Message() const noexcept { return FMessage; }
    void SetMessage(const QString& message);
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// The kinds the platform raises. Each stays catchable as Exception.
class EConvertError : public Exception { using Exception::Exception; };
class EDatabaseError : public Exception { using Exception::Exception; };
class EInOutError : public Exception { using Exception::Exception; };
class EVariantError : public Exception { using Exception::Exception; };
class EInvalidCast : public Exception { using Exception::Exception; };
class EComponentError : public Exception { using Exception::Exception; };
class EReadError : public Exception { using Exception::Exception; };

// The silent exception: aborts an operation without a message.
class EAbort : public Exception { using Exception::Exception; };
[[noreturn]] void Abort();

// Removes, at both ends, every character up to and including the space.
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);

// Decimal text to integer; raises EConvertError "'x' is not a valid integer value".
int StrToInt(const QString& s);
int StrToIntDef(const QString& s, int def);
bool TryStrToInt(const QString& s, int& value);
QString IntToStr(qint64 value);

// Upper-cases the letters a to z only; every other character stays.
QString UpperCaseAscii(const QString& s);

// The comma-text form of a string list (TStrings.CommaText).
QString CommaText(const QStringList& list);
QStringList FromCommaText(const QString& text);

// The process-wide short date format (Qt's letters), shared with the host;
// blank until someone sets it, and read as "dd/MM/yyyy" while blank.
QString ShortDateFormat();
void SetShortDateFormat(const QString& format);
