// Data-aware controls driven through their widgets: they show the current
// record, put it into edit when the user changes them, and write what is
// pending on focus loss, on CM_EXIT and before a post.
#include "ClassRegistry.h"
#include "DBCtrls.h"
#include "DBFixture.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

// Binds controls to the fixture's data source and acts from both ends: moving or changing the
// dataset to see what a control shows, and typing or clicking in the Qt widget to see what reaches
// the data. A user's change passes through three places that the tests compare separately: the
// control's own text or choice, the field's value, and the stored record read with Stored. CM_EXIT
// or a loss of focus takes it from the first to the second, and Post to the third. Tests that use
// focus or keys call ShowActive first.
class DBControls : public DBFixture {
protected:
    TDBEdit* AddEdit(TField* field, int top)
    {
        auto* edit = Add<TDBEdit>(nullptr, 10, top, 120);
        edit->SetDataSource(src);
        // Bound by name, not by pointer, so a test can later point the edit at another field or at
        // a name that does not exist.
        edit->SetDataField(field->FieldName());
        return edit;
    }
    QLineEdit* Line(TDBEdit* edit) { return static_cast<QLineEdit*>(edit->Widget()); }
    // Replaces the edit's text the way a user does: select all, type.
    void Retype(TDBEdit* edit, const QString& text)
    {
        // Type names no widget, so the edit must hold the focus before the keys are sent.
        edit->SetFocus();
        Line(edit)->selectAll();
        Type(text);
    }
};

TEST_F(DBControls, EditShowsTheCurrentRecordAndFollowsItsChanges)
{
    TDBEdit* edit = AddEdit(name, 10);
    EXPECT_EQ(edit->Text(), QStringLiteral("uno"));
    ds->Next();
    EXPECT_EQ(edit->Text(), QStringLiteral("dos"));
    ds->Edit();
    // A value set from code shows at once, before any post, and Cancel brings the stored "dos"
    // back.
    name->SetAsString(QStringLiteral("otro"));
    EXPECT_EQ(edit->Text(), QStringLiteral("otro"));
    ds->Cancel();
    EXPECT_EQ(edit->Text(), QStringLiteral("dos"));
    // A closed dataset leaves nothing to show. Reopening starts at the first record, hence "uno"
    // and not the "dos" shown before.
    ds->Close();
    EXPECT_EQ(edit->Text(), QString());
    ds->Open();
    EXPECT_EQ(edit->Text(), QStringLiteral("uno"));
    // Case of the field name does not matter.
    edit->SetDataField(QStringLiteral("cod"));
    EXPECT_EQ(edit->Text(), QStringLiteral("A"));
}

TEST_F(DBControls, TypingEditsAndCmExitWritesWithoutMovingTheFocus)
{
    TDBEdit* edit = AddEdit(name, 10);
    // A second control gives the focus somewhere to go, so the Focused() check below means
    // something.
    AddEdit(code, 40);
    ShowActive();
    QStringList changes;
    // Set after the form is shown, so the list holds just what the typing and the writes cause.
    src->OnDataChange = [&](TObject*, TField* f) { changes << (f ? f->FieldName() : QStringLiteral("*")); };
    Retype(edit, QStringLiteral("nuevo"));
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(name->AsString(), QStringLiteral("uno")); // not written yet
    EXPECT_EQ(edit->Text(), QStringLiteral("nuevo"));
    edit->Perform(CM_EXIT, 0, 0);
    EXPECT_EQ(name->AsString(), QStringLiteral("nuevo"));
    EXPECT_TRUE(edit->Focused());
    // "*" comes from the record going into edit, "NAME" from the write on CM_EXIT.
    EXPECT_EQ(changes, (QStringList{"*", "NAME"}));
    // Nothing pending: a second CM_EXIT writes nothing.
    edit->Perform(CM_EXIT, 0, 0);
    EXPECT_EQ(changes.size(), 2);
    // No more is typed than the field holds (NAME holds 20).
    Retype(edit, QStringLiteral("veinticinco caracteres xx"));
    // 11 letters, a space and 8 letters of the next word make 20; the last 5 of the 25 characters
    // typed are dropped.
    EXPECT_EQ(edit->Text(), QStringLiteral("veinticinco caracter"));
}

