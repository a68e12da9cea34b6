// What a form description reaches: each control class by name, and its
// properties by name through the meta-object, as the reader sets them.
#include "ClassRegistry.h"
#include "Descriptions.h"
#include "FormFixture.h"
#include "StdCtrls.h"
#include "TestSupport.h"

#include <QMetaProperty>

namespace {

// Sets a property the way the reader does: by name, from the value it read.
void Set(QObject* object, const char* name, const QVariant& value)
{
    // For "Font.Style" the loop reads the Font object, makes it the target and leaves "Style" as
    // the path. A name without a dot skips the loop and is set on the object itself.
    QObject* target = object;
    QByteArray path(name);
    // "Font.Style": the property of the sub-object.
    while (path.contains('.')) {
        const QByteArray head = path.left(path.indexOf('.'));
        target = target->property(head).value<QObject*>();
        // A fatal failure here ends Set but not the calling test, which goes on with its next
        // property.
        ASSERT_NE(target, nullptr) << name;
        path = path.mid(path.indexOf('.') + 1);
    }
    // Looked up in the meta-object because QObject::setProperty would accept an unknown name and
    // make a dynamic property of it, hiding a missing or misspelt one.
    const int index = target->metaObject()->indexOfProperty(path);
    ASSERT_GE(index, 0) << target->metaObject()->className() << "." << name;
    // write gives false when the value cannot be converted to the property's type. It also turns
    // the name of an enumeration value, such as "alTop", into that value.
    ASSERT_TRUE(target->metaObject()->property(index).write(target, value)) << name;
}

int Ident(const char* name)
{
    int value = 0;
    // EXPECT and not ASSERT, because the fatal form works just in functions that return nothing.
    // An unknown name is reported and the test goes on.
    EXPECT_TRUE(IdentToInt(QString::fromLatin1(name), value)) << name;
    return value;
}

} // namespace

class Published : public FormFixture {};

