/*
 * Turns a description into live components through Qt's meta-object system. A Loader parses a
 * text, names the root, then walks the tree: it finds or creates each child, points the root's
 * field to it and writes its properties. References to components are collected during the walk
 * and resolved in Finish, since a target may come later in the text; those still unresolved go to
 * the list in Pending, which all roots share. Each later load that finishes retries that list, and
 * RemoveFixups drops a root's entries. InitInheritedComponent runs one Loader over the
 * descriptions of a class and its ancestors.
 */
#include "Descriptions.h"

#include "Application.h"
#include "ClassRegistry.h"
#include "Collections.h"
#include "DescriptionParser.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaProperty>

#include <climits>
#include <vector>

namespace {

using zdfm::Fail;

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The class name as descriptions write it, without a namespace.
QString ClassName(const QMetaObject* mo)
{
    const QString name = QString::fromLatin1(mo->className());
    // lastIndexOf gives -1 when there is no colon, and mid(0) then keeps the whole name;
    // app::TMain gives TMain.
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

QString ClassName(const QObject* object) { return ClassName(object->metaObject()); }

bool InheritsName(const QMetaObject* mo, const QString& className)
{
    // Ancestors count as well, so a description written for a base class fits a root of a derived
    // one.
    for (; mo; mo = mo->superClass())
        if (SameName(ClassName(mo), className))
            return true;
    return false;
}

using zdfm::Kind;
using zdfm::Node;
using zdfm::Property;
using zdfm::Value;

// ---- References to components -------------------------------------------------

// A component reference waiting until its target exists.
struct Reference {
    // Guarded pointers, because the instance or the root may be freed while the reference waits.
    QPointer<QObject> instance;
    int propertyIndex = -1;
    QString target;
    QPointer<TComponent> root; // the root whose description holds it
    QString file;
    int line = 0;
};

QList<Reference>& Pending()
{
    // Shared by all loads in the process; entries outlive the Loader that added them.
    static QList<Reference> pending;
    return pending;
}

QObject* FindReference(TComponent* root, const QString& name)
{
    // A plain name is sought among the root's components, then as the root itself, then among the
    // application's components. Main.Table1 is split at the first dot: Main is the root or a
    // component of the application, Table1 one of its components.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        if (TComponent* component = root->FindComponent(name))
            return component;
        if (!root->Name().isEmpty() && SameName(root->Name(), name))
            return root;
        return Application()->FindComponent(name);
    }
    const QString head = name.left(dot);
    TComponent* owner = SameName(root->Name(), head) ? root : Application()->FindComponent(head);
    return owner ? owner->FindComponent(name.mid(dot + 1)) : nullptr;
}

bool IsObjectType(QMetaType type) { return type.flags() & QMetaType::PointerToQObject; }

QObject* ReadObject(QObject* instance, const QMetaProperty& property)
{
    return property.read(instance).value<QObject*>();
}

// Writes an object into a pointer property when its class fits.
bool WriteObject(QObject* instance, const QMetaProperty& property, QObject* value)
{
    // Inheritance is checked here so that a wrong class gives false and the caller can word the
    // error. A null value skips the check.
    const QMetaObject* wanted = property.metaType().metaObject();
    if (value && wanted && !value->metaObject()->inherits(wanted))
        return false;
    return property.write(instance, QVariant::fromValue(value));
}

enum class FixupResult { Done, Waiting, Failed };

FixupResult Fixup(const Reference& reference, QString& error)
{
    if (!reference.instance || !reference.root)
        return FixupResult::Done; // nothing left to write into
    QObject* target = FindReference(reference.root, reference.target);
    // Not an error yet: the target may belong to a root that loads later.
    if (!target)
        return FixupResult::Waiting;
    const QMetaProperty property = reference.instance->metaObject()->property(reference.propertyIndex);
    try {
        // The property's setter can raise; the error becomes text like a misfit, so the caller
        // chooses between raising and logging.
        if (WriteObject(reference.instance, property, target))
            return FixupResult::Done;
        error = QStringLiteral("%1 is not a valid value for property %2 of %3")
                    .arg(reference.target, QLatin1String(property.name()), ClassName(reference.instance));
    } catch (const Exception& e) {
        error = e.Message();
    }
    // The position is kept in the reference because this may run long after the text was read.
    error = QStringLiteral("%1(%2): %3").arg(reference.file).arg(reference.line).arg(error);
    return FixupResult::Failed;
}

QMetaProperty FindProperty(const QObject* object, const QString& name)
{
    const QMetaObject* mo = object->metaObject();
    // From the last index down, so a property redeclared in a derived class is found before its
    // ancestor's.
    for (int i = mo->propertyCount() - 1; i >= 0; --i)
        if (SameName(QLatin1String(mo->property(i).name()), name))
            return mo->property(i);
    return {};
}

// ---- Values -----------------------------------------------------------------

// The value as it stands, for QVariant properties and lists.
QVariant Natural(const Value& value)
{
    switch (value.kind) {
    case Kind::Integer:
        // Small numbers become int and larger ones stay 64-bit: 5 gives an int, 5000000000 a
        // qint64.
        if (value.integer >= INT_MIN && value.integer <= INT_MAX)
            return int(value.integer);
        return value.integer;
    case Kind::Float: return value.real;
    case Kind::String: return value.text;
    case Kind::Ident:
        if (SameName(value.text, QLatin1String("True")) || SameName(value.text, QLatin1String("False")))
            return SameName(value.text, QLatin1String("True"));
        return value.text;
    case Kind::Set: return value.set;
    case Kind::Binary: return value.bytes;
    case Kind::List: {
        QVariantList list;
        for (const Value& element : value.list)
            list << Natural(element);
        return list;
    }
    default: return {};
    }
}

bool EnumKey(const QMetaEnum& meta, const QString& key, int& value)
{
    for (int i = 0; i < meta.keyCount(); ++i)
        if (SameName(QLatin1String(meta.key(i)), key)) {
            value = meta.value(i);
            return true;
        }
    return false;
}

// The value converted to the property's type; invalid when it does not fit.
QVariant Convert(const QMetaProperty& property, const Value& value)
{
    // isEnumType holds for flags as well. A flag property takes a set, whose bits are joined: keys
    // worth 1 and 4 give 5, and [] gives 0. A plain enum takes a single identifier. One unknown
    // key refuses the whole value.
    if (property.isEnumType()) {
        const QMetaEnum meta = property.enumerator();
        int bits = 0;
        if (property.isFlagType() && value.kind == Kind::Set) {
            for (const QString& key : value.set) {
                int bit = 0;
                if (!EnumKey(meta, key, bit))
                    return {};
                bits |= bit;
            }
        } else if (property.isFlagType() || value.kind != Kind::Ident || !EnumKey(meta, value.text, bits)) {
            return {};
        }
        QVariant result(bits);
        return result.convert(property.metaType()) ? result : QVariant();
    }
    switch (property.metaType().id()) {
    case QMetaType::Bool:
        if (value.kind == Kind::Ident && Natural(value).metaType().id() == QMetaType::Bool)
            return Natural(value);
        return {};
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong: {
        qint64 number = value.integer;
        int ident = 0;
        // An identifier counts when RegisterIntegerIdent has given it a number.
        if (value.kind == Kind::Ident && IdentToInt(value.text, ident))
            number = ident;
        else if (value.kind != Kind::Integer)
            return {};
        // The size decides, since long has 4 bytes on some platforms and 8 on others.
        if (property.metaType().sizeOf() == 4) {
            // Hex literals up to $FFFFFFFF stand for their 32 bits (colours).
            if (number < INT_MIN || number > qint64(UINT_MAX))
                return {};
            // $FFFFFFFF is 4294967295, keeps its 32 bits and becomes -1; a negative number comes
            // through unchanged.
            number = qint32(quint32(number));
        }
        QVariant result(number);
        return result.convert(property.metaType()) ? result : QVariant();
    }
    case QMetaType::Double:
    case QMetaType::Float:
        if (value.kind == Kind::Integer)
            return double(value.integer);
        if (value.kind == Kind::Float)
            return value.real;
        return {};
    case QMetaType::QString:
        return value.kind == Kind::String ? QVariant(value.text) : QVariant();
    case QMetaType::QChar:
        return value.kind == Kind::String && value.text.size() == 1 ? QVariant(value.text.at(0)) : QVariant();
    case QMetaType::QByteArray:
        return value.kind == Kind::Binary ? QVariant(value.bytes) : QVariant();
    case QMetaType::QStringList: {
        if (value.kind == Kind::Set)
            return value.set;
        if (value.kind != Kind::List)
            return {};
        QStringList list;
        for (const Value& element : value.list) {
            // The texts are taken as the parser left them, so $FF in a list arrives as 255.
            if (element.kind != Kind::String && element.kind != Kind::Integer && element.kind != Kind::Float
                && element.kind != Kind::Ident)
                return {};
            list << element.text;
        }
        return list;
    }
    case QMetaType::QVariantList:
        return value.kind == Kind::List ? Natural(value) : QVariant();
    case QMetaType::QVariant:
        return Natural(value);
    default: return {};
    }
}

QString TypeName(const QByteArray& name)
{
    // TObject is the platform's name for QObject.
    QByteArray type = QMetaObject::normalizedType(name.constData());
    // The length or the character after the name shows a whole type: QObject* becomes TObject*,
    // QObjectList stays.
    if (type.startsWith("QObject") && (type.size() == 7 || type.at(7) == '*' || type.at(7) == '&'))
        type = "TObject" + type.mid(7);
    return QString::fromLatin1(type);
}

bool Fits(const QMetaMethod& method, const EventTypeInfo& info)
{
    const QList<QByteArray> types = method.parameterTypes();
    if (types.size() != info.parameterTypes.size())
        return false;
    for (qsizetype i = 0; i < types.size(); ++i)
        if (TypeName(types.at(i)) != TypeName(info.parameterTypes.at(i)))
            return false;
    return true;
}

// ---- Applying a description to a root ----------------------------------------

class Loader {
public:
    // A Loader is used in order: construction marks the root as loading, Read runs once per
    // description from ancestor to descendant, and Finish resolves the references and clears the
    // mark.
    explicit Loader(TComponent* root) : FRoot(root) { root->BeginLoading(); }

