#pragma once
// Containers: panel, group box and scroll box.

#include "Controls.h"

class QFrame;
class QGroupBox;
class QLabel;
class QScrollArea;

class TPanel : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TControl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)

public:
    enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
    Q_ENUM(TBevelCut)
    enum TBorderStyle { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    explicit TPanel(TComponent* owner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut bevel);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut bevel);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int width);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);

    // Inside the border and the bevels.
    QRect ClientRect() const override;
    void SetBounds(int left, int top, int width, int height) override;

protected:
    void ApplyCaption() override;

private:
    QFrame* Frame() const;
    void ApplyFrame();

    QLabel* FCaptionLabel;
    TAlignment FAlignment = taCenter;
    TBevelCut FBevelOuter = bvRaised;
    TBevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
};

class TGroupBox : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TGroupBox(TComponent* owner);

    // Below the caption, inside the frame.
    QRect ClientRect() const override;

protected:
    void ApplyCaption() override;
    QGroupBox* Box() const;
};

// A scrolling area: its controls may reach beyond what shows, and scroll
// bars appear as they are needed. An aligned control (a panel filling the
// box) is never made smaller than the controls it holds need: the box
// scrolls instead.
class TScrollBox : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)

public:
    enum TBorderStyle { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    explicit TScrollBox(TComponent* owner);

    QWidget* ClientWidget() const override;
    // The scrolled area, which aligned controls share: what shows, or more
    // when the controls need more.
    QRect ClientRect() const override;
    // The size the controls need: unaligned ones where they stand, aligned
    // ones the extent of the controls they hold (hidden ones too, so the
    // area does not jump when a control shows or hides).
    QSize ContentSize() const;
    // The box's height that shows all of that at this width (frame and a
    // horizontal scroll bar included).
    int HeightFor(int width) const;
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);

    void SetBounds(int left, int top, int width, int height) override;
    // Sizes the scrolled area to the controls it holds.
    void UpdateRange();

protected:
    void ChildChanged() override;
    void Loaded() override;
    QScrollArea* Area() const;

private:
    QPointer<QWidget> FClient;
    TBorderStyle FBorderStyle = bsSingle;
};
