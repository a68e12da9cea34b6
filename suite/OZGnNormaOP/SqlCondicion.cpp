/*
 * Inserts a condition into a SELECT by position rather than by parsing it. A small scanner lists
 * the top-level words with their offsets, and AgregarCondicion looks among them for the WHERE and
 * for the word that ends the conditions, then cuts the text there. Only the copies in the list are
 * upper-cased, so the statement keeps its own case.
 */
#include "SqlCondicion.h"

#include <QList>

namespace {

struct Palabra {
    qsizetype inicio;
    // One past the last character, so fin - inicio is the length.
    qsizetype fin;
    QString texto; // upper case
};

// The top-level words of the text, with their positions.
QList<Palabra> PalabrasDeNivelCero(const QString& s)
{
    QList<Palabra> palabras;
    int nivel = 0;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const QChar c = s[i];
        if (c == u'\'' || c == u'"') {
            const QChar cierre = c;
            ++i;
            while (i < n) {
                // A doubled quote is part of the literal: 'a''b' is skipped as one. An unclosed
                // quote hides everything up to the end of the text.
                if (s[i] == cierre) {
                    if (i + 1 < n && s[i + 1] == cierre) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
        } else if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            while (i < n && s[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            const qsizetype fin = s.indexOf(QStringLiteral("*/"), i + 2);
            i = fin < 0 ? n : fin + 2;
        } else if (c == u'(') {
            ++nivel;
            ++i;
        } else if (c == u')') {
            // Words are listed only at level 0, so a stray closing parenthesis must not take the
            // level below it and hide the words that follow.
            nivel = qMax(0, nivel - 1);
            ++i;
        } else if (c.isLetterOrNumber() || c == u'_') {
            const qsizetype inicio = i;
            while (i < n && (s[i].isLetterOrNumber() || s[i] == u'_'))
                ++i;
            if (nivel == 0)
                palabras.append({inicio, i, s.mid(inicio, i - inicio).toUpper()});
        } else {
            ++i;
        }
    }
    return palabras;
}

bool EsFinDeCondiciones(const QList<Palabra>& palabras, qsizetype k)
{
    const QString& p = palabras[k].texto;
    // GROUP and ORDER count only before BY, so a column with such a name does not end the
    // conditions.
    const bool seguidaDeBy = k + 1 < palabras.size() && palabras[k + 1].texto == QStringLiteral("BY");
    return ((p == QStringLiteral("GROUP") || p == QStringLiteral("ORDER")) && seguidaDeBy)
        || p == QStringLiteral("HAVING") || p == QStringLiteral("UNION") || p == QStringLiteral("LIMIT");
}

QString SinFinal(QString s)
{
    while (!s.isEmpty() && (s.back().isSpace() || s.back() == u';'))
        s.chop(1);
    return s;
}

} // namespace

QString AgregarCondicion(const QString& texto, const QString& condicion)
{
    const QList<Palabra> palabras = PalabrasDeNivelCero(texto);
    qsizetype donde = -1; // index of WHERE
    qsizetype cola = -1;  // index of the first word after the conditions
    for (qsizetype k = 0; k < palabras.size(); ++k) {
        // A WHERE after an end word is ignored: past a UNION it belongs to the next SELECT.
        if (donde < 0 && cola < 0 && palabras[k].texto == QStringLiteral("WHERE"))
            donde = k;
        else if (cola < 0 && EsFinDeCondiciones(palabras, k))
            cola = k;
    }
    // Only characters at the end are removed, so the offsets found in texto hold in limpio too.
    const QString limpio = SinFinal(texto);
    const qsizetype corte = cola >= 0 ? palabras[cola].inicio : limpio.size();
    const QString resto = cola >= 0 ? QStringLiteral("\n") + SinFinal(limpio.mid(corte)) : QString();
    if (donde < 0)
        return SinFinal(limpio.left(corte)) + QStringLiteral("\nWHERE ") + condicion + resto + u'\n';
    const QString antes = limpio.left(palabras[donde].fin);
    const QString existentes = SinFinal(limpio.mid(palabras[donde].fin, corte - palabras[donde].fin)).trimmed();
    // With condition "C = :P", "SELECT A FROM T WHERE X = 1 OR Y = 2 ORDER BY A;" becomes "SELECT
    // A FROM T WHERE C = :P AND (X = 1 OR Y = 2)" with "ORDER BY A" on the next line. Without the
    // parentheses the OR would let rows past the condition.
    return antes + u' ' + condicion + QStringLiteral(" AND (") + existentes + u')' + resto + u'\n';
}