    enum Start { AnyStart, ObjectStart, InheritedStart };

    void Read(const QString& text, const QString& file, Start start)
    {
        FFile = file;
        // The text is parsed whole before the root is touched, so a syntax error leaves nothing
        // half applied from it.
        const Node node = zdfm::Parse(text, file);
        const bool inherited = node.keyword == QLatin1String("inherited");
        if (start == ObjectStart && inherited)
            Fail(node.line, QStringLiteral("'object' expected but 'inherited' found"));
        if (start == InheritedStart && !inherited)
            Fail(node.line, QStringLiteral("'inherited' expected but '%1' found").arg(node.keyword));
        if (!InheritsName(FRoot->metaObject(), node.className))
            Fail(node.line, QStringLiteral("Class %1 does not match %2").arg(node.className, ClassName(FRoot)));
        if (!node.name.isEmpty())
            Guarded(node.line, [&] { FRoot->SetName(UniqueRootName(node.name)); });
        Apply(FRoot, node.properties);
        ReadChildren(node, FRoot);
    }

    // Resolves what the root's own references can find, ends loading of the
    // root and of what it created, then retries every pending reference.
    void Finish()
    {
        for (const Reference& reference : std::as_const(FReferences)) {
            QString error;
            switch (Fixup(reference, error)) {
            // The load is still under way, so a misfit can be raised to its caller;
            // GlobalFixupReferences can only log one.
            case FixupResult::Failed: throw EReadError(error);
            case FixupResult::Waiting: Pending().append(reference); break;
            case FixupResult::Done: break;
            }
        }
        FReferences.clear();
        FRoot->EndLoading();
        // One component's Loaded may free another, so the pointers are guarded and tested at each
        // turn.
        for (const QPointer<TComponent>& component : std::as_const(FCreated))
            if (component)
                component->EndLoading();
        // This root may be the target that references of other roots were waiting for.
        GlobalFixupReferences();
    }

private:
    [[noreturn]] void Fail(int line, const QString& message) const { zdfm::Fail(FFile, line, message); }

