/*
 * Reads textual component descriptions into real objects and checks the resulting properties,
 * ownership, references, events and error messages. Small classes declare one property of each
 * supported type, and their Loaded overrides and handlers write to a shared log that shows the
 * order of events. Some tests call ReadDescription on a root they made themselves; others go
 * through CreateForm, which finds the description registered for the class. References to roots
 * not yet read stay pending until the named root arrives, which is why the order in which roots
 * are read matters.
 */
#include "Application.h"
#include "ClassRegistry.h"
#include "Collections.h"
#include "DataModule.h"
#include "Descriptions.h"

#include <gtest/gtest.h>

namespace {

// Shared by all the tests in this file, so a test that compares the log clears it first, often
// after loading, since loading writes to it too.
QStringList gLog;

class TTestFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Size MEMBER Size)
    Q_PROPERTY(TStyles Style READ GetStyle WRITE SetStyle)

public:
    // The values are separate bits because a description may name several at once: [fsBold,
    // fsUnderline] gives 1 | 4 = 5.
    enum TStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4 };
    Q_DECLARE_FLAGS(TStyles, TStyle)
    Q_FLAG(TStyles)

    using QObject::QObject;
    TStyles GetStyle() const { return Style; }
    void SetStyle(TStyles style) { Style = style; }
    int Size = 10;
    TStyles Style;
};

class TTestStrings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList Strings MEMBER Strings)

public:
    using QObject::QObject;
    QStringList Strings;
};

// One item of a collection. Its Font property has no WRITE part, so a line such as Font.Size = 12
// works by following the pointer and setting Size on the font the item already holds.
class TTestColumn : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(QString FieldName MEMBER FieldName)
    Q_PROPERTY(int Width MEMBER Width)
    Q_PROPERTY(TTestFont* Font READ Font)

public:
    using TCollectionItem::TCollectionItem;
    TTestFont* Font() { return &FFont; }
    QString FieldName;
    // Stays 64 when an item in the description does not give a Width.
    int Width = 64;

private:
    TTestFont FFont;
};

class TTestColumns : public TCollection {
    Q_OBJECT
public:
    using TCollection::TCollection;
    // The static_cast relies on CreateItem being the source of the items, which makes them all
    // TTestColumn.
    TTestColumn* Column(int index) const { return static_cast<TTestColumn*>(Items(index)); }

protected:
    // Decides the class of the items: Add returns what is created here, and the description only
    // says "item" without naming a class.
    TCollectionItem* CreateItem() override { return new TTestColumn(this); }
};

// Carries a property for each kind of value the reader converts. Most are MEMBER properties
// written directly, while Font, Lines and Columns are read-only pointers to objects the control
// holds itself, so the reader fills those objects instead of replacing them.
class TTestControl : public TComponent {
    Q_OBJECT
    Q_PROPERTY(int Count MEMBER Count)
    Q_PROPERTY(qint64 Big MEMBER Big)
    Q_PROPERTY(double Ratio MEMBER Ratio)
    Q_PROPERTY(QString Caption MEMBER Caption)
    Q_PROPERTY(QChar PasswordChar MEMBER PasswordChar)
    Q_PROPERTY(bool Active MEMBER Active)
    Q_PROPERTY(TAlign Align MEMBER Align)
    Q_PROPERTY(int Color MEMBER Color)
    Q_PROPERTY(QStringList Options MEMBER Options)
    Q_PROPERTY(QStringList Items MEMBER Items)
    Q_PROPERTY(QByteArray Data MEMBER Data)
    Q_PROPERTY(QVariant Value MEMBER Value)
    Q_PROPERTY(TTestFont* Font READ Font)
    Q_PROPERTY(TTestStrings* Lines READ Lines)
    Q_PROPERTY(TTestColumns* Columns READ Columns)
    Q_PROPERTY(TTestControl* Buddy MEMBER Buddy)
    Q_PROPERTY(TComponent* Source MEMBER Source)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TKeyPressEvent OnKeyPress MEMBER OnKeyPress)

