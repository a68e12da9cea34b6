#pragma once
// Menus: items nested in items, a form's main menu (a menu bar) and popup
// menus. Each item stands for a QAction; an item with items for a QMenu.

#include "Classes.h"

#include <QKeySequence>
#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TMenu;

class TMenuItem : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(int ShortCut READ ShortCut WRITE SetShortCut)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)

public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    QString Hint() const { return FHint; }
    void SetHint(const QString& hint) { FHint = hint; ApplyAction(); }
    // Virtual key plus scShift ($2000), scCtrl ($4000), scAlt ($8000).
    int ShortCut() const { return FShortCut; }
    void SetShortCut(int shortCut);

    int Count() const { return int(FItems.size()); }
    TMenuItem* Items(int index) const { return FItems.at(index); }
    int IndexOf(TMenuItem* item) const { return int(FItems.indexOf(item)); }
    TMenuItem* Parent() const { return FParent; }
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);

    // Runs OnClick, as choosing the item does.
    virtual void Click();

    // A nested item of a description joins the enclosing item or menu.
    void SetParentComponent(TComponent* parent) override;

    // What stands for the item in its parent's menu or bar.
    QAction* Action() const;
    // The popup of an item with items; nullptr for a plain item.
    QMenu* SubMenu() const { return FSubMenu; }

    TNotifyEvent OnClick;

private:
    friend class TMenu;
    friend class TPopupMenu;
    void ApplyAction();
    void RebuildSubMenu();
    void Changed();

    QString FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    QString FHint;
    int FShortCut = 0;
    QList<QPointer<TMenuItem>> FItems;
    QPointer<TMenuItem> FParent;
    QPointer<TMenu> FMenu;  // set on the root item of a menu
    QAction* FAction = nullptr;
    QMenu* FSubMenu = nullptr;
};

// Key sequence of a platform shortcut value; empty for 0 or unknown keys.
QKeySequence ShortCutToKeySequence(int shortCut);

class TMenu : public TComponent {
    Q_OBJECT
public:
    explicit TMenu(TComponent* owner);
    ~TMenu() override;

    // The root item; its items are the menu's entries.
    TMenuItem* Items() const { return FItems; }

protected:
    friend class TMenuItem;
    virtual void ItemsChanged() {}

    TMenuItem* FItems = nullptr;
};

class TMainMenu : public TMenu {
    Q_OBJECT
public:
    explicit TMainMenu(TComponent* owner);
    ~TMainMenu() override;

    // The menu bar shown by the form whose Menu this is; made on request.
    QMenuBar* MenuBar(QWidget* window);
    QMenuBar* MenuBar() const;
    void ReleaseMenuBar();
    // Shows the menu's entries in another window's bar too (a host that
    // holds the form), before that bar's own entries; nullptr takes them
    // out again.
    void Merge(QMenuBar* bar);
    QMenuBar* MergedBar() const;

protected:
    void ItemsChanged() override;

private:
    QPointer<QMenuBar> FBar;
    QPointer<QMenuBar> FMerged;
    QList<QPointer<QAction>> FMergedActions;
};

class TPopupMenu : public TMenu {
    Q_OBJECT
    Q_PROPERTY(TNotifyEvent OnPopup MEMBER OnPopup)
public:
    explicit TPopupMenu(TComponent* owner);

    // Shows the menu at a screen position and returns at once.
    void Popup(int x, int y);
    // The control whose context menu this popup showed as, last time.
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* component) { FPopupComponent = component; }

    TNotifyEvent OnPopup;

private:
    QPointer<TComponent> FPopupComponent;
};
