// fr3 files: a template as JSON text. Every published setting of every
// object is written by name; a file names only template classes, so opening
// one cannot create anything else.
#include "FrxClasses.h"

#include "ClassRegistry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSaveFile>
#include <QSet>

namespace {

constexpr int kVersion = 1;
const QLatin1String kFormat("fr3");

bool Skipped(const QMetaProperty& p)
{
    const QByteArray name = p.name();
    return name == "objectName" || name == "Name" || !p.isReadable();
}

bool IsSubObject(const QMetaProperty& p) { return p.metaType().flags() & QMetaType::PointerToQObject; }

QJsonObject WriteProperties(const QObject* object)
{
    QJsonObject out;
    const QMetaObject* mo = object->metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (Skipped(p))
            continue;
        const QVariant value = p.read(object);
        if (IsSubObject(p)) {
            QObject* sub = value.value<QObject*>();
            // Fonts and frames are the object's own; datasets are written by name.
            if (sub && sub->parent() == object)
                out.insert(QLatin1String(p.name()), WriteProperties(sub));
            continue;
        }
        if (p.isEnumType()) {
            out.insert(QLatin1String(p.name()), QLatin1String(p.enumerator().valueToKey(value.toInt())));
            continue;
        }
        const QJsonValue json = QJsonValue::fromVariant(value);
        if (!json.isNull() && !json.isUndefined())
            out.insert(QLatin1String(p.name()), json);
    }
    return out;
}

QJsonObject WriteObject(const TfrxComponent* object)
{
    QJsonObject out;
    out.insert(QLatin1String("Class"), QLatin1String(object->metaObject()->className()));
    out.insert(QLatin1String("Name"), object->Name());
    QJsonObject properties = WriteProperties(object);
    if (auto* master = qobject_cast<const TfrxMasterData*>(object); master && master->FDataSet && master->FDataSetName.isEmpty())
        properties.insert(QLatin1String("DataSetName"), master->FDataSet->FUserName);
    out.insert(QLatin1String("Properties"), properties);
    QJsonArray children;
    for (const TfrxComponent* child : object->Objects())
        children.append(WriteObject(child));
    out.insert(QLatin1String("Objects"), children);
    return out;
}

[[noreturn]] void Bad(const QString& fileName, const QString& why)
{
    throw Exception(QStringLiteral("El archivo %1 no es una plantilla de reporte válida: %2").arg(fileName, why));
}

QVariant ValueFor(const QMetaProperty& p, const QJsonValue& json, bool& ok)
{
    ok = true;
    if (p.isEnumType()) {
        const int value = p.enumerator().keyToValue(json.toString().toLatin1().constData(), &ok);
        return value;
    }
    QVariant value = json.toVariant();
    if (p.metaType().id() == QMetaType::QStringList) {
        ok = json.isArray();
        return value.toStringList();
    }
    ok = value.convert(p.metaType());
    return value;
}

// Checks (apply false) or sets (apply true) the settings of one object.
void ReadProperties(QObject* object, const QJsonObject& properties, bool apply, const QString& fileName)
{
    const QMetaObject* mo = object->metaObject();
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        const int index = mo->indexOfProperty(it.key().toLatin1().constData());
        if (index < 0)
            Bad(fileName, QStringLiteral("%1 no tiene la propiedad %2").arg(QLatin1String(mo->className()), it.key()));
        const QMetaProperty p = mo->property(index);
        if (Skipped(p))
            continue;
        if (IsSubObject(p)) {
            QObject* sub = p.read(object).value<QObject*>();
            if (!sub || sub->parent() != object || !it.value().isObject())
                Bad(fileName, QStringLiteral("la propiedad %1 no se puede leer").arg(it.key()));
            ReadProperties(sub, it.value().toObject(), apply, fileName);
            continue;
        }
        bool ok = false;
        const QVariant value = ValueFor(p, it.value(), ok);
        if (!ok || !p.isWritable())
            Bad(fileName, QStringLiteral("valor no válido para %1").arg(it.key()));
        if (apply)
            p.write(object, value);
    }
}

const QMetaObject* TemplateClass(const QJsonObject& node, const QString& fileName)
{
    const TComponentClass* type = FindClass(node.value(QLatin1String("Class")).toString());
    const QMetaObject* mo = type ? type->metaObject : nullptr;
    if (!mo || !mo->inherits(&TfrxComponent::staticMetaObject) || mo->inherits(&TfrxReport::staticMetaObject))
        Bad(fileName, QStringLiteral("la clase «%1» no es de una plantilla").arg(node.value(QLatin1String("Class")).toString()));
    return mo;
}