    // Runs f; a platform error it raises is reported at this line.
    template <class F>
    void Guarded(int line, F f)
    {
        try {
            f();
        } catch (const EReadError&) {
            // An error from Fail already carries its file and line; wrapped again by an outer
            // Guarded it would carry them twice.
            throw;
        } catch (const Exception& e) {
            Fail(line, e.Message());
        }
    }

    // The name a root takes: another root of its owner may hold it already.
    QString UniqueRootName(const QString& name) const
    {
        QString candidate = name;
        // If Main is taken, Main_1 is tried, then Main_2. The root's own current name counts as
        // free, so a second description may set it again. Without an owner the name is taken as
        // written.
        for (int i = 1; FRoot->Owner(); ++i) {
            TComponent* other = FRoot->Owner()->FindComponent(candidate);
            if (!other || other == FRoot)
                break;
            candidate = QStringLiteral("%1_%2").arg(name).arg(i);
        }
        return candidate;
    }

    void ReadChildren(const Node& node, TComponent* parent)
    {
        for (const Node& child : node.children) {
            TComponent* component = nullptr;
            if (child.keyword == QLatin1String("inherited")) {
                // Components are created with the root as owner however deep they nest, so one
                // search in the root finds an inherited one at any level.
                component = FRoot->FindComponent(child.name);
                if (!component)
                    Fail(child.line, QStringLiteral("Inherited component %1 not found").arg(child.name));
                if (!InheritsName(component->metaObject(), child.className))
                    Fail(child.line, QStringLiteral("Class %1 does not match %2").arg(child.className, ClassName(component)));
            } else {
                component = Create(child, parent);
            }
            // The field is set before the properties, and the properties before the children are
            // read. A property that names a child still works, as its reference waits for Finish.
            SetField(component, child.line);
            Apply(component, child.properties);
            ReadChildren(child, component);
        }
    }

