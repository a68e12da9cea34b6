/*
 * Turns column names into the labels of the accounts form and words the message about values a
 * save left empty. MissingValuesText asks ColumnCaption for each name; that looks in a fixed map
 * for the table NM_VEMDO and gives back the column name for other tables.
 */
#include "Captions.h"

#include <QHash>

namespace zserver {

namespace {

using Captions = QHash<QString, QString>; // column -> caption

// The account records' columns, as the accounts form labels them.
const Captions& NmVemdo()
{
    // Built on the first call and kept. The keys must be in upper case, because the lookup
    // upper-cases the column name. CAS_CONT has no entry here, so it appears under its own name.
    static const Captions captions = {
        {QStringLiteral("ACT_USUA"), QStringLiteral("Usuario")},
        {QStringLiteral("ACT_HORA"), QStringLiteral("Fecha")},
        {QStringLiteral("ACT_ESTA"), QStringLiteral("Operación")},
        {QStringLiteral("COD_EMPR"), QStringLiteral("Código Empresa")},
        {QStringLiteral("COD_CONT"), QStringLiteral("Contabilización")},
        {QStringLiteral("COD_CUEN"), QStringLiteral("Código Cuenta")},
        {QStringLiteral("NOM_CUEN"), QStringLiteral("Nombre Cuenta")},
        {QStringLiteral("NAT_CUEN"), QStringLiteral("Naturaleza")},
        {QStringLiteral("MAN_CCOS"), QStringLiteral("Maneja Centro de Costo")},
        {QStringLiteral("MAN_TERC"), QStringLiteral("Maneja Terceros")},
        {QStringLiteral("TIP_TERC"), QStringLiteral("Tipo Tercero")},
        {QStringLiteral("NIT_TERC"), QStringLiteral("NIT Tercero")},
        {QStringLiteral("COD_CLAV"), QStringLiteral("Código Clave")},
        {QStringLiteral("SUB_CUE1"), QStringLiteral("Sub Cuenta 1")},
        {QStringLiteral("SUB_CUE2"), QStringLiteral("Sub Cuenta2")},
        {QStringLiteral("SUB_CUE3"), QStringLiteral("Sub Cuenta3")},
        {QStringLiteral("SUB_CUE4"), QStringLiteral("Sub Cuenta4")},
        {QStringLiteral("SUB_CUE5"), QStringLiteral("Sub Cuenta5")},
        {QStringLiteral("MAN_BASE"), QStringLiteral("Maneja Base Concepto Retención en la Fuente")},
        {QStringLiteral("TIP_EMBA"), QStringLiteral("Tipo de Embargo")},
        {QStringLiteral("OBS_ACUM"), QStringLiteral("Observaciones de Acumulados")},
        {QStringLiteral("COD_CCOS"), QStringLiteral("Centro Costo")},
        {QStringLiteral("TIP_NOMI"), QStringLiteral("Tipo Nómina")},
        {QStringLiteral("MAN_ARBO"), QStringLiteral("Maneja Árbol")},
        {QStringLiteral("TIP_CUEN"), QStringLiteral("Tipo de Cuenta")},
        {QStringLiteral("MAN_CEOP"), QStringLiteral("Maneja Centro Operativo")},
        {QStringLiteral("COD_CEOP"), QStringLiteral("Código Cent. Operativo")},
        {QStringLiteral("MAN_UNES"), QStringLiteral("Maneja Unidad de Negocio")},
        {QStringLiteral("COD_UNES"), QStringLiteral("Código Unid. Negocio")},
    };
    return captions;
}

} // namespace

QString ColumnCaption(const TableDef& table, const QString& column)
{
    // The second argument of value() is the answer for a column without an entry, in the spelling
    // the caller used.
    if (table.name.compare(QLatin1String("NM_VEMDO"), Qt::CaseInsensitive) == 0)
        return NmVemdo().value(column.toUpper(), column);
    return column;
}

QString MissingValuesText(const TableDef& table, const QStringList& columns)
{
    // The caller must pass at least one column, since takeLast below needs an element.
    QStringList names;
    for (const QString& column : columns)
        names << u'"' + ColumnCaption(table, column) + u'"';
    if (names.size() == 1)
        return QStringLiteral("Falta el valor de %1").arg(names.first());
    // The last name is taken off the list to stand after the "y". For A, B and C the list keeps A
    // and B, which gives "A", "B" y "C"; for two names the join has a single element and no comma.
    const QString last = names.takeLast();
    return QStringLiteral("Faltan los valores de %1 y %2").arg(names.join(QStringLiteral(", ")), last);
}

} // namespace zserver
