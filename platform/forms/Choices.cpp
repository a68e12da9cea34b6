/*
 * Keeps a check box and a radio group in step with their Qt widgets, the control's own field being
 * the state that counts. User changes arrive by Qt signal, update the field and run Click under
 * Guard; changes from code go through the setters, which update field and widget and then call
 * Click directly. Flags hold back the signal handlers while code touches the widgets. During
 * loading the setters run no Click, and the radio group's index stays unchecked until Loaded.
 */
#include "Choices.h"

#include "Application.h"
#include "ClassRegistry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

Z_REGISTER_CLASS(TCheckBox);
Z_REGISTER_CLASS(TRadioGroup);

// ---------------------------------------------------------------- TCheckBox

namespace {
Qt::CheckState ToQt(TCheckBox::TCheckBoxState state)
{
    return state == TCheckBox::cbChecked ? Qt::Checked : state == TCheckBox::cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked;
}
} // namespace

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner)
{
    FWidth = 97;
    FHeight = 17;
    FTabStop = true;
    auto* box = new QCheckBox();
    SetWidget(box);
    connect(box, &QCheckBox::stateChanged, this, [this](int state) {
        // SetState has already stored the value and calls Click itself; without this test a change
        // from code would run Click twice.
        if (FSyncing)
            return;
        // Stored before the FClicksDisabled test, so State() is right even when no click is to
        // run.
        FState = state == Qt::Checked ? cbChecked : state == Qt::PartiallyChecked ? cbGrayed : cbUnchecked;
        if (FClicksDisabled)
            return;
        QPointer<TCheckBox> self(this);
        Application()->Guard([self] {
            if (self)
                self->Click();
        });
    });
}

QCheckBox* TCheckBox::Box() const { return static_cast<QCheckBox*>(FWidget.data()); }

void TCheckBox::ApplyCaption()
{
    if (FWidget)
        Box()->setText(FCaption);
}

void TCheckBox::SetState(TCheckBoxState state)
{
    // Setting the present state again runs no Click.
    if (state == FState)
        return;
    FState = state;
    if (FWidget) {
        FSyncing = true;
        Box()->setCheckState(ToQt(state));
        FSyncing = false;
    }
    // Not under Guard: an exception from the handler reaches the code that set the state.
    if (!FClicksDisabled && !IsLoading())
        Click();
}

void TCheckBox::SetAllowGrayed(bool allow)
{
    FAllowGrayed = allow;
    if (FWidget)
        Box()->setTristate(allow);
}

void TCheckBox::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    ApplyLayoutDirection();
}