    TComponent* Create(const Node& node, TComponent* parent)
    {
        const TComponentClass* type = FindClass(node.className);
        if (!type)
            Fail(node.line, QStringLiteral("Class %1 not found").arg(node.className));
        TComponent* component = nullptr;
        Guarded(node.line, [&] {
            component = type->create(FRoot);
            // Marked as loading first, so setters called from here on can tell that the
            // description is still being read.
            component->BeginLoading();
            FCreated.append(component);
            component->SetName(node.name);
            component->SetParentComponent(parent);
        });
        return component;
    }

    // The root's published field of the component's name points to it.
    void SetField(TComponent* component, int line)
    {
        if (component->Name().isEmpty())
            return;
        const QMetaProperty field = FindProperty(FRoot, component->Name());
        if (!field.isValid() || !field.isWritable() || !IsObjectType(field.metaType()))
            return;
        if (!WriteObject(FRoot, field, component))
            Fail(line, QStringLiteral("Field %1 of %2 does not fit class %3")
                           .arg(QLatin1String(field.name()), ClassName(FRoot), ClassName(component)));
    }

    void Apply(QObject* target, const std::vector<Property>& properties)
    {
        // Each property has its own guard, so an error names the line of that property and not of
        // its object.
        for (const Property& property : properties)
            Guarded(property.line, [&] { Apply(target, property); });
    }

