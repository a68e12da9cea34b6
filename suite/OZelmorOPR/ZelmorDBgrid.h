#pragma once
// The suite's record grid: a DB grid whose rows alternate between two
// colours, with the current record in a colour of its own.

#include "DBGrids.h"

class TZelmorDBgrid : public TDBGrid {
    Q_OBJECT
    Q_PROPERTY(int ColorFilaA READ ColorFilaA WRITE SetColorFilaA)
    Q_PROPERTY(int ColorFilaB READ ColorFilaB WRITE SetColorFilaB)
    Q_PROPERTY(int ColorFoco READ ColorFoco WRITE SetColorFoco)

public:
    explicit TZelmorDBgrid(TComponent* owner);

    // Odd records (1, 3, ...) take A, even ones B.
    TColor ColorFilaA() const { return FColorFilaA; }
    void SetColorFilaA(TColor color);
    TColor ColorFilaB() const { return FColorFilaB; }
    void SetColorFilaB(TColor color);
    TColor ColorFoco() const { return FColorFoco; }
    void SetColorFoco(TColor color);

    // The current record takes ColorFoco; a column given a colour of its own
    // (a locked or unlocked column) keeps it; other cells alternate.
    TColor CellColor(int recNo, const TColumn* column, bool current) const override;

private:
    void Repaint();

    TColor FColorFilaA = clWindow;
    TColor FColorFilaB = 0x00F0F0F0;
    TColor FColorFoco = clInfoBk;
};
