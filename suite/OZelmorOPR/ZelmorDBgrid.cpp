/*
 * Chooses the colour of each grid cell, and has the model repaint whenever one of the three
 * colours is set.
 */
#include "ZelmorDBgrid.h"

#include "ClassRegistry.h"

Z_REGISTER_CLASS(TZelmorDBgrid);

TZelmorDBgrid::TZelmorDBgrid(TComponent* owner) : TDBGrid(owner) {}

void TZelmorDBgrid::SetColorFilaA(TColor color)
{
    FColorFilaA = color;
    Repaint();
}

void TZelmorDBgrid::SetColorFilaB(TColor color)
{
    FColorFilaB = color;
    Repaint();
}

void TZelmorDBgrid::SetColorFoco(TColor color)
{
    FColorFoco = color;
    Repaint();
}

void TZelmorDBgrid::Repaint()
{
    // Colours may be set before the grid has a model.
    if (Model())
        Model()->Repaint();
}

TColor TZelmorDBgrid::CellColor(int recNo, const TColumn* column, bool current) const
{
    // Tested first, so the current record stands out even in columns with their own colour.
    if (current)
        return FColorFoco;
    if (column->IsColorAssigned())
        return column->Color();
    return recNo % 2 == 1 ? FColorFilaA : FColorFilaB;
}