TEST_F(DBControls, FocusLossAndPostWriteThePendingValue)
{
    TDBEdit* edit = AddEdit(name, 10);
    TDBEdit* other = AddEdit(code, 40);
    ShowActive();
    Retype(edit, QStringLiteral("por foco"));
    other->SetFocus();
    EXPECT_EQ(name->AsString(), QStringLiteral("por foco"));

    // The record is still in edit after the first write, so a single Post stores both fields: NAME
    // already holds its value, COD's is still pending in the control.
    Retype(other, QStringLiteral("ZZ"));
    ds->Post(); // the pending value goes in before the record is stored
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(Stored(1, code), QVariant(QStringLiteral("ZZ")));
    EXPECT_EQ(Stored(1, name), QVariant(QStringLiteral("por foco")));
}

TEST_F(DBControls, RefusedWriteShowsTheMessageAndKeepsEditAndText)
{
    RefuseMal(name);
    TDBEdit* edit = AddEdit(name, 10);
    TDBEdit* other = AddEdit(code, 40);
    ShowActive();
    // Collects the messages from here on, so it must exist before the first refusal.
    ztest::Messages messages;
    Retype(edit, QStringLiteral("MAL"));

    // Called directly, the refusal reaches the caller as an exception. When the focus moves it
    // becomes a message instead, which is why the list below holds one text after two refusals.
    EXPECT_THROW(edit->Perform(CM_EXIT, 0, 0), Exception);
    other->SetFocus(); // the exit raises: the focus stays
    EXPECT_EQ(messages.Texts(), QStringList{"Valor no válido"});
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(edit->Text(), QStringLiteral("MAL"));
    EXPECT_EQ(name->AsString(), QStringLiteral("uno"));
    EXPECT_EQ(ds->State(), dsEdit);

    // Post asks for the pending text first, so the refusal stops it before anything is stored.
    EXPECT_THROW(ds->Post(), Exception);
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(Stored(1, name), QVariant(QStringLiteral("uno")));
    // Corrected, it goes in.
    Retype(edit, QStringLiteral("bien"));
    ds->Post();
    EXPECT_EQ(Stored(1, name), QVariant(QStringLiteral("bien")));
}

TEST_F(DBControls, EditThatCannotModifyTakesNoInput)
{
    // One way to make the edit unable to modify; setUp runs on a fresh edit that is already bound
    // to NAME.
    struct Case {
        const char* what;
        std::function<void(TDBEdit*)> setUp;
    };
    const Case cases[] = {
        {"no auto edit", [this](TDBEdit*) { src->SetAutoEdit(false); }},
        {"read-only control", [](TDBEdit* e) { e->SetReadOnly(true); }},
        {"read-only field", [this](TDBEdit*) { name->SetReadOnly(true); }},
        {"unknown field", [](TDBEdit* e) { e->SetDataField(QStringLiteral("NADA")); }},
    };
    ShowActive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The source and the field outlive each case, so what the one before changed is undone
        // here. Otherwise auto edit, switched off by the first case, would make the later ones
        // pass for the wrong reason.
        src->SetAutoEdit(true);
        name->SetReadOnly(false);
        TDBEdit* edit = AddEdit(name, 10);
        c.setUp(edit);
        // Read after setUp, since binding to an unknown field can change what the edit shows.
        const QString before = edit->Text();
        edit->SetFocus();
        Type(QStringLiteral("x"));
        EXPECT_EQ(edit->Text(), before);
        EXPECT_EQ(ds->State(), dsBrowse);
        // Each case puts its edit in the same place, so the old one goes first.
        edit->Free();
    }
}

