/*
 * Keeps three process-wide tables: component classes and form descriptions by name, and event
 * types by meta-type id. Names are upper-cased on insert and on lookup, and a second insert under
 * the same key replaces the first.
 */
#include "ClassRegistry.h"

#include <QHash>

namespace {
// A static inside a function is built on first use, so the registration macros can call in from
// other files' static initialisers in whatever order those run.
QHash<QString, TComponentClass>& Classes()
{
    static QHash<QString, TComponentClass> classes;
    return classes;
}
QHash<QString, QString>& Descriptions()
{
    static QHash<QString, QString> descriptions;
    return descriptions;
}
QHash<int, EventTypeInfo>& EventTypes()
{
    static QHash<int, EventTypeInfo> types;
    return types;
}
} // namespace

void RegisterClass(const QMetaObject* metaObject, TComponentFactory factory)
{
    Classes().insert(QString::fromLatin1(metaObject->className()).toUpper(), {metaObject, factory});
}

// The result points into the table, so use it before a later registration can move the entries.
const TComponentClass* FindClass(const QString& className)
{
    auto it = Classes().constFind(className.toUpper());
    return it == Classes().constEnd() ? nullptr : &it.value();
}

void RegisterDescription(const QString& className, const QString& resourcePath)
{
    Descriptions().insert(className.toUpper(), resourcePath);
}

// An unregistered name gives an empty string.
QString FindDescription(const QString& className) { return Descriptions().value(className.toUpper()); }

void RegisterEventTypeInfo(int metaTypeId, EventTypeInfo info) { EventTypes().insert(metaTypeId, std::move(info)); }

const EventTypeInfo* FindEventTypeInfo(int metaTypeId)
{
    auto it = EventTypes().constFind(metaTypeId);
    return it == EventTypes().constEnd() ? nullptr : &it.value();
}

namespace {
// Initialising this constant runs the registrations during static start-up.
const bool gBaseEventsRegistered = [] {
    RegisterEventType<TObject*>({"TObject*"});
    RegisterEventType<TObject*, QChar&>({"TObject*", "QChar&"});
    RegisterEventType<TObject*, TCloseAction&>({"TObject*", "TCloseAction&"});
    RegisterEventType<TObject*, bool&>({"TObject*", "bool&"});
    return true;
}();
} // namespace
