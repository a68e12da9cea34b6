/*
 * Overloads for GoogleTest's printer; strings, alone or in a list, all go through the QStringView
 * one, which adds the quotes.
 */
#pragma once
// Readable Qt texts in GoogleTest's failure messages.

#include <QStringList>
#include <QStringView>

#include <ostream>

inline void PrintTo(QStringView s, std::ostream* os) { *os << '"' << s.toString().toStdString() << '"'; }
inline void PrintTo(const QString& s, std::ostream* os) { PrintTo(QStringView(s), os); }
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{';
    // An empty list prints as {}.
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i)
            *os << ", ";
        PrintTo(list[i], os);
    }
    *os << '}';
}
