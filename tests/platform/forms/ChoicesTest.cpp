// Combo box, list box, check box and radio group: items, selection and the
// events a user's choice runs (and code's does not, where the platform said so).
#include "Choices.h"
#include "FormFixture.h"
#include "Lists.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

class Choices : public FormFixture {};

TEST_F(Choices, ComboItemsIndexAndTheEventsOfAUsersChoice)
{
    auto* combo = Add<TComboBox>(nullptr, 10, 10, 200);
    // A list style without typing, so the text can only come from an item.
    combo->SetStyle(TComboBox::csDropDownList);
    QStringList events;
    combo->OnClick = [&](TObject*) { events << "click " + QString::number(combo->ItemIndex()); };
    combo->OnChange = [&](TObject*) { events << "change " + combo->Text(); };
    combo->SetItems({QStringLiteral("P-CXP (P)"), QStringLiteral("C-CXC (C)"), QStringLiteral("G-Gasto (G)")});
    // Filling the list selects nothing; the index stays at -1 until something sets it.
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Items().size(), 3);
    // From code: no event.
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->Text(), QStringLiteral("C-CXC (C)"));
    // Valid indexes are 0 to 2; one past the end clears the selection instead of stopping at the
    // last item.
    combo->SetItemIndex(7);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_TRUE(events.isEmpty());

    // Gives the Down key a known start: from 0 it moves to 1. This runs no event either, as the
    // list checked below holds only what the key caused.
    combo->SetItemIndex(0);
    ShowActive();
    combo->SetFocus();
    Press(Qt::Key_Down);
    // One key press runs both events, OnClick first, and each handler already reads the new index
    // and text.
    EXPECT_EQ(events, (QStringList{"click 1", "change C-CXC (C)"}));
    // New items clear the selection.
    combo->SetItems({QStringLiteral("uno")});
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->SetDropDownCount(15);
    EXPECT_EQ(static_cast<QComboBox*>(combo->Widget())->maxVisibleItems(), 15);
}

TEST_F(Choices, OwnerDrawnComboIsAListWithoutAnEditPart)
{
    auto* combo = Add<TComboBox>(nullptr, 10, 10, 200);
    auto* qcombo = static_cast<QComboBox*>(combo->Widget());
    EXPECT_TRUE(qcombo->isEditable()); // csDropDown
    // Changing the style alters the existing Qt widget, so the qcombo pointer taken earlier stays
    // valid.
    combo->SetStyle(TComboBox::csOwnerDrawFixed);
    EXPECT_FALSE(qcombo->isEditable());
    combo->SetItems({QStringLiteral("BANCO"), QStringLiteral("CORPORACION")});
    // Without an edit part, setting the text looks for an item with that text: "CORPORACION" is
    // found at 1, while "otra" matches none and clears the selection.
    combo->SetText(QStringLiteral("CORPORACION"));
    EXPECT_EQ(combo->ItemIndex(), 1);
    combo->SetText(QStringLiteral("otra"));
    EXPECT_EQ(combo->ItemIndex(), -1);
}

TEST_F(Choices, TypingInADropDownComboRunsChange)
{
    auto* combo = Add<TComboBox>(nullptr, 10, 10, 200);
    combo->SetItems({QStringLiteral("uno"), QStringLiteral("dos")});
    int changes = 0, clicks = 0;
    combo->OnChange = [&](TObject*) { ++changes; };
    combo->OnClick = [&](TObject*) { ++clicks; };
    // An editable combo accepts text that is in no item, and setting it from code stays silent.
    combo->SetText(QStringLiteral("x"));
    EXPECT_EQ(changes, 0);
    ShowActive();
    combo->SetFocus();
    Type(QStringLiteral("yz"));
    EXPECT_EQ(combo->Text(), QStringLiteral("xyz"));
    // One change for each typed character: "xy", then "xyz". OnClick stays at 0 because typing
    // picks no item.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Choices, ListBoxItemsAndClick)
{
    auto* list = Add<TListBox>(nullptr, 10, 10, 200, 100);
    int clicks = 0;
    list->OnClick = [&](TObject*) { ++clicks; };
    list->SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    list->SetItemIndex(2);
    EXPECT_EQ(list->ItemIndex(), 2);
    // Selecting from code runs no click; the mouse click below does.
    EXPECT_EQ(clicks, 0);
    ShowActive();
    auto* qlist = static_cast<QListWidget*>(list->Widget());
    // A QListWidget takes its mouse events on the viewport, and visualItemRect gives coordinates
    // in it, so the click must go there and not to the list itself.
    QTest::mouseClick(qlist->viewport(), Qt::LeftButton, {}, qlist->visualItemRect(qlist->item(0)).center());
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Choices, CheckBoxRunsClickOnEveryChangeOfState)
{
    auto* box = Add<TCheckBox>(nullptr, 10, 10, 200);
    box->SetCaption(QStringLiteral("Tipo de Nómina"));
    QList<bool> clicks;
    // Records the state as seen from inside the handler, which shows that Checked has already
    // changed when the click runs.
    box->OnClick = [&](TObject*) { clicks << box->Checked(); };
    box->SetChecked(true);
    // The state is the same, so no second click runs. Unlike the combo and the list box, a change
    // from code does count.
    box->SetChecked(true);
    EXPECT_EQ(clicks, QList<bool>{true});
    ShowActive();
    QTest::mouseClick(box->Widget(), Qt::LeftButton);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, (QList<bool>{true, false}));
    box->SetAllowGrayed(true);
    box->SetState(TCheckBox::cbGrayed);
    // Grayed is a third state that Checked reports as false; only State tells it apart from
    // unchecked.
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(box->State(), TCheckBox::cbGrayed);
}