public:
    enum TAlign { alNone, alTop, alClient };
    Q_ENUM(TAlign)

    explicit TTestControl(TComponent* owner) : TComponent(owner) {}

    // Only records the parent, so that a test can tell nesting in the text from ownership: the
    // parent is the enclosing object, while the owner is the root.
    void SetParentComponent(TComponent* parent) override { ParentComponent = parent; }
    TTestFont* Font() { return &FFont; }
    TTestStrings* Lines() { return &FLines; }
    TTestColumns* Columns() { return &FColumns; }

    int Count = 0;
    qint64 Big = 0;
    double Ratio = 0;
    QString Caption;
    QChar PasswordChar;
    bool Active = false;
    TAlign Align = alNone;
    int Color = 0;
    QStringList Options;
    QStringList Items;
    QByteArray Data;
    QVariant Value;
    // Takes a TTestControl only, unlike Source below, which accepts any component. Naming the root
    // is therefore valid for Source and an error for Buddy.
    TTestControl* Buddy = nullptr;
    TComponent* Source = nullptr;
    TNotifyEvent OnClick;
    TKeyPressEvent OnKeyPress;

    TComponent* ParentComponent = nullptr;
    bool LoadingWhileRead = false;
    TTestControl* BuddyWhenLoaded = nullptr;

protected:
    void Loaded() override
    {
        // Copied at this moment to prove that references are already resolved when Loaded runs,
        // even those to components further down in the text.
        BuddyWhenLoaded = Buddy;
        gLog << QStringLiteral("Loaded %1").arg(Name());
    }

private:
    TTestFont FFont;
    TTestStrings FLines;
    TTestColumns FColumns{this};
};

// A component without properties or log entries of its own, used where an object is unnamed or
// where its class must not fit a field.
class TTestPlain : public TComponent {
    Q_OBJECT
public:
    explicit TTestPlain(TComponent* owner) : TComponent(owner) {}
};

// The root used with ReadDescription. Its invokable methods are the ones that events in the text
// can name, and its Edit1 property acts as a published field: the reader stores the component
// called Edit1 there.
class TTestRoot : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TTestControl* Edit1 MEMBER Edit1)

public:
    explicit TTestRoot(TComponent* owner) : TComponent(owner) {}

    Q_INVOKABLE void ButtonClick(TObject* sender) { gLog << QStringLiteral("click %1").arg(sender ? sender->objectName() : QString()); }
    // Changes the key through the reference, so the caller sees the result; this shows that a
    // bound event passes the argument itself and not a copy.
    Q_INVOKABLE void EditKeyPress(TObject*, QChar& key) { key = key.toUpper(); }
    // Exists to be refused: its int parameter does not match the TObject* that OnClick passes.
    Q_INVOKABLE void WrongArgs(int) {}

    TTestControl* Edit1 = nullptr;

protected:
    void Loaded() override { gLog << QStringLiteral("Loaded root %1").arg(Name()); }
};

// The base of the modules created through CreateForm. The derived modules inherit its Panel field
// and its handlers.
class TBaseModule : public TDataModule {
    Q_OBJECT
    Q_PROPERTY(TTestControl* Panel MEMBER Panel)

public:
    explicit TBaseModule(TComponent* owner) : TDataModule(owner) {}
    Q_INVOKABLE void DataModuleCreate(TObject*) { gLog << QStringLiteral("create %1").arg(Name()); }
    Q_INVOKABLE void ButtonClick(TObject*) { gLog << QStringLiteral("base click"); }

    TTestControl* Panel = nullptr;
};

class TDerivedModule : public TBaseModule {
    Q_OBJECT
public:
    explicit TDerivedModule(TComponent* owner) : TBaseModule(owner) {}
    // Not virtual, so it hides the base method instead of overriding it. It is reached from a
    // bound event only because the name is looked up starting from the actual class of the root.
    Q_INVOKABLE void ButtonClick(TObject* sender)
    {
        gLog << QStringLiteral("derived click");
        TBaseModule::ButtonClick(sender);
    }
};