// A first pass over the file that creates nothing, so a bad file leaves the
// template as it was.
void Check(const QJsonObject& node, QSet<QString>& names, const QString& fileName)
{
    const QMetaObject* mo = TemplateClass(node, fileName);
    const QString name = node.value(QLatin1String("Name")).toString();
    if (!name.isEmpty() && names.contains(name.toUpper()))
        Bad(fileName, QStringLiteral("el nombre %1 está repetido").arg(name));
    names.insert(name.toUpper());
    // Settings are checked on a scratch object of the class.
    std::unique_ptr<TComponent> scratch(FindClass(QLatin1String(mo->className()))->create(nullptr));
    ReadProperties(scratch.get(), node.value(QLatin1String("Properties")).toObject(), false, fileName);
    for (const QJsonValue& child : node.value(QLatin1String("Objects")).toArray())
        Check(child.toObject(), names, fileName);
}

void Build(const QJsonObject& node, TfrxComponent* parent, TfrxReport* report, const QString& fileName)
{
    const QMetaObject* mo = TemplateClass(node, fileName);
    auto* object = static_cast<TfrxComponent*>(FindClass(QLatin1String(mo->className()))->create(report));
    object->SetName(node.value(QLatin1String("Name")).toString());
    ReadProperties(object, node.value(QLatin1String("Properties")).toObject(), true, fileName);
    object->SetParent(parent);
    for (const QJsonValue& child : node.value(QLatin1String("Objects")).toArray())
        Build(child.toObject(), object, report, fileName);
}

void FreeTree(TfrxComponent* object)
{
    for (TfrxComponent* child : object->Objects())
        FreeTree(child);
    object->Free();
}

} // namespace

void TfrxReport::SaveToFile(const QString& fileName) const
{
    QJsonObject root;
    root.insert(QLatin1String("Format"), kFormat);
    root.insert(QLatin1String("Version"), kVersion);
    root.insert(QLatin1String("Title"), FTitle);
    root.insert(QLatin1String("ScriptLanguage"), FScriptLanguage);
    root.insert(QLatin1String("ScriptText"), QJsonArray::fromStringList(FScriptText));
    QJsonArray variables;
    for (int i = 0; i < FVariables->Count(); ++i)
        variables.append(QJsonObject{{QLatin1String("Name"), FVariables->Item(i)->FName},
                                     {QLatin1String("Value"), FVariables->Item(i)->FValue}});
    root.insert(QLatin1String("Variables"), variables);
    QJsonArray dataSets;
    for (int i = 0; i < FDataSets->Count(); ++i)
        if (FDataSets->Item(i)->FDataSet)
            dataSets.append(FDataSets->Item(i)->FDataSet->FUserName);
    root.insert(QLatin1String("DataSets"), dataSets);
    QJsonArray pages;
    for (const TfrxReportPage* page : Pages())
        pages.append(WriteObject(page));
    root.insert(QLatin1String("Pages"), pages);

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) < 0 || !file.commit())
        throw EInOutError(QStringLiteral("No se pudo escribir la plantilla %1: %2").arg(fileName, file.errorString()));
}

void TfrxReport::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("No se pudo abrir la plantilla %1: %2").arg(fileName, file.errorString()));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (!doc.isObject())
        Bad(fileName, error.errorString());
    const QJsonObject root = doc.object();
    if (root.value(QLatin1String("Format")).toString() != kFormat)
        Bad(fileName, QStringLiteral("falta la marca del formato"));
    if (root.value(QLatin1String("Version")).toInt() < 1 || root.value(QLatin1String("Version")).toInt() > kVersion)
        Bad(fileName, QStringLiteral("versión %1 no conocida").arg(root.value(QLatin1String("Version")).toInt()));
    const QJsonArray pages = root.value(QLatin1String("Pages")).toArray();
    QSet<QString> names;
    for (const QJsonValue& page : pages) {
        if (page.toObject().value(QLatin1String("Class")).toString() != QLatin1String("TfrxReportPage"))
            Bad(fileName, QStringLiteral("una página no es TfrxReportPage"));
        Check(page.toObject(), names, fileName);
    }

    for (TfrxReportPage* page : Pages())
        FreeTree(page);
    FTitle = root.value(QLatin1String("Title")).toString();
    FScriptLanguage = root.value(QLatin1String("ScriptLanguage")).toString(QStringLiteral("JavaScript"));
    FScriptText = root.value(QLatin1String("ScriptText")).toVariant().toStringList();
    FVariables->Clear();
    for (const QJsonValue& v : root.value(QLatin1String("Variables")).toArray())
        FVariables->AddVariable(v.toObject().value(QLatin1String("Name")).toString(), v.toObject().value(QLatin1String("Value")).toString());
    for (const QJsonValue& page : pages)
        Build(page.toObject(), this, this, fileName);
}
