#include "Deltas.h"

#include "Captions.h"

#include "Values.h"

namespace zserver {

namespace {

using Row = QList<QPair<const ColumnMeta*, QVariant>>; // catalog column, database value

Row CatalogRow(const TableDef& table, const QVariantMap& values)
{
    Row row;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const ColumnMeta* c = table.Column(it.key());
        if (!c)
            throw EDatabaseError(QStringLiteral("La columna %1 no pertenece a la tabla %2; el cambio no se guardó")
                                     .arg(it.key(), table.name));
        for (const auto& [seen, value] : row)
            if (seen == c)
                throw EDatabaseError(QStringLiteral("La columna %1 viene repetida en el cambio").arg(c->name));
        row.append({c, ToDbValue(*c, it.value())});
    }
    return row;
}

const QVariant* Find(const Row& row, const ColumnMeta& column)
{
    for (const auto& [c, value] : row)
        if (c->name == column.name)
            return &value;
    return nullptr;
}

bool IsNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

QString KeyText(const TableDef& table, const Row& row)
{
    QStringList parts;
    for (const ColumnMeta& k : table.KeyColumns()) {
        const QVariant* v = Find(row, k);
        parts << QStringLiteral("%1 = %2").arg(k.name, v && !IsNull(*v) ? v->toString() : QStringLiteral("nulo"));
    }
    return parts.join(QStringLiteral(", "));
}

// "A = :P0 AND B IS NULL ..." over the given columns, binding as it goes.
struct Condition {
    QString sql;
    QList<QPair<QString, QVariant>> binds;
};

Condition Match(const Row& row, const QString& prefix, Dialect dialect)
{
    Condition cond;
    QStringList parts;
    int n = 0;
    for (const auto& [c, value] : row) {
        if (IsNull(value)) {
            parts << QStringLiteral("%1 IS NULL").arg(c->name);
        } else {
            const QString p = QStringLiteral("%1%2").arg(prefix).arg(n++);
            // SQLite keeps a date as text: the same instant written by another
            // program ("2026-12-31 10:00:00", no milliseconds) is still the same.
            if (dialect == Dialect::SQLite && c->type == ColumnType::DateTime)
                parts << QStringLiteral("julianday(%1) = julianday(:%2)").arg(c->name, p);
            else
                parts << QStringLiteral("%1 = :%2").arg(c->name, p);
            cond.binds.append({p, value});
        }
    }
    cond.sql = parts.join(QStringLiteral(" AND "));
    return cond;
}

Row KeyOf(const TableDef& table, const Row& row)
{
    Row key;
    for (const ColumnMeta& k : table.KeyColumns())
        if (const QVariant* v = Find(row, k))
            key.append({table.Column(k.name), *v});
    return key;
}

int CountWhere(Database& db, const TableDef& table, const Condition& cond)
{
    BoundStatement st(db.Writer(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table.name, cond.sql));
    for (const auto& [name, value] : cond.binds)
        st.Bind(name, value);
    QSqlQuery& q = st.Exec();
    return q.next() ? q.value(0).toInt() : 0;
}

QStringList MissingKey(const TableDef& table, const Row& row)
{
    QStringList missing;
    for (const ColumnMeta& k : table.KeyColumns()) {
        const QVariant* v = Find(row, k);
        if (!v || IsNull(*v))
            missing << k.name;
    }
    return missing;
}

// A save that leaves fields empty: named as the user knows them.
[[noreturn]] void RefuseMissing(const TableDef& table, const QStringList& columns)
{
    throw EDatabaseError(QStringLiteral("%1. El registro no se guardó: escriba lo que falta y vuelva a grabar.")
                             .arg(MissingValuesText(table, columns)));
}

// The values the user saves.
void RequireKey(const TableDef& table, const Row& row)
{
    if (const QStringList missing = MissingKey(table, row); !missing.isEmpty())
        RefuseMissing(table, missing);
}

// The original values, which the client sends to find the row: a fault of
// the client, not of what the user typed.
void RequireOriginalKey(const TableDef& table, const Row& row)
{
    if (const QStringList missing = MissingKey(table, row); !missing.isEmpty())
        throw EDatabaseError(QStringLiteral("Faltan los valores originales de la llave de %1 (%2); el cambio no se guardó")
                                 .arg(table.name, missing.join(QStringLiteral(", "))));
}

void RefuseDuplicate(const TableDef& table, const Row& keyRow)
{
    throw EDatabaseError(QStringLiteral("Ya existe un registro de %1 con la misma llave (%2); el cambio no se guardó")
                             .arg(table.name, KeyText(table, keyRow)));
}

// The row to change is gone or differs: say which.
[[noreturn]] void RefuseConflict(Database& db, const TableDef& table, const Row& original)
{
    const Row key = KeyOf(table, original);
    if (CountWhere(db, table, Match(key, QStringLiteral("K"), db.GetDialect())) == 0)
        throw EDatabaseError(QStringLiteral("Otro usuario eliminó este registro de %1 (%2); el cambio no se guardó")
                                 .arg(table.name, KeyText(table, original)));
    throw EDatabaseError(QStringLiteral("Otro usuario modificó este registro de %1 (%2) después de que usted lo "
                                        "consultó; vuelva a consultar los datos. El cambio no se guardó")
                             .arg(table.name, KeyText(table, original)));
}

void DoInsert(Database& db, const TableDef& table, const Row& values)
{
    QStringList missing;
    for (const ColumnMeta& c : table.columns) {
        if (!c.required && !c.key)
            continue;
        const QVariant* v = Find(values, c);
        if (!v || IsNull(*v))
            missing << c.name;
    }
    if (!missing.isEmpty())
        RefuseMissing(table, missing);
    // The same columns give the same text, so the connection's prepared
    // statement of it is found again.
    QString sql = QStringLiteral("INSERT INTO ") + table.name + QStringLiteral(" (");
    QString marks;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0) {
            sql += QStringLiteral(", ");
            marks += QStringLiteral(", ");
        }
        sql += values[i].first->name;
        marks += QStringLiteral(":V") + QString::number(i);
    }
    sql += QStringLiteral(") VALUES (") + marks + u')';
    BoundStatement st(db.Writer(), sql);
    for (qsizetype i = 0; i < values.size(); ++i)
        st.Bind(QStringLiteral("V") + QString::number(i), values[i].second);
    st.Exec();
}