TEST_F(DBControls, CheckBoxShowsAndStoresItsValues)
{
    auto* box = Add<TDBCheckBox>(nullptr, 10, 10, 120);
    box->SetValueChecked(QStringLiteral("S"));
    box->SetValueUnchecked(QStringLiteral("N"));
    box->SetDataSource(src);
    box->SetDataField(QStringLiteral("FLAG"));
    EXPECT_EQ(box->State(), TCheckBox::cbChecked);
    ds->Next();
    EXPECT_EQ(box->State(), TCheckBox::cbUnchecked);
    ds->Next();
    EXPECT_EQ(box->State(), TCheckBox::cbGrayed); // null
    // Back to the second record, whose "N" leaves the box unchecked: the first click below then
    // checks it and writes "S".
    ds->Prior();

    // The immediate write: the click handler sends CM_EXIT.
    int clicks = 0;
    // The click already holds the new state when the handler runs, so CM_EXIT can write it to the
    // field from inside.
    box->OnClick = [&](TObject*) {
        ++clicks;
        box->Perform(CM_EXIT, 0, 0);
    };
    ShowActive();
    static_cast<QCheckBox*>(box->Widget())->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(flag->AsString(), QStringLiteral("S"));
    static_cast<QCheckBox*>(box->Widget())->click();
    EXPECT_EQ(flag->AsString(), QStringLiteral("N"));
    // Scrolling shows the other record and runs no click.
    ds->Post();
    // The box stood unchecked on "N" and the first record holds "S", so its state really changes
    // here while the click count stays at 2.
    ds->First();
    EXPECT_EQ(box->State(), TCheckBox::cbChecked);
    EXPECT_EQ(clicks, 2);

    // Read-only: the click is taken back.
    box->SetReadOnly(true);
    static_cast<QCheckBox*>(box->Widget())->click();
    EXPECT_EQ(box->State(), TCheckBox::cbChecked);
    EXPECT_EQ(ds->State(), dsBrowse);
}

TEST_F(DBControls, RadioGroupShowsByValuesAndWritesAtOnceFromItsChange)
{
    auto* group = Add<TDBRadioGroup>(nullptr, 10, 10, 200, 60);
    group->SetItems({QStringLiteral("Sí"), QStringLiteral("No")});
    // Values pair with Items by position: the field's "S" selects item 0, shown as "Sí".
    group->SetValues({QStringLiteral("S"), QStringLiteral("N")});
    group->SetColumns(2);
    group->SetDataSource(src);
    group->SetDataField(QStringLiteral("FLAG"));
    EXPECT_EQ(group->ItemIndex(), 0);
    ds->SetRecNo(3);
    EXPECT_EQ(group->ItemIndex(), -1); // null matches no value
    ds->First();

    QStringList changes;
    group->OnChange = [&](TObject*) {
        // Value() is already that of the new button here, before CM_EXIT has written it to the
        // field.
        changes << group->Value();
        group->Perform(CM_EXIT, 0, 0);
    };
    ShowActive();
    group->Button(1)->click();
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(flag->AsString(), QStringLiteral("N"));
    EXPECT_EQ(changes, QStringList{"N"});
    // Cancel undoes even a value already written to the field, and the group follows it back to
    // "S".
    ds->Cancel();
    EXPECT_EQ(group->ItemIndex(), 0);

    // Without Values the item's text is stored (and cut to the field's size).
    group->SetValues({});
    EXPECT_EQ(group->ItemIndex(), -1); // "S" is no item's text
    group->Button(0)->click();
    EXPECT_EQ(flag->AsString(), QStringLiteral("S")); // "Sí" cut to one character
}

TEST_F(DBControls, ComboListBoxAndMemoWriteTheirChoice)
{
    auto* combo = Add<TDBComboBox>(nullptr, 10, 10, 120);
    combo->SetStyle(TComboBox::csDropDownList);
    combo->SetItems({QStringLiteral("S"), QStringLiteral("N")});
    combo->SetDataSource(src);
    combo->SetDataField(QStringLiteral("FLAG"));
    auto* list = Add<TDBListBox>(nullptr, 10, 40, 120, 60);
    list->SetItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    list->SetDataSource(src);
    list->SetDataField(QStringLiteral("COD"));
    auto* memo = Add<TDBMemo>(nullptr, 10, 110, 120, 60);
    memo->SetDataSource(src);
    memo->SetDataField(QStringLiteral("NAME"));
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(static_cast<QPlainTextEdit*>(memo->Widget())->toPlainText(), QStringLiteral("uno"));

    ShowActive();
    combo->SetFocus();
    // A record that cannot be edited takes the choice back, with no event.
    int events = 0;
    // One counter for both events: a choice that is accepted adds 2, one that is taken back adds
    // 0.
    combo->OnChange = [&](TObject*) { ++events; };
    combo->OnClick = [&](TObject*) { ++events; };
    src->SetAutoEdit(false);
    // Down would move from "S" to "N"; with auto edit off the index must return to 0.
    Press(Qt::Key_Down);
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_EQ(events, 0);
    src->SetAutoEdit(true);
    Press(Qt::Key_Down);
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(events, 2);
    combo->Perform(CM_EXIT, 0, 0);
    EXPECT_EQ(flag->AsString(), QStringLiteral("N"));

    // Selected through the Qt list itself, without focus; the record is already in edit from the
    // combo's change.
    static_cast<QListWidget*>(list->Widget())->setCurrentRow(2);
    list->Perform(CM_EXIT, 0, 0);
    EXPECT_EQ(code->AsString(), QStringLiteral("C"));

    memo->SetFocus();
    Type(QStringLiteral("!"));
    memo->Perform(CM_EXIT, 0, 0);
    // Where the caret stands in the memo is not fixed, so the test asks only that the typed
    // character is somewhere in the text.
    EXPECT_TRUE(name->AsString().contains(QLatin1Char('!')));
    ds->Post();
    EXPECT_EQ(Stored(1, flag), QVariant(QStringLiteral("N")));
    EXPECT_EQ(Stored(1, code), QVariant(QStringLiteral("C")));
}

