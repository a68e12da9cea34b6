#pragma once
// Image and progress bar.

#include "Controls.h"

class QProgressBar;

class TImage : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(TPicture* Picture READ Picture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Proportional READ Proportional WRITE SetProportional)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Transparent MEMBER FTransparent)

public:
    explicit TImage(TComponent* owner);

    TPicture* Picture() const { return FPicture; }
    // Stretch fills the control; Proportional keeps the picture's shape
    // (shrinking only unless Stretch); Center centres what is not stretched.
    bool Stretch() const { return FStretch; }
    void SetStretch(bool stretch);
    bool Proportional() const { return FProportional; }
    void SetProportional(bool proportional);
    bool Center() const { return FCenter; }
    void SetCenter(bool center);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);

    // Where the picture is drawn inside the control.
    QRect DestRect() const;

protected:
    void ApplyColor() override {}

private:
    void PictureChanged();

    TPicture* FPicture;
    bool FStretch = false;
    bool FProportional = false;
    bool FCenter = false;
    bool FAutoSize = false;
    bool FTransparent = false;
};

class TProgressBar : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
    Q_PROPERTY(int Step MEMBER FStep)

public:
    explicit TProgressBar(TComponent* owner);

    int Min() const { return FMin; }
    void SetMin(int min);
    int Max() const { return FMax; }
    void SetMax(int max);
    // Kept within Min and Max, as the bar kept it.
    int Position() const { return FPosition; }
    void SetPosition(int position);
    void StepIt() { SetPosition(FPosition + FStep); }
    void StepBy(int delta) { SetPosition(FPosition + delta); }

protected:
    void ApplyColor() override {}

private:
    void ApplyRange();
    QProgressBar* Bar() const;

    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    int FStep = 10;
};