class TBrokenModule : public TBaseModule {
    Q_OBJECT
public:
    explicit TBrokenModule(TComponent* owner) : TBaseModule(owner) {}
};

// A class needs registering when an object in a description names it. TTestColumn is left out
// because its collection creates it, and TTestRoot because the tests construct it themselves.
Z_REGISTER_CLASS(TTestControl);
Z_REGISTER_CLASS(TTestPlain);
Z_REGISTER_DESCRIPTION(TBaseModule, ":/tests/descriptions/UBaseModule.dfm");
Z_REGISTER_DESCRIPTION(TDerivedModule, ":/tests/descriptions/UDerivedModule.dfm");
Z_REGISTER_DESCRIPTION(TBrokenModule, ":/tests/descriptions/UBrokenModule.dfm");

// Initialising this constant runs the registration before the tests start. The identifier then
// stands for a number: Color = clTestRed reads as 0x0000FF, that is 255.
const bool gIdents = [] {
    RegisterIntegerIdent(QStringLiteral("clTestRed"), 0x0000FF);
    return true;
}();

// A root read from one text, freed at the end of the test.
struct Root {
    explicit Root(const QString& text, TComponent* owner = nullptr) : root(new TTestRoot(owner))
    {
        ReadDescription(root, text, QStringLiteral("Test.dfm"));
    }
    // Frees the root and with it the components it owns, so pointers taken from a Root must not be
    // used after it goes out of scope.
    ~Root() { root->Free(); }
    TTestControl* Control(const char* name) const
    {
        // Gives null both when no component has this name and when it has another class.
        return qobject_cast<TTestControl*>(root->FindComponent(QLatin1String(name)));
    }
    TTestRoot* root;
};

} // namespace

TEST(Description, ReadsEveryKindOfValue)
{
    // Property names and enum values are matched without regard to case, as with caption and
    // ALCLIENT here. Values may also run over several lines: the string continues after +, and the
    // binary data is collected until the closing brace.
    Root r(QStringLiteral(R"(object TestRoot: TTestRoot
  object Edit1: TTestControl
    Count = $FF
    Big = -5000000000
    Ratio = 1.5E2
    caption = 'It''s'#13#10'ok' +
      ' ma'#241'ana'
    PasswordChar = '*'
    Active = True
    Align = ALCLIENT
    Color = clTestRed
    Options = [opA, opB]
    Items.Strings = (
      'uno'
      'dos'
      3)
    Lines.Strings = ('a' 'b')
    Data = {
      0A0bFF
      10}
    Value = 'texto'
    Font.Size = -8
    Font.Style = [fsBold, fsUnderline]
    Columns = <
      item
        FieldName = 'COD_CUEN'
        Font.Size = 12
      end
      item
        FieldName = 'NOM_CUEN'
        Width = 200
      end>
  end
end
)"));
    TTestControl* e = r.root->Edit1;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Count, 255);
    EXPECT_EQ(e->Big, -5000000000LL);
    EXPECT_DOUBLE_EQ(e->Ratio, 150.0);
    // The doubled quote gives one apostrophe, #13#10 a carriage return and line feed, and #241 the
    // letter ñ.
    EXPECT_EQ(e->Caption, QStringLiteral("It's\r\nok mañana"));
    EXPECT_EQ(e->PasswordChar, QLatin1Char('*'));
    EXPECT_TRUE(e->Active);
    EXPECT_EQ(e->Align, TTestControl::alClient);
    EXPECT_EQ(e->Color, 0xFF);
    EXPECT_EQ(e->Options, (QStringList{"opA", "opB"}));
    // The bare number 3 in the list becomes the string "3".
    EXPECT_EQ(e->Items, (QStringList{"uno", "dos", "3"}));
    EXPECT_EQ(e->Lines()->Strings, (QStringList{"a", "b"}));
    // The bytes of both lines are joined: 0A0bFF and 10 give four bytes.
    EXPECT_EQ(e->Data, QByteArray::fromHex("0a0bff10"));
    EXPECT_EQ(e->Value, QVariant(QStringLiteral("texto")));
    EXPECT_EQ(e->Font()->Size, -8);
    EXPECT_EQ(e->Font()->Style, TTestFont::TStyles(TTestFont::fsBold | TTestFont::fsUnderline));
    ASSERT_EQ(e->Columns()->Count(), 2);
    EXPECT_EQ(e->Columns()->Column(0)->FieldName, QStringLiteral("COD_CUEN"));
    EXPECT_EQ(e->Columns()->Column(0)->Font()->Size, 12);
    // The first item sets no Width, so the default remains, while the second item below has 200.
    EXPECT_EQ(e->Columns()->Column(0)->Width, 64);
    EXPECT_EQ(e->Columns()->Column(1)->Width, 200);
    EXPECT_EQ(e->Columns()->Column(1)->Index(), 1);
}