TEST_F(DBControls, TextAndLookupComboShowAndLookupWritesTheKey)
{
    auto* text = Add<TDBText>(nullptr, 10, 10, 120);
    text->SetDataSource(src);
    text->SetDataField(QStringLiteral("NAME"));
    EXPECT_EQ(text->Caption(), QStringLiteral("uno"));
    ds->Next();
    EXPECT_EQ(text->Caption(), QStringLiteral("dos"));
    ds->First();

    auto* kinds = Create<ztest::TMemDataSet>(form.data());
    ztest::AddField<TStringField>(kinds, QStringLiteral("KEY"), 1);
    ztest::AddField<TStringField>(kinds, QStringLiteral("TEXT"), 20);
    // Each row lists its values in the order the fields were added: KEY, then TEXT.
    kinds->Data = {{QStringLiteral("S"), QStringLiteral("Sí maneja")}, {QStringLiteral("N"), QStringLiteral("No maneja")}};
    kinds->Open();
    auto* kindSource = Create<TDataSource>(form.data());
    kindSource->SetDataSet(kinds);

    auto* lookup = Add<TDBLookupComboBox>(nullptr, 10, 40, 160);
    // Two sources meet in this control: the list source supplies the rows to choose from, the data
    // source the field that holds the chosen key.
    lookup->SetListSource(kindSource);
    lookup->SetKeyField(QStringLiteral("KEY"));
    lookup->SetListField(QStringLiteral("TEXT"));
    lookup->SetDataSource(src);
    lookup->SetDataField(QStringLiteral("FLAG"));
    EXPECT_EQ(lookup->ListTexts(), (QStringList{"Sí maneja", "No maneja"}));
    // FLAG holds "S"; the row whose KEY is "S" supplies the text shown.
    EXPECT_EQ(lookup->Text(), QStringLiteral("Sí maneja"));

    ShowActive();
    lookup->SetFocus();
    Press(Qt::Key_Down);
    EXPECT_EQ(ds->State(), dsEdit);
    // One row down is "No maneja", but the value carried is its key, and that is what CM_EXIT
    // writes to FLAG.
    EXPECT_EQ(lookup->KeyValue(), QVariant(QStringLiteral("N")));
    lookup->Perform(CM_EXIT, 0, 0);
    EXPECT_EQ(flag->AsString(), QStringLiteral("N"));
    EXPECT_EQ(text->Caption(), QStringLiteral("uno"));
}

TEST_F(DBControls, FieldFocusControlFocusesTheFirstBoundControlThatCan)
{
    TDBEdit* hidden = AddEdit(code, 10);
    // Bound to COD before the visible edit, so FocusControl has to pass over it to reach the next
    // one.
    hidden->SetVisible(false);
    TDBEdit* shown = AddEdit(code, 40);
    TDBEdit* other = AddEdit(name, 70);
    ShowActive();
    // The focus starts on a control of another field, so finding it on shown proves that it moved.
    other->SetFocus();
    code->FocusControl();
    EXPECT_TRUE(shown->Focused());
}

