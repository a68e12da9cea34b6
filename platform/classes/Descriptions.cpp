#include "Descriptions.h"

#include "Application.h"
#include "ClassRegistry.h"
#include "Collections.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaProperty>
#include <QRegularExpression>

#include <climits>
#include <vector>

namespace {

[[noreturn]] void Fail(const QString& file, int line, const QString& message)
{
    throw EReadError(QStringLiteral("%1(%2): %3").arg(file).arg(line).arg(message));
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The class name as descriptions write it, without a namespace.
QString ClassName(const QMetaObject* mo)
{
    const QString name = QString::fromLatin1(mo->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

QString ClassName(const QObject* object) { return ClassName(object->metaObject()); }

bool InheritsName(const QMetaObject* mo, const QString& className)
{
    for (; mo; mo = mo->superClass())
        if (SameName(ClassName(mo), className))
            return true;
    return false;
}

// ---- Syntax tree ------------------------------------------------------------

enum class Kind { End, Ident, Integer, Float, String, Binary, Symbol, Set, List, Collection };

struct Token {
    Kind kind = Kind::End;
    QString text; // as written; for a string its value
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes;
    int line = 0;
};

struct Property;

// A token, or a set, list or collection.
struct Value : Token {
    QStringList set;
    std::vector<Value> list;
    std::vector<std::vector<Property>> items;
};

struct Property {
    QString path;
    Value value;
    int line = 0;
};

struct Node {
    QString keyword; // "object", "inherited" or "inline", lower case
    QString name;
    QString className;
    int line = 0;
    std::vector<Property> properties;
    std::vector<Node> children;
};

// ---- Tokenizer --------------------------------------------------------------

class Lexer {
public:
    Lexer(const QString& text, const QString& file) : FText(text), FFile(file) {}

    Token Next()
    {
        // A string is its quoted parts and #nn codes written without a blank between them.
        static const QRegularExpression pattern(
            QStringLiteral(R"((?<name>[^\W\d][\w.]*)|(?<number>-?(?:\$[0-9A-Fa-f]+|\d+(?<real>(?:\.\d+)?(?:[eE][+-]?\d+)?)))|)"
                           R"((?<string>(?:'(?:[^'\r\n]|'')*'|#(?:\$[0-9A-Fa-f]+|\d+))+)|(?<binary>\{[\s0-9A-Fa-f]*\})|)"
                           R"((?<symbol>[=:\[\](),<>+]))"),
            QRegularExpression::UseUnicodePropertiesOption);
        while (FPos < FText.size() && FText.at(FPos).isSpace())
            FLine += FText.at(FPos++) == QLatin1Char('\n');
        Token token;
        token.line = FLine;
        if (FPos >= FText.size())
            return token;
        const QRegularExpressionMatch match =
            pattern.match(FText, FPos, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        const QChar first = FText.at(FPos);
        if (!match.hasMatch() && first == QLatin1Char('\''))
            Fail(FFile, FLine, QStringLiteral("Unterminated string"));
        if (!match.hasMatch() && first == QLatin1Char('{'))
            Fail(FFile, FLine, QStringLiteral("Invalid binary value"));
        if (!match.hasMatch())
            Fail(FFile, FLine, QStringLiteral("Invalid character '%1'").arg(first));
        FPos = match.capturedEnd();
        token.text = match.captured();
        FLine += int(token.text.count(QLatin1Char('\n')));
        if (match.capturedLength(u"name"))
            token.kind = Kind::Ident;
        else if (match.capturedLength(u"symbol"))
            token.kind = Kind::Symbol;
        else if (match.capturedLength(u"string"))
            Unquote(token);
        else if (match.capturedLength(u"binary"))
            Unhex(token);
        else
            Number(token, match.capturedLength(u"real") > 0);
        return token;
    }

private:
    void Number(Token& token, bool real)
    {
        bool ok = false;
        if (real) {
            token.kind = Kind::Float;
            token.real = token.text.toDouble(&ok);
        } else {
            token.kind = Kind::Integer;
            const bool negative = token.text.startsWith(QLatin1Char('-'));
            const QString digits = token.text.mid(negative ? 1 : 0);
            token.integer = digits.startsWith(QLatin1Char('$')) ? digits.mid(1).toLongLong(&ok, 16) : digits.toLongLong(&ok);
            token.integer = negative ? -token.integer : token.integer;
        }
        const QChar next = FPos < FText.size() ? FText.at(FPos) : QChar();
        if (!ok || next.isLetterOrNumber() || next == QLatin1Char('_'))
            Fail(FFile, FLine, QStringLiteral("Invalid number '%1'").arg(token.text + next));
    }

    void Unquote(Token& token)
    {
        static const QRegularExpression part(QStringLiteral(R"('((?:[^']|'')*)'|#(\$?)(\w+))"));
        QString text;
        for (auto parts = part.globalMatch(token.text); parts.hasNext();) {
            const QRegularExpressionMatch m = parts.next();
            if (m.captured().startsWith(QLatin1Char('\''))) {
                text += m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
                continue;
            }
            bool ok = false;
            const uint code = m.captured(3).toUInt(&ok, m.capturedLength(2) ? 16 : 10);
            if (!ok || code > 0xFFFF)
                Fail(FFile, FLine, QStringLiteral("Invalid character code"));
            text += QChar(char16_t(code));
        }
        token.kind = Kind::String;
        token.text = text;
    }

    void Unhex(Token& token)
    {
        QByteArray hex;
        for (QChar c : token.text)
            if (c != QLatin1Char('{') && c != QLatin1Char('}') && !c.isSpace())
                hex.append(char(c.unicode()));
        if (hex.size() % 2 != 0)
            Fail(FFile, FLine, QStringLiteral("Invalid binary value"));
        token.kind = Kind::Binary;
        token.bytes = QByteArray::fromHex(hex);
    }

    QString FText;
    QString FFile;
    qsizetype FPos = 0;
    int FLine = 1;
};

// ---- Parser -----------------------------------------------------------------

class Parser {
public:
    Parser(const QString& text, const QString& file) : FLexer(text, file), FFile(file) { Advance(); }

    Node Root()
    {
        Node node = Object();
        if (FToken.kind != Kind::End)
            Error(QStringLiteral("end of file"));
        return node;
    }

private:
    void Advance() { FToken = FLexer.Next(); }
    bool IsSymbol(char c) const { return FToken.kind == Kind::Symbol && FToken.text == QLatin1Char(c); }
    bool IsWord(const char* word) const
    {
        return FToken.kind == Kind::Ident && SameName(FToken.text, QLatin1String(word));
    }
    bool IsObjectStart() const { return IsWord("object") || IsWord("inherited") || IsWord("inline"); }

    [[noreturn]] void Error(const QString& expected) const
    {
        const QString found = FToken.kind == Kind::End      ? QStringLiteral("end of file")
                              : FToken.kind == Kind::String ? QStringLiteral("string")
                                                            : QStringLiteral("'%1'").arg(FToken.text);
        Fail(FFile, FToken.line, QStringLiteral("%1 expected but %2 found").arg(expected, found));
    }

    void Expect(char c)
    {
        if (!IsSymbol(c))
            Error(QStringLiteral("'%1'").arg(QLatin1Char(c)));
        Advance();
    }

    QString Name()
    {
        if (FToken.kind != Kind::Ident || FToken.text.contains(QLatin1Char('.')))
            Error(QStringLiteral("Identifier"));
        QString name = FToken.text;
        Advance();
        return name;
    }

    Node Object()
    {
        Node node;
        node.line = FToken.line;
        if (!IsObjectStart())
            Error(QStringLiteral("'object'"));
        node.keyword = FToken.text.toLower();
        Advance();
        node.className = Name();
        if (IsSymbol(':')) {
            Advance();
            node.name = node.className;
            node.className = Name();
        }
        for (;;) {
            if (IsWord("end")) {
                Advance();
                return node;
            }
            if (IsObjectStart())
                node.children.push_back(Object());
            else if (FToken.kind == Kind::Ident)
                node.properties.push_back(PropertyLine());
            else
                Error(QStringLiteral("'end'"));
        }
    }

    Property PropertyLine()
    {
        Property property;
        property.line = FToken.line;
        property.path = FToken.text;
        Advance();
        Expect('=');
        property.value = ParseValue();
        return property;
    }

    Value ParseValue()
    {
        Value value;
        static_cast<Token&>(value) = FToken;
        switch (FToken.kind) {
        case Kind::Integer:
            value.text = QString::number(FToken.integer); // lists keep "$FF" as "255"
            [[fallthrough]];
        case Kind::Float:
        case Kind::Ident:
        case Kind::Binary:
            Advance();
            return value;
        case Kind::String:
            Advance();
            while (IsSymbol('+')) {
                Advance();
                if (FToken.kind != Kind::String)
                    Error(QStringLiteral("String"));
                value.text += FToken.text;
                Advance();
            }
            return value;
        default:
            break;
        }
        if (IsSymbol('[')) {
            value.kind = Kind::Set;
            Advance();
            while (!IsSymbol(']')) {
                if (FToken.kind != Kind::Ident && FToken.kind != Kind::Integer)
                    Error(QStringLiteral("']'"));
                value.set << FToken.text;
                Advance();
                if (!IsSymbol(','))
                    break;
                Advance();
            }
            Expect(']');
        } else if (IsSymbol('(')) {
            value.kind = Kind::List;
            Advance();
            while (!IsSymbol(')')) {
                if (FToken.kind == Kind::End || FToken.kind == Kind::Symbol)
                    Error(QStringLiteral("')'"));
                value.list.push_back(ParseValue());
            }
            Advance();
        } else if (IsSymbol('<')) {
            value.kind = Kind::Collection;
            Advance();
            while (!IsSymbol('>')) {
                if (!IsWord("item"))
                    Error(QStringLiteral("'item'"));
                Advance();
                std::vector<Property> item;
                while (!IsWord("end")) {
                    if (FToken.kind != Kind::Ident)
                        Error(QStringLiteral("'end'"));
                    item.push_back(PropertyLine());
                }
                Advance();
                value.items.push_back(std::move(item));
            }
            Advance();
        } else {
            Error(QStringLiteral("Property value"));
        }
        return value;
    }

    Lexer FLexer;
    QString FFile;
    Token FToken;
};

// ---- References to components -------------------------------------------------

// A component reference waiting until its target exists.
struct Reference {
    QPointer<QObject> instance;
    int propertyIndex = -1;
    QString target;
    QPointer<TComponent> root; // the root whose description holds it
    QString file;
    int line = 0;
};

QList<Reference>& Pending()
{
    static QList<Reference> pending;
    return pending;
}

QObject* FindReference(TComponent* root, const QString& name)
{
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
    if (!target)
        return FixupResult::Waiting;
    const QMetaProperty property = reference.instance->metaObject()->property(reference.propertyIndex);
    try {
        if (WriteObject(reference.instance, property, target))
            return FixupResult::Done;
        error = QStringLiteral("%1 is not a valid value for property %2 of %3")
                    .arg(reference.target, QLatin1String(property.name()), ClassName(reference.instance));
    } catch (const Exception& e) {
        error = e.Message();
    }
    error = QStringLiteral("%1(%2): %3").arg(reference.file).arg(reference.line).arg(error);
    return FixupResult::Failed;
}

QMetaProperty FindProperty(const QObject* object, const QString& name)
{
    const QMetaObject* mo = object->metaObject();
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
        if (value.kind == Kind::Ident && IdentToInt(value.text, ident))
            number = ident;
        else if (value.kind != Kind::Integer)
            return {};
        if (property.metaType().sizeOf() == 4) {
            // Hex literals up to $FFFFFFFF stand for their 32 bits (colours).
            if (number < INT_MIN || number > qint64(UINT_MAX))
                return {};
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
    explicit Loader(TComponent* root) : FRoot(root) { root->BeginLoading(); }

    enum Start { AnyStart, ObjectStart, InheritedStart };

    void Read(const QString& text, const QString& file, Start start)
    {
        FFile = file;
        const Node node = Parser(text, file).Root();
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
            case FixupResult::Failed: throw EReadError(error);
            case FixupResult::Waiting: Pending().append(reference); break;
            case FixupResult::Done: break;
            }
        }
        FReferences.clear();
        FRoot->EndLoading();
        for (const QPointer<TComponent>& component : std::as_const(FCreated))
            if (component)
                component->EndLoading();
        GlobalFixupReferences();
    }

private:
    [[noreturn]] void Fail(int line, const QString& message) const { ::Fail(FFile, line, message); }

    // Runs f; a platform error it raises is reported at this line.
    template <class F>
    void Guarded(int line, F f)
    {
        try {
            f();
        } catch (const EReadError&) {
            throw;
        } catch (const Exception& e) {
            Fail(line, e.Message());
        }
    }

    // The name a root takes: another root of its owner may hold it already.
    QString UniqueRootName(const QString& name) const
    {
        QString candidate = name;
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
                component = FRoot->FindComponent(child.name);
                if (!component)
                    Fail(child.line, QStringLiteral("Inherited component %1 not found").arg(child.name));
                if (!InheritsName(component->metaObject(), child.className))
                    Fail(child.line, QStringLiteral("Class %1 does not match %2").arg(child.className, ClassName(component)));
            } else {
                component = Create(child, parent);
            }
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
        for (const Property& property : properties)
            Guarded(property.line, [&] { Apply(target, property); });
    }

    // Walks a dotted path through sub-objects and writes its last property.
    void Apply(QObject* target, const Property& property)
    {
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
        if (const EventTypeInfo* info = FindEventTypeInfo(meta.metaType().id())) {
            Bind(object, meta, *info, property);
            return;
        }
        if (value.kind == Kind::Collection) {
            auto* collection = IsObjectType(meta.metaType()) ? qobject_cast<TCollection*>(ReadObject(object, meta)) : nullptr;
            if (!collection)
                Fail(property.line, QStringLiteral("Property %1 of %2 is not a collection").arg(name, ClassName(object)));
            collection->Clear();
            for (const std::vector<Property>& item : value.items)
                Apply(collection->Add(), item);
            return;
        }
        if (!meta.isWritable())
            Fail(property.line, QStringLiteral("Property %1 of %2 is read-only").arg(name, ClassName(object)));
        if (IsObjectType(meta.metaType()) && value.kind == Kind::Ident) {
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
        for (const QMetaObject* mo = FRoot->metaObject(); mo && !named; mo = mo->superClass()) {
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
    QStringList paths;
    for (const QMetaObject* mo = root->metaObject(); mo; mo = mo->superClass()) {
        const QString path = FindDescription(ClassName(mo));
        if (!path.isEmpty())
            paths.prepend(path);
    }
    Loader loader(root);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QFile file(paths.at(i));
        const QString name = QFileInfo(paths.at(i)).fileName();
        if (!file.open(QIODevice::ReadOnly))
            throw EReadError(QStringLiteral("Cannot open the description %1").arg(paths.at(i)));
        QString text = QString::fromUtf8(file.readAll());
        if (text.startsWith(QChar(0xFEFF))) // a byte-order mark some editors write
            text.remove(0, 1);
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
    waiting.append(Pending());
    Pending().swap(waiting);
}

void RemoveFixups(TComponent* root)
{
    Pending().removeIf([root](const Reference& reference) {
        return !reference.instance || !reference.root || reference.root == root;
    });
}

void RegisterIntegerIdent(const QString& ident, int value) { Idents().insert(ident.toUpper(), value); }

bool IdentToInt(const QString& ident, int& value)
{
    auto it = Idents().constFind(ident.toUpper());
    if (it == Idents().constEnd())
        return false;
    value = it.value();
    return true;
}
