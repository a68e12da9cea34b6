#pragma once
// Adds a condition to the WHERE clause of a SELECT text: joined with AND to
// a WHERE already there (which is kept whole in parentheses), or as a new
// WHERE before GROUP BY, HAVING, ORDER BY, UNION or LIMIT, else at the end.
// Only the top level of the text counts: words inside quotes, comments or
// parentheses are not keywords.

#include <QString>

QString AgregarCondicion(const QString& texto, const QString& condicion);