void TCheckBox::ApplyLayoutDirection()
{
    // taLeftJustify puts the caption on the left of the box.
    if (FWidget)
        Box()->setLayoutDirection(FAlignment == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

void TCheckBox::Click() { OnClick(this); }

// ---------------------------------------------------------------- TRadioGroup

TRadioGroup::TRadioGroup(TComponent* owner) : TWinControl(owner)
{
    FWidth = 185;
    FHeight = 105;
    FTabStop = true;
    auto* box = new QGroupBox();
    box->setFocusPolicy(Qt::NoFocus);
    SetWidget(box);
    FLayout = new QGridLayout(box);
    FLayout->setContentsMargins(8, 4, 8, 4);
    FLayout->setSpacing(2);
    // Layout and group are children of the box and are destroyed with it.
    FGroup = new QButtonGroup(box);
    FGroup->setExclusive(true);
    connect(FGroup, &QButtonGroup::idClicked, this, [this](int id) {
        // Clicking the button that is already chosen is no change and runs no handler.
        if (FUpdating || id == FItemIndex)
            return;
        FItemIndex = id;
        QPointer<TRadioGroup> self(this);
        Application()->Guard([self] {
            if (self)
                self->Click();
        });
    });
}

QGroupBox* TRadioGroup::Box() const { return static_cast<QGroupBox*>(FWidget.data()); }

void TRadioGroup::ApplyCaption()
{
    if (FWidget)
        Box()->setTitle(FCaption);
}

QRect TRadioGroup::ClientRect() const { return FWidget ? Box()->contentsRect() : QRect(); }

void TRadioGroup::ItemCell(int index, int& column, int& row) const
{
    const int count = int(FItems.size());
    const int columns = std::max(1, FColumns);
    // Rounds up: 5 items in 2 columns need 3 rows, so item 4 stands in column 1, row 1. The lower
    // limit of 1 avoids dividing by zero when there are no items.
    const int rows = std::max(1, (count + columns - 1) / columns);
    column = index / rows;
    row = index % rows;
}

// Replaces all buttons. The grid does not lose columns once it has had them, so after going from 3
// columns to 1 the other two get stretch 0.
void TRadioGroup::Rebuild()
{
    if (!FWidget)
        return;
    for (QRadioButton* button : FButtons) {
        FGroup->removeButton(button);
        delete button;
    }
    FButtons.clear();
    for (int i = 0; i < FItems.size(); ++i) {
        auto* button = new QRadioButton(FItems.at(i), Box());
        int column, row;
        ItemCell(i, column, row);
        // The id is the item index, which the idClicked handler stores as FItemIndex.
        FGroup->addButton(button, i);
        FLayout->addWidget(button, row, column);
        FButtons << button;
    }
    // Columns share the width evenly, as the platform laid them out.
    for (int c = 0; c < FLayout->columnCount(); ++c)
        FLayout->setColumnStretch(c, c < FColumns ? 1 : 0);
    // The new buttons start unchecked, so the selection has to be shown again.
    ShowIndex();
}

void TRadioGroup::ShowIndex()
{
    FUpdating = true;
    // An index past the last button, possible during loading, shows as no choice but is kept.
    if (FItemIndex >= 0 && FItemIndex < FButtons.size()) {
        FButtons.at(FItemIndex)->setChecked(true);
    } else {
        // No button checked: the group has to let go of its choice first.
        FGroup->setExclusive(false);
        for (QRadioButton* button : FButtons)
            button->setChecked(false);
        FGroup->setExclusive(true);
    }
    FUpdating = false;
}

void TRadioGroup::SetItems(const QStringList& items)
{
    FItems = items;
    // With index 4 and three new items the last one, 2, is chosen; an empty list gives -1. No
    // Click runs for this.
    if (!IsLoading() && FItemIndex >= FItems.size())
        FItemIndex = int(FItems.size()) - 1;
    Rebuild();
}

void TRadioGroup::SetItemIndex(int index)
{
    // While a description loads the items may still come after the index.
    if (IsLoading()) {
        FItemIndex = index;
        ShowIndex();
        return;
    }
    // Index 7 with three items becomes 2. The comparison follows the clamp, so asking for 7 again
    // runs no second Click.
    index = std::clamp(index, -1, int(FItems.size()) - 1);
    if (index == FItemIndex)
        return;
    FItemIndex = index;
    ShowIndex();
    Click();
}

void TRadioGroup::SetColumns(int columns)
{
    FColumns = std::clamp(columns, 1, 16);
    Rebuild();
}

QRadioButton* TRadioGroup::Button(int index) const
{
    return index >= 0 && index < FButtons.size() ? FButtons.at(index) : nullptr;
}

QWidget* TRadioGroup::FocusWidget() const
{
    // The group box itself refuses the focus, so it goes to the checked button, else the first;
    // the box is returned when there are no buttons.
    if (QRadioButton* checked = Button(FItemIndex))
        return checked;
    if (!FButtons.isEmpty())
        return FButtons.first();
    return FWidget;
}

void TRadioGroup::Loaded()
{
    TWinControl::Loaded();
    // Items and index are both known now, so the range can be enforced; no Click runs.
    FItemIndex = std::clamp(FItemIndex, -1, int(FItems.size()) - 1);
    ShowIndex();
}

void TRadioGroup::Click() { OnClick(this); }
