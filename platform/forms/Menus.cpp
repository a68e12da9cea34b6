/*
 * Builds Qt menus from a tree of items. Each item owns a QAction and gains a QMenu when its first
 * child arrives. A change to the tree travels upward: Insert and Remove call RebuildSubMenu,
 * Changed passes it to the parent, and the root item reports it to its TMenu through ItemsChanged.
 * Property setters skip that route and write to the item's actions through ApplyAction. A main
 * menu answers by refilling its own bar and the merged one; a popup menu rebuilds its root just
 * before it shows.
 */
#include "Menus.h"

#include "Application.h"
#include "ClassRegistry.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

Z_REGISTER_CLASS(TMenuItem);
Z_REGISTER_CLASS(TMainMenu);
Z_REGISTER_CLASS(TPopupMenu);

// The low byte is the key and the high bits are modifiers: 0x4053 splits into 0x53, the letter S,
// and 0x4000, giving Ctrl+S.
QKeySequence ShortCutToKeySequence(int shortCut)
{
    const int vk = shortCut & 0xFF;
    int key = 0;
    // Qt's codes for letters and digits equal these values, so they pass unchanged. Function keys
    // are shifted: 0x74 becomes F1 + 4, which is F5.
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        key = vk;
    else if (vk >= 0x70 && vk <= 0x7B)
        key = Qt::Key_F1 + (vk - 0x70);
    else {
        switch (vk) {
        case 0x08: key = Qt::Key_Backspace; break;
        case 0x0D: key = Qt::Key_Return; break;
        case 0x1B: key = Qt::Key_Escape; break;
        case 0x2D: key = Qt::Key_Insert; break;
        case 0x2E: key = Qt::Key_Delete; break;
        default: return QKeySequence();
        }
    }
    int modifiers = 0;
    if (shortCut & 0x2000)
        modifiers |= Qt::SHIFT;
    if (shortCut & 0x4000)
        modifiers |= Qt::CTRL;
    if (shortCut & 0x8000)
        modifiers |= Qt::ALT;
    return QKeySequence(key | modifiers);
}

// ---------------------------------------------------------------- TMenuItem

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), FAction(new QAction())
{
    // Only FAction is connected, not the submenu's action. The pointer is tested inside the
    // guarded call, so an item destroyed by then is skipped.
    connect(FAction, &QAction::triggered, this, [this] {
        QPointer<TMenuItem> self(this);
        Application()->Guard([self] {
            if (self)
                self->Click();
        });
    });
}

TMenuItem::~TMenuItem()
{
    // Leaving the parent first makes it rebuild its menu while this item's action still exists.
    if (FParent)
        FParent->Remove(this);
    // Children are let go, not deleted; with FParent cleared they won't call back into this item
    // later.
    for (const QPointer<TMenuItem>& item : FItems)
        if (item)
            item->FParent = nullptr;
    // The submenu takes its menuAction with it but not the children's actions, which it doesn't
    // own. FAction has no Qt parent, so it is deleted here.
    delete FSubMenu;
    delete FAction;
}

void TMenuItem::SetCaption(const QString& caption)
{
    FCaption = caption;
    ApplyAction();
}

void TMenuItem::SetChecked(bool checked)
{
    FChecked = checked;
    ApplyAction();
}

void TMenuItem::SetEnabled(bool enabled)
{
    FEnabled = enabled;
    ApplyAction();
}

void TMenuItem::SetVisible(bool visible)
{
    FVisible = visible;
    ApplyAction();
}

void TMenuItem::SetShortCut(int shortCut)
{
    FShortCut = shortCut;
    ApplyAction();
}

void TMenuItem::ApplyAction()
{
    const bool separator = FCaption == QLatin1String("-");
    // Both actions are kept alike, since either may be the one on show.
    QList<QAction*> actions{FAction};
    if (FSubMenu)
        actions << FSubMenu->menuAction();
    for (QAction* a : actions) {
        a->setSeparator(separator);
        // A separator's caption is only its mark; some styles draw a text.
        a->setText(separator ? QString() : FCaption);
        a->setEnabled(FEnabled);
        a->setVisible(FVisible);
        // An item is checkable only while checked, so choosing an unchecked one doesn't make Qt
        // check it.
        a->setCheckable(FChecked);
        a->setChecked(FChecked);
        a->setStatusTip(FHint);
    }
    FAction->setShortcut(ShortCutToKeySequence(FShortCut));
    if (FSubMenu)
        FSubMenu->setTitle(FCaption);
}

