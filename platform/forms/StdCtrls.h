/*
 * Declares a label, a one-line edit and a memo that publish their state as Qt properties over
 * wrapped Qt widgets. Getters for flags, limits and layout read cached private fields, while
 * changes go mostly through setters defined out of line. Mouse presses and text changes pass
 * through virtual methods such as MouseDown and Change, which a subclass can override, and reach
 * the public event members from there.
 */
#pragma once
// Text controls: label, one-line edit and memo.

#include "Controls.h"

// Forward declarations are enough for the pointers returned here; code that uses the widgets
// behind Label(), LineEdit() or Editor() has to include the Qt headers itself.
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class TLabel : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TWinControl* FocusControl READ FocusControl WRITE SetFocusControl)
    Q_PROPERTY(TControl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown)

public:
    // Q_ENUM exposes the enumerator names to the meta-object system, so renaming one changes the
    // text by which Layout can be set.
    enum TTextLayout { tlTop, tlCenter, tlBottom };
    Q_ENUM(TTextLayout)

    explicit TLabel(TComponent* owner);

    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* control);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout layout);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wordWrap);

    // What a press of the mouse does: runs OnMouseDown.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void Click();

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;

protected:
    void ApplyCaption() override;
    void ApplyColor() override;
    // A new font alters the text's extent, so the bounds must follow it; the unforced call leaves
    // them alone while the description is being read.
    void FontChanged() override { AdjustBounds(); }
    void Loaded() override;

private:
    QLabel* Label() const;
    void ApplyAlignment();
    // force: also while the description is read (at its end).
    void AdjustBounds(bool force = false);

    // Becomes null by itself when the control is destroyed, so FocusControl() returns null both
    // before one is set and after it is gone.
    QPointer<TWinControl> FFocusControl;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FAutoSize = true;
    bool FTransparent = false;
    bool FWordWrap = false;
};

class TEdit : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(TEditCharCase CharCase READ CharCase WRITE SetCharCase)
    Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)
    Q_PROPERTY(TKeyPressEvent OnKeyPress MEMBER OnKeyPress)

public:
    enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
    Q_ENUM(TEditCharCase)

    explicit TEdit(TComponent* owner);

    QString Text() const;
    void SetText(const QString& text);
    bool ReadOnly() const { return FReadOnly; }
    // ReadOnly() is not virtual and reads the private FReadOnly, so an override has to call this
    // version for the flag to change.
    virtual void SetReadOnly(bool readOnly);
    // 0: no limit.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int maxLength);
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase charCase);

    void SelectAll();
    // Goes through SetText rather than emptying the widget directly, so clearing follows the same
    // path as an assignment.
    void Clear() { SetText(QString()); }

    TNotifyEvent OnChange;

protected:
    // The text changed, by the user or by code; runs OnChange.
    virtual void Change();
    void ApplyColor() override;
    QLineEdit* LineEdit() const;

private:
    QString Cased(const QString& text) const;

    bool FReadOnly = false;
    int FMaxLength = 0;
    TEditCharCase FCharCase = ecNormal;
};

class TMemo : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
    Q_PROPERTY(bool WantReturns MEMBER FWantReturns)
    Q_PROPERTY(bool WantTabs MEMBER FWantTabs)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)
    Q_PROPERTY(TKeyPressEvent OnKeyPress MEMBER OnKeyPress)

public:
    // Values run from 0 to 3, so ssBoth equals ssHorizontal | ssVertical (1 | 2 = 3); inserting a
    // style in between would break that.
    enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
    Q_ENUM(TScrollStyle)

    explicit TMemo(TComponent* owner);

    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    // Lines joined by line breaks (CR LF, as the platform wrote them).
    QString Text() const;
    void SetText(const QString& text);
    bool ReadOnly() const { return FReadOnly; }
    virtual void SetReadOnly(bool readOnly);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wordWrap);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle style);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int maxLength);

    // WantTabs and WantReturns are MEMBER properties without setters, so a change writes the field
    // directly and shows at the next query here.
    bool WantsTab() const override { return FWantTabs; }
    bool WantsReturn() const override { return FWantReturns; }
    // The key arrives by reference, so a change made to it here is seen by the caller.
    void KeyPress(QChar& key) override;

    TNotifyEvent OnChange;

protected:
    virtual void Change();
    void ApplyColor() override;
    QPlainTextEdit* Editor() const;

private:
    bool FReadOnly = false;
    bool FWordWrap = true;
    TScrollStyle FScrollBars = ssNone;
    bool FWantReturns = true;
    bool FWantTabs = false;
    int FMaxLength = 0;
    bool FTrimming = false;
};