    // Walks a dotted path through sub-objects and writes its last property.
    void Apply(QObject* target, const Property& property)
    {
        // Font.Color reads the object in Font at the first step and writes Color at the second. A
        // step before the last needs an object already there, since none is created here.
        const QStringList parts = property.path.split(QLatin1Char('.'));
        QObject* object = target;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QMetaProperty meta = FindProperty(object, parts.at(i));
            if (!meta.isValid() || parts.at(i).isEmpty())
                Fail(property.line, QStringLiteral("Property %1 does not exist in %2").arg(parts.at(i), ClassName(object)));
            const bool last = i == parts.size() - 1;
            // "Items.Strings = (...)" writes a string list property directly.
            const bool strings = i == parts.size() - 2 && SameName(parts.last(), QLatin1String("Strings"))
                                 && meta.metaType().id() == QMetaType::QStringList;
            if (last || strings) {
                Write(object, meta, property);
                return;
            }
            if (!IsObjectType(meta.metaType()))
                Fail(property.line, QStringLiteral("Property %1 of %2 has no properties").arg(parts.at(i), ClassName(object)));
            QObject* next = ReadObject(object, meta);
            if (!next)
                Fail(property.line, QStringLiteral("Property %1 of %2 is not assigned").arg(parts.at(i), ClassName(object)));
            object = next;
        }
    }

    void Write(QObject* object, const QMetaProperty& meta, const Property& property)
    {
        const Value& value = property.value;
        const QString name = QLatin1String(meta.name());
        // Tested first because a handler's name is an identifier like a reference's, but is looked
        // up among the root's methods and not among components.
        if (const EventTypeInfo* info = FindEventTypeInfo(meta.metaType().id())) {
            Bind(object, meta, *info, property);
            return;
        }
        if (value.kind == Kind::Collection) {
            // A collection is read and filled in place, not assigned, so this comes before the
            // test for a writable property.
            auto* collection = IsObjectType(meta.metaType()) ? qobject_cast<TCollection*>(ReadObject(object, meta)) : nullptr;
            if (!collection)
                Fail(property.line, QStringLiteral("Property %1 of %2 is not a collection").arg(name, ClassName(object)));
            // Items left from an ancestor's description go first, so the derived list replaces
            // them and is not added to them.
            collection->Clear();
            for (const std::vector<Property>& item : value.items)
                Apply(collection->Add(), item);
            return;
        }
        if (!meta.isWritable())
            Fail(property.line, QStringLiteral("Property %1 of %2 is read-only").arg(name, ClassName(object)));
        if (IsObjectType(meta.metaType()) && value.kind == Kind::Ident) {
            // Nothing is written yet; the property keeps its value until Finish, when the
            // components of every description read are there.
            FReferences.append({object, meta.propertyIndex(), value.text, FRoot, FFile, property.line});
            return;
        }
        const QVariant converted = IsObjectType(meta.metaType()) ? QVariant() : Convert(meta, value);
        if (!converted.isValid() || !meta.write(object, converted))
            Fail(property.line, QStringLiteral("Invalid value for property %1 of %2").arg(name, ClassName(object)));
    }