TEST_F(Choices, RadioGroupColumnsFillTopToBottom)
{
    auto* group = Add<TRadioGroup>(nullptr, 10, 10, 300, 120);
    group->SetCaption(QStringLiteral("  Maneja Terceros  "));
    group->SetColumns(2);
    group->SetItems({QStringLiteral("Sí"), QStringLiteral("No"), QStringLiteral("Tal vez"), QStringLiteral("Otro"), QStringLiteral("Quinto")});
    // Five items in two columns: three in the first, two in the second.
    int column, row;
    // Pairs of column and row, by item index. With three rows to a column, item 4 falls in column
    // 4 / 3 = 1 at row 4 % 3 = 1.
    const int expected[][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}};
    for (int i = 0; i < 5; ++i) {
        group->ItemCell(i, column, row);
        EXPECT_EQ(column, expected[i][0]) << i;
        EXPECT_EQ(row, expected[i][1]) << i;
    }
    ShowActive();
    // Positions are read after the form is shown, when the buttons have been laid out. All are
    // relative to the same parent, so they can be compared directly.
    const auto pos = [&](int i) { return group->Button(i)->geometry().topLeft(); };
    EXPECT_EQ(pos(0).x(), pos(1).x());
    EXPECT_LT(pos(0).y(), pos(1).y());
    EXPECT_GT(pos(3).x(), pos(0).x());
    // Item 3 starts the second column, so it sits level with item 0 and to its right.
    EXPECT_EQ(pos(3).y(), pos(0).y());
    EXPECT_EQ(group->Button(0)->text(), QStringLiteral("Sí"));
}

TEST_F(Choices, RadioGroupItemIndexByCodeAndByTheUser)
{
    auto* group = Add<TRadioGroup>(nullptr, 10, 10, 300, 80);
    group->SetItems({QStringLiteral("Sí"), QStringLiteral("No")});
    QList<int> clicks;
    group->OnClick = [&](TObject*) { clicks << group->ItemIndex(); };
    // Code runs the click, as on the platform; the same index does not.
    group->SetItemIndex(1);
    // Repeats the index already set, so the list of clicks must still hold a single 1.
    group->SetItemIndex(1);
    EXPECT_TRUE(group->Button(1)->isChecked());
    EXPECT_EQ(clicks, QList<int>{1});
    // -1 leaves no button checked, a state the user cannot reach by clicking, and it counts as a
    // change that runs the click.
    group->SetItemIndex(-1);
    EXPECT_FALSE(group->Button(0)->isChecked());
    EXPECT_FALSE(group->Button(1)->isChecked());
    EXPECT_EQ(clicks, (QList<int>{1, -1}));
    // Past the end the index stops at the last item, here 1, where the combo would go to -1.
    // Coming from -1 this is a change, so it adds a click.
    group->SetItemIndex(9);
    EXPECT_EQ(group->ItemIndex(), 1);

    ShowActive();
    // On the indicator: the centre of a wide button is empty space.
    QRadioButton* yes = group->Button(0);
    QStyleOptionButton option;
    // The style works out the indicator from the button's size and state, so the option is filled
    // from the button once it is on screen.
    option.initFrom(yes);
    const QRect indicator = yes->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, yes);
    QTest::mouseClick(yes, Qt::LeftButton, {}, indicator.center());
    EXPECT_EQ(group->ItemIndex(), 0);
    // In order: set to 1, cleared to -1, 9 brought down to 1, and the user's click on item 0.
    EXPECT_EQ(clicks, (QList<int>{1, -1, 1, 0}));
    // Arrow keys move the choice within the group.
    group->SetFocus();
    Press(Qt::Key_Down);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(clicks.last(), 1);
    // Fewer items keep the choice within them.
    group->SetItems({QStringLiteral("Uno")});
    // Index 1 no longer exists with a single item, so the choice moves to 0.
    EXPECT_EQ(group->ItemIndex(), 0);
}

TEST_F(Choices, RadioGroupIndexReadBeforeItsItemsIsKept)
{
    // A description gives ItemIndex before Items.
    form->BeginLoading();
    // Created while the form is loading, when an index may arrive with no items to check it
    // against. Outside loading an index is held to the items present, as the test above shows with
    // 9.
    auto* group = Add<TRadioGroup>(nullptr, 10, 10, 300, 80);
    int clicks = 0;
    group->OnClick = [&](TObject*) { ++clicks; };
    group->SetItemIndex(1);
    group->SetItems({QStringLiteral("D - Débito"), QStringLiteral("C - Crédito")});
    // Once loading ends the index must be within the items and its button checked.
    form->EndLoading();
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_TRUE(group->Button(1)->isChecked());
    // Neither the stored index nor its later use counts as a click, although setting an index from
    // code normally does.
    EXPECT_EQ(clicks, 0);
}
