/*
 * Keeps the lines in one list and reports each change through Changed, which either runs OnChange
 * at once or leaves a mark for EndUpdate. SetText splits its text and hands the result to
 * SetStrings, so it counts as a single change.
 */
#include "StringList.h"

TStringList::TStringList(QObject* parent) : QObject(parent) {}

// The index must name an existing line; the list does not grow here.
void TStringList::Put(int index, const QString& line)
{
    FLines[index] = line;
    Changed();
}

void TStringList::SetStrings(const QStringList& lines)
{
    FLines = lines;
    Changed();
}

QString TStringList::Text() const
{
    QString text;
    for (const QString& line : FLines) {
        text += line;
        text += u'\n';
    }
    return text;
}

void TStringList::SetText(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            lines << text.mid(start, i - start);
            // A "\r\n" pair is one break: "a\r\nb\n" gives "a" and "b", with no empty line between
            // or after them.
            if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines << text.mid(start);
    SetStrings(lines);
}

int TStringList::Add(const QString& line)
{
    FLines.append(line);
    Changed();
    return int(FLines.size()) - 1;
}

void TStringList::Insert(int index, const QString& line)
{
    FLines.insert(index, line);
    Changed();
}

void TStringList::Delete(int index)
{
    FLines.removeAt(index);
    Changed();
}

void TStringList::Clear()
{
    if (FLines.isEmpty())
        return;
    FLines.clear();
    Changed();
}

int TStringList::IndexOf(const QString& line) const
{
    for (int i = 0; i < FLines.size(); ++i)
        if (FLines[i].compare(line, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Nested blocks count down, and only the outermost one, when something changed inside it, runs
// OnChange.
void TStringList::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount == 0 && FPending) {
        FPending = false;
        OnChange(this);
    }
}

void TStringList::Changed()
{
    if (FUpdateCount > 0) {
        FPending = true;
        return;
    }
    OnChange(this);
}
