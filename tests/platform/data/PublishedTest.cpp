// What a description reader relies on: classes by name, properties and
// events written through the meta-object, collections filled with Add().
#include "ClassRegistry.h"
#include "DataTestSupport.h"
#include "Params.h"

#include <QMetaMethod>
#include <gtest/gtest.h>

using namespace ztest;

namespace {
// Builds components from their class names alone, sets them up through Qt's property system and
// checks the outcome through the typed C++ getters. Write puts in plain values, Read fetches a
// collection that AddItem then grows, and Bind ties an event property to a method of THandlers
// found by its signature. The handlers append to one shared list, so the first test can compare
// the order of events that come from a dataset, a field and a data source.
void Write(QObject* object, const char* name, const QVariant& value)
{
    const QMetaObject* mo = object->metaObject();
    const int index = mo->indexOfProperty(name);
    // ASSERT returns from this helper alone: the calling test goes on after a failed write.
    ASSERT_GE(index, 0) << name;
    ASSERT_TRUE(mo->property(index).write(object, value)) << name;
}

QObject* Read(QObject* object, const char* name)
{
    // A missing property, or one that holds no object, gives null, which AddItem then reports.
    return object->property(name).value<QObject*>();
}

// As the description reader fills "Params = < item ... end >".
QObject* AddItem(QObject* collection)
{
    auto* c = qobject_cast<TCollection*>(collection);
    // EXPECT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_NE(c, nullptr);
    return c ? c->Add() : nullptr;
}

// Q_INVOKABLE puts the methods in the meta-object, where Bind looks them up; this needs the moc
// output included at the end.
class THandlers : public TComponent {
    Q_OBJECT
public:
    using TComponent::TComponent;
    QStringList calls;
    Q_INVOKABLE void QryAfterScroll(TDataSet* ds) { calls << QStringLiteral("scroll ") + ds->Name(); }
    Q_INVOKABLE void NatValidate(TField* f) { calls << QStringLiteral("validate ") + f->FieldName(); }
    // A null field stands for the whole record and is logged as "*".
    Q_INVOKABLE void DtsDataChange(TObject*, TField* f) { calls << QStringLiteral("change ") + (f ? f->FieldName() : QStringLiteral("*")); }
};

template <class Ev>
void Bind(QObject* target, QObject* object, const char* event, const char* method)
{
    // The whole signature is compared, parameter types included; normalizing only evens out the
    // way it is spelled, such as its spaces.
    const int index = target->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(method));
    ASSERT_GE(index, 0) << method;
    const QMetaProperty prop = object->metaObject()->property(object->metaObject()->indexOfProperty(event));
    // The type of the event property picks the entry whose bind makes the value to write.
    const EventTypeInfo* info = FindEventTypeInfo(prop.metaType().id());
    ASSERT_NE(info, nullptr) << event;
    ASSERT_TRUE(prop.write(object, info->bind(target, index, QString::fromLatin1(method))));
}
} // namespace

TEST(Published, ComponentsOfTheDataLayerAreMadeAndSetByName)
{
    THandlers root(nullptr);
    for (const char* name : {"TDataSet", "TDataSource", "TStringField", "TWideStringField", "TSmallintField", "TIntegerField",
                             "TFloatField", "TDateTimeField", "TBlobField", "TGraphicField"})
        ASSERT_NE(FindClass(QString::fromLatin1(name)), nullptr) << name;

    auto* ds = qobject_cast<TDataSet*>(FindClass(QStringLiteral("TDataSet"))->create(&root));
    ASSERT_NE(ds, nullptr);
    ds->SetName(QStringLiteral("Qry"));
    // The lower-case name must find the class as well.
    TComponent* f = FindClass(QStringLiteral("tstringfield"))->create(&root);
    f->SetParentComponent(ds); // nested in the dataset's block
    Write(f, "FieldName", QStringLiteral("NAT_CUEN"));
    Write(f, "Size", 1);
    Write(f, "DisplayLabel", QStringLiteral("Naturaleza"));
    TComponent* calc = FindClass(QStringLiteral("TStringField"))->create(&root);
    Write(calc, "FieldName", QStringLiteral("DtfNmbConta"));
    // An enum goes in as the name of its enumerator.
    Write(calc, "FieldKind", QStringLiteral("fkCalculated"));
    // The other way into a dataset: by property instead of by parent. Both fields count, in the
    // order they joined, so this one is Fields()[1].
    Write(calc, "DataSet", QVariant::fromValue(static_cast<QObject*>(ds)));
    ASSERT_EQ(ds->FieldCount(), 2);
    EXPECT_EQ(ds->Fields()[1]->FieldKind(), fkCalculated);

    QObject* index = AddItem(Read(ds, "IndexDefs"));
    Write(index, "Name", QStringLiteral("QryIndex1"));
    Write(index, "Fields", QStringLiteral("NAT_CUEN"));
    // A set goes in as the list of its elements' names; Unique() below must find ixUnique among
    // them.
    Write(index, "Options", QStringList{"ixPrimary", "ixUnique"});
    EXPECT_TRUE(ds->IndexDefs()->Items(0)->Unique());
    QObject* def = AddItem(Read(ds, "FieldDefs"));
    Write(def, "Name", QStringLiteral("NAT_CUEN"));
    Write(def, "DataType", QStringLiteral("ftString"));
    Write(def, "Size", 1);
    EXPECT_EQ(ds->FieldDefs()->Items(0)->DataType(), ftString);

    Bind<TDataSetNotifyEvent>(&root, ds, "AfterScroll", "QryAfterScroll(TDataSet*)");
    Bind<TFieldNotifyEvent>(&root, f, "OnValidate", "NatValidate(TField*)");
    auto* source = FindClass(QStringLiteral("TDataSource"))->create(&root);
    Write(source, "DataSet", QVariant::fromValue(static_cast<QObject*>(ds)));
    Bind<TDataChangeEvent>(&root, source, "OnDataChange", "DtsDataChange(TObject*,TField*)");

    auto* mem = static_cast<TDataSet*>(ds);
    mem->Open();
    mem->Insert();
    static_cast<TField*>(f)->SetAsString(QStringLiteral("D"));
    // Open and Insert account for the first three entries; setting the text then validates before
    // it reports the change.
    EXPECT_EQ(root.calls, (QStringList{"change *", "change *", "scroll Qry", "validate NAT_CUEN", "change NAT_CUEN"}));
}

TEST(Published, ParametersAreDeclaredItemByItem)
{
    TParams params;
    QObject* p = AddItem(&params);
    Write(p, "Name", QStringLiteral("pCodEmpr"));
    Write(p, "DataType", QStringLiteral("ftSmallint"));
    Write(p, "ParamType", QStringLiteral("ptInput"));
    Write(p, "Value", 0);
    // Parameter names are found whatever their case.
    EXPECT_EQ(params.ParamByName(QStringLiteral("PCODEMPR"))->DataType(), ftSmallint);
    // Zero is a value of its own here: an unset QVariant would not compare equal to it.
    EXPECT_EQ(params.Items(0)->Value(), QVariant(0));
}

#include "PublishedTest.moc"