TEST_F(Published, EveryControlClassIsFoundByNameAndTakesItsProperties)
{
    struct Case {
        const char* className;
        // A list, so that the properties are set in the order written. Items must come before
        // ItemIndex, for one, since an index needs its entry.
        QList<std::pair<const char*, QVariant>> properties;
    };
    const QList<Case> cases = {
        {"TPanel", {{"Caption", "Datos"}, {"Align", "alTop"}, {"BevelOuter", "bvLowered"}, {"Color", Ident("clBtnFace")}}},
        {"TLabel", {{"Caption", "&Cuenta"}, {"Alignment", "taRightJustify"}, {"Transparent", true}, {"Font.Style", QStringList{"fsBold"}}}},
        {"TEdit", {{"Text", "x"}, {"ReadOnly", true}, {"MaxLength", 8}, {"CharCase", "ecUpperCase"}, {"TabOrder", 3}, {"Color", 15329769}}},
        {"TButton", {{"Caption", "&Aceptar"}, {"ModalResult", 1}, {"Default", true}, {"Cancel", false}}},
        {"TBitBtn", {{"Kind", "bkCancel"}, {"NumGlyphs", 2}, {"Caption", "Cancelar"}}},
        {"TSpeedButton", {{"Flat", true}, {"Caption", "..."}}},
        {"TComboBox", {{"Style", "csOwnerDrawFixed"}, {"Items", QStringList{"a", "b"}}, {"ItemIndex", 1}, {"DropDownCount", 15}}},
        {"TCheckBox", {{"Caption", "Maneja Árbol"}, {"Checked", true}, {"Alignment", "taLeftJustify"}}},
        {"TRadioGroup", {{"Caption", "  Naturaleza  "}, {"Columns", 2}, {"Items", QStringList{"Débito", "Crédito"}}, {"ItemIndex", 0}}},
        {"TGroupBox", {{"Caption", "Centro operativo"}}},
        {"TNotebook", {{"Pages", QStringList{"Default"}}, {"PageIndex", 0}}},
        {"TPage", {{"Caption", "Otros"}}},
        {"TImage", {{"Stretch", true}, {"Center", true}}},
        {"TProgressBar", {{"Min", 0}, {"Max", 0}, {"Position", 0}}},
        {"TScrollBox", {{"BorderStyle", "bsNone"}, {"Align", "alClient"}}},
        {"TListBox", {{"Items", QStringList{"uno"}}, {"ItemIndex", 0}}},
        {"TMemo", {{"Lines", QStringList{"uno", "dos"}}, {"ScrollBars", "ssVertical"}, {"WordWrap", false}}},
        {"TMainMenu", {}},
        {"TPopupMenu", {}},
        {"TMenuItem", {{"Caption", "Imprimir"}, {"ShortCut", 16464}}},
        {"TPrinterSetupDialog", {}},
    };
    // As the reader does, while the root is loading.
    form->BeginLoading();
    for (const Case& c : cases) {
        // Adds the class name to each failure in this round; without it a failing property could
        // belong to any row of the table.
        SCOPED_TRACE(c.className);
        // The lookup gets the name in small letters and must still find the class; the check on
        // className then confirms the exact spelling.
        const TComponentClass* cls = FindClass(QString::fromLatin1(c.className).toLower());
        // Fatal, since the lines after it use the pointer. The classes further down the table are
        // then not tried.
        ASSERT_NE(cls, nullptr);
        TComponent* component = cls->create(form.data());
        ASSERT_NE(component, nullptr);
        EXPECT_STREQ(component->metaObject()->className(), c.className);
        // Done for menus and the dialog as well as for controls, so each class must accept the
        // form as its parent.
        component->SetParentComponent(form.data());
        // Common ones every control takes.
        if (qobject_cast<TControl*>(component)) {
            Set(component, "Left", 8);
            Set(component, "Hint", QStringLiteral("Ayuda"));
            Set(component, "ShowHint", true);
            Set(component, "Visible", false);
            Set(component, "Enabled", false);
            Set(component, "Font.Name", QStringLiteral("MS Sans Serif"));
            Set(component, "Font.Height", -11);
            Set(component, "Font.Charset", Ident("DEFAULT_CHARSET"));
            Set(component, "Font.Color", Ident("clWindowText"));
            Set(component, "ParentFont", false);
        }
        // Outside the block above because Tag belongs to each component, controls or not.
        Set(component, "Tag", 7);
        for (const auto& [name, value] : c.properties) {
            Set(component, name, value);
            // What was set reads back (names of enumerations as their values).
            const QVariant back = component->property(name);
            // An enumeration set from its name reads back as the enumeration, so comparing it with
            // the string would say nothing. Set has already checked that the write was accepted.
            if (value.typeId() == QMetaType::QString && back.metaType().flags().testFlag(QMetaType::IsEnumeration))
                continue;
            // A dotted path is no property of the component itself, so nothing useful was read
            // back under that name.
            if (QByteArray(name).contains('.'))
                continue;
            EXPECT_EQ(back, value) << name;
        }
        // Read through the getter after the other properties are set, so it also shows that none
        // of them disturbed the tag.
        EXPECT_EQ(component->Tag(), 7);
    }
    form->EndLoading();
}

TEST_F(Published, ReferencesToOtherComponentsAreSetByName)
{
    auto* edit = Add<TEdit>(nullptr, 10, 10);
    TComponent* lbl = FindClass(QStringLiteral("TLabel"))->create(form.data());
    lbl->SetParentComponent(form.data());
    // The reference goes in as a plain QObject pointer, and the write must convert it to the
    // property's own type. A pointer to an object of the wrong class would be refused and fail in
    // Set.
    Set(lbl, "FocusControl", QVariant::fromValue<QObject*>(edit));
    EXPECT_EQ(lbl->property("FocusControl").value<QObject*>(), edit);
    TComponent* menu = FindClass(QStringLiteral("TMainMenu"))->create(form.data());
    Set(form.data(), "Menu", QVariant::fromValue<QObject*>(menu));
    // Compared through the typed getter, to show that the property by name and the method share
    // one value.
    EXPECT_EQ(form->Menu(), menu);
    // Set while the form is not yet shown, so this chooses the control without needing a real
    // focus.
    Set(form.data(), "ActiveControl", QVariant::fromValue<QObject*>(edit));
    EXPECT_EQ(form->ActiveControl(), edit);
    TComponent* popup = FindClass(QStringLiteral("TPopupMenu"))->create(form.data());
    Set(edit, "PopupMenu", QVariant::fromValue<QObject*>(popup));
    EXPECT_EQ(edit->PopupMenu(), popup);
}
