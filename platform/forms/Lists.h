#pragma once
// List controls: combo box and list box.

#include "Controls.h"

class QComboBox;
class QListWidget;

// Keeps a widget from taking input while its control is read-only.
class TReadOnlyGuard : public QObject {
public:
    using QObject::QObject;
    bool Active = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TComboBox : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(TComboBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int DropDownCount READ DropDownCount WRITE SetDropDownCount)
    Q_PROPERTY(int ItemHeight MEMBER FItemHeight)
    Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TKeyPressEvent OnKeyPress MEMBER OnKeyPress)

public:
    // Owner-drawn styles show their items as a drop-down list does.
    enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
    Q_ENUM(TComboBoxStyle)

    explicit TComboBox(TComponent* owner);

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle style);
    QStringList Items() const;
    // Replaces the items; the selection is cleared, as assigning the list did.
    void SetItems(const QStringList& items);
    void AddItem(const QString& item);
    void ClearItems() { SetItems({}); }
    // -1: nothing selected. Setting it from code runs no event.
    int ItemIndex() const;
    void SetItemIndex(int index);
    QString Text() const;
    void SetText(const QString& text);
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int count);

    TNotifyEvent OnChange;
    TNotifyEvent OnClick;

protected:
    // The user chose an item: Click, then Change. Typing in the edit part
    // runs Change alone.
    virtual void Click();
    virtual void Change();
    void ApplyColor() override;
    // For read-only descendants: the list neither drops down nor changes.
    void SetReadOnlyState(bool readOnly);
    QComboBox* Combo() const;

    bool FUpdating = false;

private:
    void ConnectEdit();

    TComboBoxStyle FStyle = csDropDown;
    int FDropDownCount = 8;
    int FItemHeight = 13;
    TReadOnlyGuard* FReadOnlyGuard = nullptr;
};

class TListBox : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(int ItemHeight MEMBER FItemHeight)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)
    Q_PROPERTY(TKeyPressEvent OnKeyPress MEMBER OnKeyPress)

public:
    explicit TListBox(TComponent* owner);

    QStringList Items() const;
    void SetItems(const QStringList& items);
    int ItemIndex() const;
    void SetItemIndex(int index);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

protected:
    // The user selected an item.
    virtual void Click();
    void ApplyColor() override;
    void SetReadOnlyState(bool readOnly);
    QListWidget* List() const;

    bool FUpdating = false;

private:
    int FItemHeight = 13;
    TReadOnlyGuard* FReadOnlyGuard = nullptr;
};
