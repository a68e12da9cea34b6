#include "Descriptions.h"

#include "ClassRegistry.h"

#include <QHash>

// Placeholder until the reader lands: roots without a description load.
void InitInheritedComponent(TComponent* root)
{
    for (const QMetaObject* mo = root->metaObject(); mo; mo = mo->superClass())
        if (!FindDescription(QString::fromLatin1(mo->className())).isEmpty())
            throw EReadError(QStringLiteral("Description reader not available"));
    root->EndLoading();
}
void ReadDescription(TComponent*, const QString&, const QString&) { throw EReadError(QStringLiteral("Description reader not available")); }
void GlobalFixupReferences() {}
void RemoveFixups(TComponent*) {}
namespace {
QHash<QString, int>& Idents()
{
    static QHash<QString, int> idents;
    return idents;
}
} // namespace
void RegisterIntegerIdent(const QString& ident, int value) { Idents().insert(ident.toUpper(), value); }
bool IdentToInt(const QString& ident, int& value)
{
    auto it = Idents().constFind(ident.toUpper());
    if (it == Idents().constEnd())
        return false;
    value = it.value();
    return true;
}