int DoUpdate(Database& db, const TableDef& table, const Row& values, const Row& original)
{
    QStringList sets;
    QList<QPair<QString, QVariant>> binds;
    int n = 0;
    for (const auto& [c, value] : values) {
        const QString p = QStringLiteral("V%1").arg(n++);
        sets << QStringLiteral("%1 = :%2").arg(c->name, p);
        binds.append({p, value});
    }
    const Condition where = Match(original, QStringLiteral("O"), db.GetDialect());
    BoundStatement st(db.Writer(), QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                       .arg(table.name, sets.join(QStringLiteral(", ")), where.sql));
    for (const auto& [name, value] : binds)
        st.Bind(name, value);
    for (const auto& [name, value] : where.binds)
        st.Bind(name, value);
    return st.Exec().numRowsAffected();
}

int DoDelete(Database& db, const TableDef& table, const Row& original)
{
    const Condition where = Match(original, QStringLiteral("O"), db.GetDialect());
    BoundStatement st(db.Writer(), QStringLiteral("DELETE FROM %1 WHERE %2").arg(table.name, where.sql));
    for (const auto& [name, value] : where.binds)
        st.Bind(name, value);
    return st.Exec().numRowsAffected();
}

void Apply(Database& db, const TableDef& table, const zclient::Delta& delta)
{
    const Row values = CatalogRow(table, delta.values);
    const Row original = CatalogRow(table, delta.original);
    switch (delta.kind) {
    case zclient::Delta::Insert:
        // A key that another row holds is refused by the database itself.
        RequireKey(table, values);
        DoInsert(db, table, values);
        break;
    case zclient::Delta::Modify: {
        RequireOriginalKey(table, original);
        if (values.isEmpty()) {
            if (CountWhere(db, table, Match(original, QStringLiteral("O"), db.GetDialect())) == 0)
                RefuseConflict(db, table, original);
            break;
        }
        // A change of the key keeps it whole; landing on another row's key is
        // refused by the database.
        Row newKey = KeyOf(table, original);
        bool keyChanged = false;
        for (auto& [c, value] : newKey)
            if (const QVariant* v = Find(values, *c); v && *v != value) {
                value = *v;
                keyChanged = true;
            }
        if (keyChanged)
            RequireKey(table, newKey);
        QStringList emptied;
        for (const auto& [c, value] : values)
            if (c->required && IsNull(value))
                emptied << c->name;
        if (!emptied.isEmpty())
            RefuseMissing(table, emptied);
        if (DoUpdate(db, table, values, original) != 1)
            RefuseConflict(db, table, original);
        break;
    }
    case zclient::Delta::Delete:
        RequireOriginalKey(table, original);
        if (DoDelete(db, table, original) != 1)
            RefuseConflict(db, table, original);
        break;
    }
}

} // namespace

void ApplyRowChange(Database& db, const TableDef& table, const zclient::Delta& delta)
{
    try {
        // SQLite: the key finds at most one row, so the change is one
        // statement that the database applies whole or not at all. Without
        // a key one statement may reach several rows. On PostgreSQL a
        // connection cut during a lone statement could not be told from one
        // cut before it, so the change could not be repeated safely after a
        // reconnection: there the transaction says what was committed.
        if (db.GetDialect() == Dialect::SQLite && !table.KeyColumns().isEmpty()) {
            Apply(db, table, delta);
        } else {
            // Rolled back, when anything fails, before the refusal is worded.
            Transaction tx(db);
            Apply(db, table, delta);
            tx.Commit();
        }
    } catch (const ESqlError& e) {
        // Another user's insert can still win the race past the check above.
        if (e.IsUniqueViolation()) {
            QVariantMap row;
            for (auto it = delta.original.constBegin(); it != delta.original.constEnd(); ++it)
                row.insert(it.key().toUpper(), it.value());
            for (auto it = delta.values.constBegin(); it != delta.values.constEnd(); ++it)
                row.insert(it.key().toUpper(), it.value());
            RefuseDuplicate(table, KeyOf(table, CatalogRow(table, row)));
        }
        if (e.IsConstraintViolation())
            throw EDatabaseError(QStringLiteral("La base de datos rechazó el cambio en %1: %2. El cambio no se guardó")
                                     .arg(table.name, e.Message()));
        throw EDatabaseError(QStringLiteral("No se pudo guardar el cambio en %1: %2").arg(table.name, e.Message()));
    }
}

void InsertRow(Database& db, const TableDef& table, const QVariantMap& values)
{
    DoInsert(db, table, CatalogRow(table, values));
}

} // namespace zserver