TEST(Description, NestsComponentsOwnedByTheRootInTextOrder)
{
    gLog.clear();
    Root r(QStringLiteral(R"(object TestRoot: TTestRoot
  object Panel1: TTestControl
    object Edit1: TTestControl
      Buddy = Later
      Source = TestRoot
    end
  end
  object Later: TTestControl
  end
  object TTestPlain
  end
end
)"));
    // Edit1 is nested in Panel1 but still belongs to the root, so the root owns four components,
    // numbered in the order in which they open in the text.
    ASSERT_EQ(r.root->ComponentCount(), 4);
    EXPECT_EQ(r.root->Components(0)->Name(), QStringLiteral("Panel1"));
    EXPECT_EQ(r.root->Components(1)->Name(), QStringLiteral("Edit1"));
    EXPECT_EQ(r.root->Components(2)->Name(), QStringLiteral("Later"));
    // An object without a name is still created and owned; it just has an empty name.
    EXPECT_EQ(r.root->Components(3)->Name(), QString());
    EXPECT_EQ(r.root->Name(), QStringLiteral("TestRoot"));
    TTestControl* panel = r.Control("Panel1");
    EXPECT_EQ(panel->ParentComponent, r.root);
    EXPECT_EQ(r.root->Edit1, r.Control("Edit1")); // published field
    EXPECT_EQ(r.root->Edit1->ParentComponent, panel);
    // A reference to a component further down and one to the root itself,
    // both in place before Loaded runs.
    EXPECT_EQ(r.root->Edit1->Buddy, r.Control("Later"));
    EXPECT_EQ(r.root->Edit1->BuddyWhenLoaded, r.Control("Later"));
    EXPECT_EQ(r.root->Edit1->Source, r.root);
    EXPECT_FALSE(r.root->Loading());
    EXPECT_FALSE(panel->Loading());
    // The root comes first and then the components in creation order. The unnamed TTestPlain adds
    // no entry because it does not override Loaded.
    EXPECT_EQ(gLog, (QStringList{"Loaded root TestRoot", "Loaded Panel1", "Loaded Edit1", "Loaded Later"}));
}

TEST(Description, BindsEventsToTheRootsMethodsByName)
{
    Root r(QStringLiteral(R"(object TestRoot: TTestRoot
  object Edit1: TTestControl
    OnClick = buttonclick
    OnKeyPress = EditKeyPress
  end
end
)"));
    // Loading has already written the Loaded entries, so the log is cleared to leave only the
    // click.
    gLog.clear();
    r.root->Edit1->OnClick(r.root->Edit1);
    EXPECT_EQ(gLog, QStringList{"click Edit1"});
    // The text says buttonclick, but the event reports the name as the method is declared.
    EXPECT_EQ(r.root->Edit1->OnClick.MethodName(), QStringLiteral("ButtonClick"));
    QChar key = QLatin1Char('a');
    r.root->Edit1->OnKeyPress(r.root->Edit1, key);
    EXPECT_EQ(key, QLatin1Char('A'));
}

TEST(Description, DerivedDescriptionChangesTheBaseAndItsHandlersWin)
{
    gLog.clear();
    TDerivedModule* module = nullptr;
    Application()->CreateForm(module);
    ASSERT_NE(module, nullptr);
    // The name comes without the T of the class, and the second module further down gets its name
    // in the same way.
    EXPECT_EQ(module->Name(), QStringLiteral("DerivedModule"));
    EXPECT_EQ(module->Tag(), 2);
    ASSERT_NE(module->Panel, nullptr);
    EXPECT_EQ(module->Panel->Caption, QStringLiteral("Derivado"));
    // The base description is applied first and the derived one on top, so a value that the
    // derived one does not mention survives.
    EXPECT_EQ(module->Panel->Count, 1); // kept from the base
    ASSERT_EQ(module->ComponentCount(), 3);
    EXPECT_EQ(module->Components(1)->Name(), QStringLiteral("Label1"));
    // Components added by the derived description come after those of the base, hence index 2.
    auto* extra = qobject_cast<TTestControl*>(module->Components(2));
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->Name(), QStringLiteral("Extra"));
    EXPECT_EQ(extra->ParentComponent, module->Panel);
    EXPECT_EQ(extra->Count, 7);
    // Searched for with contains, because the Panel's Loaded entry is in the log as well.
    EXPECT_TRUE(gLog.contains(QStringLiteral("create DerivedModule")));

    gLog.clear();
    module->Panel->OnClick(module->Panel);
    // Both entries come from one call: the derived handler runs and then calls the base handler
    // explicitly.
    EXPECT_EQ(gLog, (QStringList{"derived click", "base click"}));
    FreeAndNil(module);

    // Creating the base alone afterwards shows that the derived description left the base one
    // unchanged: the caption is "Base" again and only the base handler runs.
    TBaseModule* base = nullptr;
    Application()->CreateForm(base);
    EXPECT_EQ(base->Name(), QStringLiteral("BaseModule"));
    EXPECT_EQ(base->Panel->Caption, QStringLiteral("Base"));
    gLog.clear();
    base->Panel->OnClick(base->Panel);
    EXPECT_EQ(gLog, QStringList{"base click"});
    FreeAndNil(base);
}

TEST(Description, RootWithoutDescriptionLoadsNothing)
{
    // A plain TDataModule has no description registered in this file, and creating it must still
    // succeed and end the loading state.
    TDataModule* module = nullptr;
    Application()->CreateForm(module);
    EXPECT_EQ(module->ComponentCount(), 0);
    EXPECT_FALSE(module->Loading());
    FreeAndNil(module);
}

TEST(Description, ErrorInADescriptionFreesTheRootAndNamesFileAndLine)
{
    const int before = Application()->ComponentCount();
    TBrokenModule* module = nullptr;
    try {
        Application()->CreateForm(module);
        FAIL() << "no error";
    } catch (const EReadError& e) {
        // Only the file name appears in the message, not the resource path under which the
        // description was registered.
        EXPECT_EQ(e.Message(), QStringLiteral("UBrokenModule.dfm(3): Property Foo does not exist in TTestControl"));
    }
    EXPECT_EQ(module, nullptr);
    EXPECT_EQ(Application()->ComponentCount(), before);
}

TEST(Description, ReferenceToAFormCreatedLaterResolvesWhenItLoads)
{
    auto* first = new TTestRoot(Application());
    // Nothing called SecondRoot exists yet. The reader does not treat this as an error; it leaves
    // the properties null and keeps the references pending.
    ReadDescription(first, QStringLiteral(R"(object FirstRoot: TTestRoot
  object Edit1: TTestControl
    Source = SecondRoot.Conn
    Buddy = secondroot.conn
  end
  object Edit2: TTestControl
    Source = SecondRoot
  end
end
)"), QStringLiteral("First.dfm"));
    auto* edit2 = qobject_cast<TTestControl*>(first->FindComponent(QStringLiteral("Edit2")));
    EXPECT_EQ(first->Edit1->Source, nullptr);
    EXPECT_EQ(edit2->Source, nullptr);

    auto* second = new TTestRoot(Application());
    ReadDescription(second, QStringLiteral("object SecondRoot: TTestRoot\n  object Conn: TTestControl\n  end\nend\n"),
                    QStringLiteral("Second.dfm"));
    TComponent* conn = second->FindComponent(QStringLiteral("Conn"));
    // Reading the second root fills in the properties of the first, without any further call. Both
    // a dotted path to a component and the bare name of the root resolve, and the path is matched
    // without regard to case.
    EXPECT_EQ(first->Edit1->Source, conn);
    EXPECT_EQ(first->Edit1->Buddy, conn);
    EXPECT_EQ(edit2->Source, second);

    // A root that goes away drops what it still waits for.
    auto* third = new TTestRoot(Application());
    ReadDescription(third, QStringLiteral("object ThirdRoot: TTestRoot\n  object Edit1: TTestControl\n    Source = FourthRoot.Conn\n  end\nend\n"),
                    QStringLiteral("Third.dfm"));
    // Must come before the fourth root is read, since that is when the pending reference would be
    // resolved. The third root itself stays alive, so the null Source below can be checked.
    RemoveFixups(third);
    auto* fourth = new TTestRoot(Application());
    ReadDescription(fourth, QStringLiteral("object FourthRoot: TTestRoot\n  object Conn: TTestControl\n  end\nend\n"),
                    QStringLiteral("Fourth.dfm"));
    EXPECT_EQ(third->Edit1->Source, nullptr);

    for (TTestRoot* root : {first, second, third, fourth})
        root->Free();
}

TEST(Description, SecondRootOfTheSameNameTakesAUniqueName)
{
    auto* a = new TTestRoot(Application());
    auto* b = new TTestRoot(Application());
    ReadDescription(a, QStringLiteral("object Twin: TTestRoot\nend\n"), QStringLiteral("Twin.dfm"));
    ReadDescription(b, QStringLiteral("object Twin: TTestRoot\nend\n"), QStringLiteral("Twin.dfm"));
    EXPECT_EQ(a->Name(), QStringLiteral("Twin"));
    // The text asks for "Twin" again; a clash between roots is settled with a suffix, whereas two
    // components of the same name within one root are an error.
    EXPECT_EQ(b->Name(), QStringLiteral("Twin_1"));
    a->Free();
    b->Free();
}

// A description with one mistake and the exact message it must give, including the file and line.
struct ErrorCase {
    const char* text;
    const char* message;
};

TEST(Description, ErrorsNameFileAndLine)
{
    const ErrorCase cases[] = {
        {"object TestRoot: TTestRoot\n  Tag = 1\n", "Test.dfm(3): 'end' expected but end of file found"},
        {"object TestRoot: TTestRoot\n  Tag 1\nend\n", "Test.dfm(2): '=' expected but '1' found"},
        {"object TestRoot: TTestRoot\n  Tag = 1 // note\nend\n", "Test.dfm(2): Invalid character '/'"},
        {"object TestRoot: TTestRoot\n  object E: TTestControl\n    Caption = 'abc\n  end\nend\n",
         "Test.dfm(3): Unterminated string"},
        {"object TestRoot: TTestRoot\n  Tag = 12abc\nend\n", "Test.dfm(2): Invalid number '12a'"},
        {"object TestRoot: TTestRoot\n  Tag = 1\nend\nend\n", "Test.dfm(4): end of file expected but 'end' found"},
        {"object TestRoot: TOther\nend\n", "Test.dfm(1): Class TOther does not match TTestRoot"},
        {"object TestRoot: TTestRoot\n  object E: TTestControl\n    Foo = 1\n  end\nend\n",
         "Test.dfm(3): Property Foo does not exist in TTestControl"},
        {"object TestRoot: TTestRoot\n  object E: TTestControl\n    Font.Sizze = 1\n  end\nend\n",
         "Test.dfm(3): Property Sizze does not exist in TTestFont"},
        {"object TestRoot: TTestRoot\n  object E: TNoSuch\n  end\nend\n", "Test.dfm(2): Class TNoSuch not found"},
        {"object TestRoot: TTestRoot\n  object E: TTestControl\n    Count = 'x'\n  end\nend\n",
         "Test.dfm(3): Invalid value for property Count of TTestControl"},
        {"object TestRoot: TTestRoot\n  object E: TTestControl\n    Align = alNowhere\n  end\nend\n",
         "Test.dfm(3): Invalid value for property Align of TTestControl"},
        {"object TestRoot: TTestRoot\n  object E: TTestControl\n    Count = clNoColour\n  end\nend\n",
         "Test.dfm(3): Invalid value for property Count of TTestControl"},
        {"object TestRoot: TTestRoot\n  object E: TTestControl\n    Font.Style = [fsBold, fsStrange]\n  end\nend\n",
         "Test.dfm(3): Invalid value for property Style of TTestFont"},
        {"object TestRoot: TTestRoot\n  object E: TTestControl\n    OnClick = NoSuch\n  end\nend\n",
         "Test.dfm(3): Method NoSuch not found in TTestRoot"},
        {"object TestRoot: TTestRoot\n  object E: TTestControl\n    OnClick = WrongArgs\n  end\nend\n",
         "Test.dfm(3): Method WrongArgs of TTestRoot does not take the parameters of OnClick"},
        {"object TestRoot: TTestRoot\n  object E: TTestControl\n  end\n  object e: TTestControl\n  end\nend\n",
         "Test.dfm(4): A component named e already exists"},
        {"object TestRoot: TTestRoot\n  inherited Nope: TTestControl\n  end\nend\n",
         "Test.dfm(2): Inherited component Nope not found"},
        {"object TestRoot: TTestRoot\n  object Edit1: TTestPlain\n  end\nend\n",
         "Test.dfm(2): Field Edit1 of TTestRoot does not fit class TTestPlain"},
        {"object TestRoot: TTestRoot\n  object E: TTestControl\n\n    Buddy = TestRoot\n  end\nend\n",
         "Test.dfm(4): TestRoot is not a valid value for property Buddy of TTestControl"},
    };
    for (const ErrorCase& c : cases) {
        auto* root = new TTestRoot(nullptr);
        try {
            ReadDescription(root, QString::fromUtf8(c.text), QStringLiteral("Test.dfm"));
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message)) << c.text;
        }
        // The test made this root, so it frees it whether or not reading failed. This differs from
        // CreateForm, which disposes of the module it created itself.
        root->Free();
    }
}

TEST(Collection, ItemsBelongToTheirCollection)
{
    TTestColumns columns(nullptr);
    TCollectionItem* a = columns.Add();
    TCollectionItem* b = columns.Add();
    EXPECT_EQ(columns.Count(), 2);
    EXPECT_NE(qobject_cast<TTestColumn*>(a), nullptr);
    EXPECT_EQ(b->Collection(), &columns);
    delete a; // an item freed on its own leaves the collection
    EXPECT_EQ(columns.Count(), 1);
    // The items that remain close the gap: b had index 1 and now has 0, so asking for index 1
    // below is out of range and throws.
    EXPECT_EQ(b->Index(), 0);
    EXPECT_THROW(columns.Items(1), Exception);
    columns.Clear();
    EXPECT_EQ(columns.Count(), 0);
}

#include "DescriptionTest.moc"
