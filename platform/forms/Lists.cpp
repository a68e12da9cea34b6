/*
 * Wraps the Qt combo box and list box so that user actions reach the control's events while
 * changes made by code stay silent. Qt's change signals do not tell the two apart, so setters
 * raise FUpdating around their work and the signal handlers skip events while it is set. Events
 * run through Application's Guard. Read-only mode keeps the widgets enabled and filters their
 * input with a TReadOnlyGuard, which is created on first use and then only switched on or off.
 */
#include "Lists.h"

#include "Application.h"
#include "ClassRegistry.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

Z_REGISTER_CLASS(TComboBox);
Z_REGISTER_CLASS(TListBox);

// Returning true swallows the event. The wheel is included because it would change a combo box's
// selection even with the list closed.
bool TReadOnlyGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (!Active)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    case QEvent::KeyPress: {
        // The focus still moves on.
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

namespace {
// The control is held in a QPointer and tested inside the guarded call, so a control destroyed by
// then is skipped.
template <class C>
void Guarded(C* control, void (C::*f)())
{
    QPointer<C> self(control);
    Application()->Guard([self, f] {
        if (self)
            (self.data()->*f)();
    });
}
} // namespace

// ---------------------------------------------------------------- TComboBox

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner)
{
    FWidth = 145;
    FHeight = 21;
    FTabStop = true;
    FColor = clWindow;
    FParentColor = false;
    auto* combo = new QComboBox();
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(FDropDownCount);
    SetWidget(combo);
    // Qt reports only a change of index, so picking the current item again runs neither event.
    // Click comes before Change.
    connect(combo, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!FUpdating) {
            Guarded(this, &TComboBox::Click);
            Guarded(this, &TComboBox::Change);
        }
    });
    ConnectEdit();
}

QComboBox* TComboBox::Combo() const { return static_cast<QComboBox*>(FWidget.data()); }

// Must run each time the combo becomes editable, because Qt then creates a new line edit that has
// neither the connection nor the read-only state. textEdited reports typing only, not text set by
// code.
void TComboBox::ConnectEdit()
{
    if (QLineEdit* edit = Combo()->lineEdit()) {
        connect(edit, &QLineEdit::textEdited, this, [this] {
            if (!FUpdating)
                Guarded(this, &TComboBox::Change);
        });
        if (FReadOnlyGuard) {
            edit->installEventFilter(FReadOnlyGuard);
            edit->setReadOnly(FReadOnlyGuard->Active);
        }
    }
}

void TComboBox::SetStyle(TComboBoxStyle style)
{
    FStyle = style;
    if (!FWidget)
        return;
    const bool editable = style == csDropDown || style == csSimple;
    // Going between two editable styles keeps the same line edit. Returning here prevents a second
    // connection to it, which would run Change twice for each key.
    if (editable == Combo()->isEditable())
        return;
    FUpdating = true;
    const int index = Combo()->currentIndex();
    Combo()->setEditable(editable);
    if (editable)
        Combo()->setInsertPolicy(QComboBox::NoInsert);
    Combo()->setCurrentIndex(index);
    FUpdating = false;
    ConnectEdit();
}

QStringList TComboBox::Items() const
{
    QStringList items;
    if (FWidget)
        for (int i = 0; i < Combo()->count(); ++i)
            items << Combo()->itemText(i);
    return items;
}

void TComboBox::SetItems(const QStringList& items)
{
    if (!FWidget)
        return;
    FUpdating = true;
    const QString text = Combo()->isEditable() ? Combo()->currentText() : QString();
    Combo()->clear();
    Combo()->addItems(items);
    // Qt selects the first item added to an empty combo, so the selection is taken back.
    Combo()->setCurrentIndex(-1);
    // The edit part keeps what it showed.
    if (Combo()->isEditable())
        Combo()->setEditText(text);
    FUpdating = false;
}

void TComboBox::AddItem(const QString& item)
{
    if (!FWidget)
        return;
    FUpdating = true;
    const int index = Combo()->currentIndex();
    const QString text = Combo()->isEditable() ? Combo()->currentText() : QString();
    Combo()->addItem(item);
    // Adding to an empty combo would select the new item; restoring the index keeps -1. The text
    // comes last because changing the index overwrites the edit part.
    Combo()->setCurrentIndex(index);
    if (Combo()->isEditable())
        Combo()->setEditText(text);
    FUpdating = false;
}

int TComboBox::ItemIndex() const { return FWidget ? Combo()->currentIndex() : -1; }