TEST_F(DBControls, KindsDeriveAsThePlatformsDid)
{
    // Most pairs name the plain control each one extends; the image and the two lookup controls
    // have a base of another kind.
    const QList<QPair<const QMetaObject*, const char*>> kinds = {
        {&TDBEdit::staticMetaObject, "TEdit"},         {&TDBMemo::staticMetaObject, "TMemo"},
        {&TDBText::staticMetaObject, "TLabel"},        {&TDBCheckBox::staticMetaObject, "TCheckBox"},
        {&TDBRadioGroup::staticMetaObject, "TRadioGroup"}, {&TDBComboBox::staticMetaObject, "TComboBox"},
        {&TDBListBox::staticMetaObject, "TListBox"},   {&TDBImage::staticMetaObject, "TWinControl"},
        {&TDBLookupComboBox::staticMetaObject, "TDBLookupControl"},
        {&TDBLookupListBox::staticMetaObject, "TDBLookupControl"},
    };
    for (const auto& [meta, base] : kinds) {
        SCOPED_TRACE(meta->className());
        // Made through the registry by the name in its meta-object, so a class that is not
        // registered under that name fails here too.
        TComponent* object = FindClass(QLatin1String(meta->className()))->create(form.data());
        // inherits() looks through the whole chain of bases, so the one named need not be the
        // direct parent.
        EXPECT_TRUE(object->inherits(base));
        object->Free();
        EXPECT_GE(meta->indexOfProperty("DataSource"), 0);
        EXPECT_GE(meta->indexOfProperty("DataField"), 0);
    }
}

TEST_F(DBControls, ImageShowsThePictureOfItsBlobFieldAndNothingForNull)
{
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    // QImage writes to a device that is already open; the bytes end up in png, which serves as the
    // blob below.
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");

    auto* pictures = Create<ztest::TMemDataSet>(form.data());
    ztest::AddField<TGraphicField>(pictures, QStringLiteral("FOTO"));
    // One row for each case: a readable picture, a null, and bytes that are no image.
    pictures->Data = {{png}, {QVariant()}, {QByteArray("no es una imagen")}};
    pictures->Open();
    auto* source = Create<TDataSource>(form.data());
    source->SetDataSet(pictures);
    auto* image = Add<TDBImage>(nullptr, 10, 10, 50, 50);
    image->SetDataSource(source);
    image->SetDataField(QStringLiteral("FOTO"));
    // The picture keeps its own 4 by 3 size, not the control's 50 by 50.
    EXPECT_EQ(image->Picture().size(), QSize(4, 3));
    pictures->Next();
    EXPECT_TRUE(image->Picture().isNull());
    pictures->Next();
    EXPECT_TRUE(image->Picture().isNull()); // unreadable bytes show nothing
}

TEST_F(DBControls, TextThatDoesNotConvertIsRefusedWithTheConversionMessage)
{
    auto* numbers = Create<ztest::TMemDataSet>(form.data());
    auto* amount = ztest::AddField<TIntegerField>(numbers, QStringLiteral("VALOR"));
    numbers->Data = {{7}};
    numbers->Open();
    auto* source = Create<TDataSource>(form.data());
    source->SetDataSet(numbers);
    auto* edit = Add<TDBEdit>(nullptr, 10, 10, 120);
    edit->SetDataSource(source);
    edit->SetDataField(QStringLiteral("VALOR"));
    // This edit belongs to the fixture's own dataset, so moving to it leaves the numbers through
    // the loss of focus alone.
    auto* other = AddEdit(code, 40);
    ShowActive();
    ztest::Messages messages;
    Retype(edit, QStringLiteral("siete"));
    other->SetFocus();
    // ASSERT, because at(0) below needs an entry to exist. The wording is left open: any text will
    // do as long as it is not empty.
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_FALSE(messages.Texts().at(0).isEmpty());
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(edit->Text(), QStringLiteral("siete"));
    EXPECT_EQ(amount->AsInteger(), 7);
    // The refused edit still has the focus and its text, so it can be corrected on the spot.
    Retype(edit, QStringLiteral("8"));
    other->SetFocus();
    EXPECT_EQ(amount->AsInteger(), 8);
    // Emptied, the field is cleared.
    edit->SetFocus();
    Line(edit)->selectAll();
    Press(Qt::Key_Delete);
    other->SetFocus();
    // Empty text makes the field null, not 0, and raises no conversion error.
    EXPECT_TRUE(amount->IsNull());
}