    // OnX = Handler: the root's method of that name; a class that declares
    // the name hides the methods of that name of its ancestors.
    void Bind(QObject* object, const QMetaProperty& meta, const EventTypeInfo& info, const Property& property)
    {
        const Value& value = property.value;
        if (value.kind != Kind::Ident)
            Fail(property.line, QStringLiteral("Invalid value for property %1 of %2").arg(QLatin1String(meta.name()), ClassName(object)));
        bool named = false;
        // Goes up from the root's class and stops after the first class that declares the name,
        // even when none of its overloads fits.
        for (const QMetaObject* mo = FRoot->metaObject(); mo && !named; mo = mo->superClass()) {
            // methodOffset leaves out inherited methods, which later turns of the outer loop
            // cover; i is still an index into the root's whole method table.
            for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
                const QMetaMethod method = mo->method(i);
                if ((method.methodType() != QMetaMethod::Method && method.methodType() != QMetaMethod::Slot)
                    || !SameName(QLatin1String(method.name()), value.text))
                    continue;
                named = true;
                if (!Fits(method, info))
                    continue;
                if (!meta.write(object, info.bind(FRoot, i, QString::fromLatin1(method.name()))))
                    Fail(property.line, QStringLiteral("Cannot bind %1 of %2").arg(QLatin1String(meta.name()), ClassName(object)));
                return;
            }
        }
        if (!named)
            Fail(property.line, QStringLiteral("Method %1 not found in %2").arg(value.text, ClassName(FRoot)));
        Fail(property.line, QStringLiteral("Method %1 of %2 does not take the parameters of %3")
                                .arg(value.text, ClassName(FRoot), QLatin1String(meta.name())));
    }

    TComponent* FRoot;
    QString FFile;
    QList<QPointer<TComponent>> FCreated;
    QList<Reference> FReferences;
};

QHash<QString, int>& Idents()
{
    static QHash<QString, int> idents;
    return idents;
}

} // namespace

void InitInheritedComponent(TComponent* root)
{
    // Walking up and prepending puts the most basic class first: for TChild derived from TBase the
    // list holds TBase's description, then TChild's. A class without one is passed over.
    QStringList paths;
    for (const QMetaObject* mo = root->metaObject(); mo; mo = mo->superClass()) {
        const QString path = FindDescription(ClassName(mo));
        if (!path.isEmpty())
            paths.prepend(path);
    }
    // Made even when no description was found, so the root still passes through EndLoading and
    // waiting references are retried.
    Loader loader(root);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QFile file(paths.at(i));
        const QString name = QFileInfo(paths.at(i)).fileName();
        if (!file.open(QIODevice::ReadOnly))
            throw EReadError(QStringLiteral("Cannot open the description %1").arg(paths.at(i)));
        QString text = QString::fromUtf8(file.readAll());
        if (text.startsWith(QChar(0xFEFF))) // a byte-order mark some editors write
            text.remove(0, 1);
        // The first text may not begin with inherited, as there is nothing to amend yet; each
        // later one must.
        loader.Read(text, name, i == 0 ? Loader::ObjectStart : Loader::InheritedStart);
    }
    loader.Finish();
}

void ReadDescription(TComponent* root, const QString& text, const QString& fileName)
{
    Loader loader(root);
    loader.Read(text, fileName, Loader::AnyStart);
    loader.Finish();
}

void GlobalFixupReferences()
{
    // Writing a reference may run code that loads another root; what that
    // adds to the list waits for the next round.
    QList<Reference> work;
    work.swap(Pending());
    QList<Reference> waiting;
    for (const Reference& reference : std::as_const(work)) {
        QString error;
        switch (Fixup(reference, error)) {
        case FixupResult::Waiting: waiting.append(reference); break;
        // The root that holds it has loaded long ago: no caller to raise to.
        case FixupResult::Failed: qWarning().noquote() << error; break;
        case FixupResult::Done: break;
        }
    }
    // Still unresolved entries keep their place ahead of those added during the loop.
    waiting.append(Pending());
    Pending().swap(waiting);
}

void RemoveFixups(TComponent* root)
{
    // Also sweeps out entries whose instance or root is gone. References held by other roots stay,
    // even when they name a component of this one.
    Pending().removeIf([root](const Reference& reference) {
        return !reference.instance || !reference.root || reference.root == root;
    });
}

// Keys are upper case on both sides, so the match ignores case; registering a name again replaces
// its number.
void RegisterIntegerIdent(const QString& ident, int value) { Idents().insert(ident.toUpper(), value); }

bool IdentToInt(const QString& ident, int& value)
{
    auto it = Idents().constFind(ident.toUpper());
    if (it == Idents().constEnd())
        return false;
    value = it.value();
    return true;
}
