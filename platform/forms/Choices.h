#pragma once
// Choices: check box and radio group.

#include "Controls.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QGridLayout;
class QRadioButton;

class TCheckBox : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(TCheckBoxState State READ State WRITE SetState)
    Q_PROPERTY(bool AllowGrayed READ AllowGrayed WRITE SetAllowGrayed)
    Q_PROPERTY(TControl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TKeyPressEvent OnKeyPress MEMBER OnKeyPress)

public:
    enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
    Q_ENUM(TCheckBoxState)

    explicit TCheckBox(TComponent* owner);

    bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
    // A change of state, by the user or by code, runs Click (as it did on
    // the platform) unless clicks are disabled.
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState state);
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool allow);
    // taRightJustify (the default) puts the box left of the caption.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);

    virtual void Click();

    TNotifyEvent OnClick;

protected:
    void ApplyCaption() override;
    QCheckBox* Box() const;
    void ApplyLayoutDirection();

    // Set while code changes the state without a click (data-aware boxes).
    bool FClicksDisabled = false;

private:
    TCheckBoxState FState = cbUnchecked;
    bool FAllowGrayed = false;
    TAlignment FAlignment = taRightJustify;
    bool FSyncing = false;
};

// A group of radio buttons, one per item, laid out in columns.
class TRadioGroup : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)

public:
    explicit TRadioGroup(TComponent* owner);

    QStringList Items() const { return FItems; }
    // Keeps the selection when it is still an item.
    void SetItems(const QStringList& items);
    // -1: none. Setting it, from code too, runs Click when it changes.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);
    int Columns() const { return FColumns; }
    void SetColumns(int columns);

    // The button of an item, for drawing and tests; nullptr when out of range.
    QRadioButton* Button(int index) const;
    // Column and row an item stands in: the items fill each column from
    // top to bottom before the next.
    void ItemCell(int index, int& column, int& row) const;

    QWidget* FocusWidget() const override;

    virtual void Click();

    TNotifyEvent OnClick;

protected:
    void ApplyCaption() override;
    QRect ClientRect() const override;
    QGroupBox* Box() const;
    void Loaded() override;

private:
    void Rebuild();
    void ShowIndex();

    QStringList FItems;
    int FItemIndex = -1;
    int FColumns = 1;
    QGridLayout* FLayout = nullptr;
    QButtonGroup* FGroup = nullptr;
    QList<QRadioButton*> FButtons;
    bool FUpdating = false;
};
