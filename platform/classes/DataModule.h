#pragma once
// A data module: a non-visual root of a description, with creation and
// destruction events.

#include "Classes.h"

class TDataModule : public TComponent, public TConstructible {
    Q_OBJECT
    Q_PROPERTY(TNotifyEvent OnCreate MEMBER OnCreate)
    Q_PROPERTY(TNotifyEvent OnDestroy MEMBER OnDestroy)
    // Design-time geometry kept in descriptions.
    Q_PROPERTY(int Left MEMBER FLeft)
    Q_PROPERTY(int Top MEMBER FTop)
    Q_PROPERTY(int Width MEMBER FWidth)
    Q_PROPERTY(int Height MEMBER FHeight)
    Q_PROPERTY(bool OldCreateOrder MEMBER FOldCreateOrder)

public:
    explicit TDataModule(TComponent* owner);
    ~TDataModule() override;

    void Construct() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;

protected:
    void BeforeDestruction() override;

private:
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    bool FOldCreateOrder = false;
};
