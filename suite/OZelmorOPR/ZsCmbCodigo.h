#pragma once
// A combo box whose items carry a code each: Codigos runs parallel to Items.

#include "Lists.h"

class TZsCmbCodigo : public TComboBox {
    Q_OBJECT
    Q_PROPERTY(QStringList Codigos READ Codigos WRITE SetCodigos)

public:
    explicit TZsCmbCodigo(TComponent* owner);

    QStringList Codigos() const { return FCodigos; }
    void SetCodigos(const QStringList& codes) { FCodigos = codes; }
    void AddCodigo(const QString& code) { FCodigos.append(code); }
    void ClearCodigos() { FCodigos.clear(); }

    // The code of the selected item; empty when nothing is selected or the
    // item has no code.
    QString Codigo() const;
    // Selects the first item with this code (-1 when none has it). Runs no event.
    void SetCodigo(const QString& code);
    // The item index of a code, -1 when no item carries it.
    int IndexOfCodigo(const QString& code) const;

private:
    QStringList FCodigos;
};
