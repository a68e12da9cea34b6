#pragma once
// Push buttons (with a modal result, default and cancel), bitmap buttons and
// speed buttons. A speed button draws its glyph; bitmap buttons keep theirs
// undrawn.

#include "Controls.h"

class QPushButton;
class QToolButton;

class TButton : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)

public:
    explicit TButton(TComponent* owner);

    int ModalResult() const { return FModalResult; }
    void SetModalResult(int result) { FModalResult = result; }
    // Enter clicks it while no other button has the focus.
    bool Default() const { return FDefault; }
    void SetDefault(bool isDefault);
    // Esc clicks it.
    bool Cancel() const { return FCancel; }
    void SetCancel(bool cancel) { FCancel = cancel; }

    // Gives the form the button's modal result, then runs OnClick.
    virtual void Click();
    // CM_DIALOGKEY: Enter for the active default button, Esc for a cancel one.
    intptr_t Perform(unsigned msg, intptr_t wParam, intptr_t lParam) override;

    TNotifyEvent OnClick;

protected:
    void ApplyCaption() override;
    // Buttons keep the style's face; only the font's colour shows.
    void ApplyColor() override { ApplyWidgetColor({}, false); }
    QPushButton* PushButton() const;

    int FModalResult = 0;
    bool FDefault = false;
    bool FCancel = false;
};

class TBitBtn : public TButton {
    Q_OBJECT
    Q_PROPERTY(TBitBtnKind Kind READ Kind WRITE SetKind)
    Q_PROPERTY(TPicture* Glyph READ Glyph)
    Q_PROPERTY(int NumGlyphs MEMBER FNumGlyphs)

public:
    enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
    Q_ENUM(TBitBtnKind)

    explicit TBitBtn(TComponent* owner);

    // A kind sets the modal result, default and cancel, and the caption
    // (while a description loads, only when it has none yet).
    TBitBtnKind Kind() const { return FKind; }
    void SetKind(TBitBtnKind kind);
    TPicture* Glyph() const { return FGlyph; }

    // A close button closes its form (and runs no handler).
    void Click() override;

private:
    TBitBtnKind FKind = bkCustom;
    TPicture* FGlyph;
    int FNumGlyphs = 1;
};

class TSpeedButton : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(TPicture* Glyph READ Glyph)
    Q_PROPERTY(int NumGlyphs MEMBER FNumGlyphs)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)

public:
    explicit TSpeedButton(TComponent* owner);

    bool Flat() const { return FFlat; }
    void SetFlat(bool flat);
    TPicture* Glyph() const { return FGlyph; }

    virtual void Click();

    TNotifyEvent OnClick;

protected:
    void ApplyCaption() override;
    void ApplyColor() override { ApplyWidgetColor({}, false); }
    QToolButton* ToolButton() const;

private:
    void ApplyGlyph();

    bool FFlat = false;
    TPicture* FGlyph;
    int FNumGlyphs = 1;
};