void TComboBox::SetItemIndex(int index)
{
    if (!FWidget)
        return;
    // Any index outside the list means no selection: 5 in a list of three becomes -1.
    if (index < -1 || index >= Combo()->count())
        index = -1;
    FUpdating = true;
    Combo()->setCurrentIndex(index);
    // Typed text can stand while the index is already -1, and setting -1 again would not remove
    // it.
    if (index < 0 && Combo()->isEditable())
        Combo()->setEditText(QString());
    FUpdating = false;
}

QString TComboBox::Text() const { return FWidget ? Combo()->currentText() : QString(); }

void TComboBox::SetText(const QString& text)
{
    if (!FWidget)
        return;
    FUpdating = true;
    // A list without an edit part can only show one of its items.
    const int index = Combo()->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    // The index is -1 when no item matches exactly, case included. An editable combo still shows
    // the text; a plain list shows nothing.
    Combo()->setCurrentIndex(index);
    if (Combo()->isEditable())
        Combo()->setEditText(text);
    FUpdating = false;
}

void TComboBox::SetDropDownCount(int count)
{
    FDropDownCount = count;
    // The property keeps the number it was given, while the widget gets at least one row: 0 is
    // stored as 0 but applied as 1.
    if (FWidget)
        Combo()->setMaxVisibleItems(std::max(1, count));
}

void TComboBox::Click() { OnClick(this); }
void TComboBox::Change() { OnChange(this); }

void TComboBox::ApplyColor() { ApplyWidgetColor({QPalette::Base, QPalette::Button}, false); }

void TComboBox::SetReadOnlyState(bool readOnly)
{
    if (!FWidget)
        return;
    if (!FReadOnlyGuard) {
        // The guard is a child of the combo, so Qt deletes it with the widget.
        FReadOnlyGuard = new TReadOnlyGuard(Combo());
        Combo()->installEventFilter(FReadOnlyGuard);
        // Keys typed in the edit part go to the line edit and not to the combo, so it needs the
        // filter too.
        if (QLineEdit* edit = Combo()->lineEdit())
            edit->installEventFilter(FReadOnlyGuard);
    }
    FReadOnlyGuard->Active = readOnly;
    // The filter stops mouse and key events; this also stops text that arrives another way, such
    // as from an input method.
    if (QLineEdit* edit = Combo()->lineEdit())
        edit->setReadOnly(readOnly);
}

// ---------------------------------------------------------------- TListBox

TListBox::TListBox(TComponent* owner) : TWinControl(owner)
{
    FWidth = 121;
    FHeight = 97;
    FTabStop = true;
    FColor = clWindow;
    FParentColor = false;
    auto* list = new QListWidget();
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    SetWidget(list);
    // Arrow keys move the current row as well as the mouse does, so both run Click.
    connect(list, &QListWidget::currentRowChanged, this, [this](int) {
        if (!FUpdating)
            Guarded(this, &TListBox::Click);
    });
    connect(list, &QListWidget::itemDoubleClicked, this, [this] {
        QPointer<TListBox> self(this);
        Application()->Guard([self] {
            if (self)
                self->OnDblClick(self);
        });
    });
}

QListWidget* TListBox::List() const { return static_cast<QListWidget*>(FWidget.data()); }

QStringList TListBox::Items() const
{
    QStringList items;
    if (FWidget)
        for (int i = 0; i < List()->count(); ++i)
            items << List()->item(i)->text();
    return items;
}

void TListBox::SetItems(const QStringList& items)
{
    if (!FWidget)
        return;
    FUpdating = true;
    List()->clear();
    List()->addItems(items);
    // Leaves no row current. Row changes caused by clearing and filling stay silent because
    // FUpdating is still set.
    List()->setCurrentRow(-1);
    FUpdating = false;
}

int TListBox::ItemIndex() const { return FWidget ? List()->currentRow() : -1; }

void TListBox::SetItemIndex(int index)
{
    if (!FWidget)
        return;
    // Same rule as the combo box: an index outside the list clears the selection.
    if (index < -1 || index >= List()->count())
        index = -1;
    FUpdating = true;
    List()->setCurrentRow(index);
    FUpdating = false;
}

void TListBox::Click() { OnClick(this); }

void TListBox::ApplyColor() { ApplyWidgetColor({QPalette::Base}, false); }

void TListBox::SetReadOnlyState(bool readOnly)
{
    if (!FWidget)
        return;
    if (!FReadOnlyGuard) {
        FReadOnlyGuard = new TReadOnlyGuard(List());
        // In a Qt item view, mouse and wheel events arrive at the viewport and keys at the list
        // itself, so the guard must watch both.
        List()->viewport()->installEventFilter(FReadOnlyGuard);
        List()->installEventFilter(FReadOnlyGuard);
    }
    FReadOnlyGuard->Active = readOnly;
}