// FSubMenu stays once made, so the answer changes at most once in an item's life.
QAction* TMenuItem::Action() const { return FSubMenu ? FSubMenu->menuAction() : FAction; }

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item)
{
    if (!item || item == this)
        return;
    // Removal comes before the index is clamped. Moving a to index 3 in [a, b, c] leaves two
    // items, so 3 becomes 2 and the result is [b, c, a].
    if (item->FParent)
        item->FParent->Remove(item);
    FItems.insert(qBound(0, index, Count()), item);
    item->FParent = this;
    RebuildSubMenu();
}

void TMenuItem::Remove(TMenuItem* item)
{
    if (!FItems.removeAll(item))
        return;
    item->FParent = nullptr;
    RebuildSubMenu();
}

void TMenuItem::RebuildSubMenu()
{
    // Destroyed items leave null pointers behind, which the loop below would dereference.
    FItems.removeAll(nullptr);
    if (!FSubMenu && !FItems.isEmpty()) {
        FSubMenu = new QMenu();
        // The new menuAction starts blank and needs the caption and states set earlier.
        ApplyAction();
    }
    if (FSubMenu) {
        FSubMenu->clear();
        for (const QPointer<TMenuItem>& item : FItems)
            FSubMenu->addAction(item->Action());
    }
    Changed();
}

void TMenuItem::Changed()
{
    // An item whose stand-in changed (it gained its first item) is put back
    // into its parent's menu.
    if (FParent)
        FParent->RebuildSubMenu();
    else if (FMenu)
        FMenu->ItemsChanged();
}

void TMenuItem::Click() { OnClick(this); }

void TMenuItem::SetParentComponent(TComponent* parent)
{
    if (auto* item = qobject_cast<TMenuItem*>(parent))
        item->Add(this);
    else if (auto* menu = qobject_cast<TMenu*>(parent))
        menu->Items()->Add(this);
}

// ---------------------------------------------------------------- TMenu

TMenu::TMenu(TComponent* owner) : TComponent(owner), FItems(new TMenuItem(nullptr)) { FItems->FMenu = this; }

TMenu::~TMenu() { delete FItems; }

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {}

TMainMenu::~TMainMenu()
{
    // Both bars must let go here, before the base destructor deletes the root item.
    ReleaseMenuBar();
    Merge(nullptr);
}

QMenuBar* TMainMenu::MenuBar(QWidget* window)
{
    if (FBar && FBar->parentWidget() != window)
        ReleaseMenuBar();
    if (!FBar) {
        FBar = new QMenuBar(window);
        ItemsChanged();
    }
    return FBar;
}

QMenuBar* TMainMenu::MenuBar() const { return FBar; }

// Deleting the bar also clears the QPointer, which is how MenuBar knows to make a new one.
void TMainMenu::ReleaseMenuBar() { delete FBar.data(); }

QMenuBar* TMainMenu::MergedBar() const { return FMerged; }

void TMainMenu::Merge(QMenuBar* bar)
{
    // The old bar gives up the entries before FMerged changes. An action may have died with its
    // item, hence the null test.
    if (FMerged)
        for (const QPointer<QAction>& action : std::as_const(FMergedActions))
            if (action)
                FMerged->removeAction(action);
    FMergedActions.clear();
    FMerged = bar;
    ItemsChanged();
}

void TMainMenu::ItemsChanged()
{
    if (FBar) {
        FBar->clear();
        for (int i = 0; i < FItems->Count(); ++i)
            FBar->addAction(FItems->Items(i)->Action());
    }
    if (FMerged) {
        // The bar's own entries stay after the menu's.
        for (const QPointer<QAction>& action : std::as_const(FMergedActions))
            if (action)
                FMerged->removeAction(action);
        FMergedActions.clear();
        // With the menu's entries out, this is the bar's own first entry. Inserting A and B before
        // X in [X, Y] gives [A, B, X, Y]; on an empty bar it is nullptr and insertAction appends.
        QAction* before = FMerged->actions().value(0);
        for (int i = 0; i < FItems->Count(); ++i) {
            QAction* action = FItems->Items(i)->Action();
            FMerged->insertAction(before, action);
            FMergedActions << action;
        }
    }
}

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

void TPopupMenu::Popup(int x, int y)
{
    // The handler runs before the count is read, so it can fill or empty the menu.
    OnPopup(this);
    if (FItems->Count() == 0)
        return;
    // The root item's popup holds the entries.
    FItems->RebuildSubMenu();
    if (QMenu* menu = FItems->SubMenu())
        menu->popup(QPoint(x, y));
}
