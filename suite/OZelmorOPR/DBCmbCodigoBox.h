#pragma once
// A data-aware code combo: Items are what the user sees, Codigos the codes
// stored, position by position. The field gets the code of the chosen item;
// the chosen item follows the field, none (-1) when no code matches it.

#include "DBCtrls.h"

class TDBCmbCodigoBox : public TDBComboBox {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE SetCodeItems)
    Q_PROPERTY(QStringList Codigos READ Codigos WRITE SetCodigos)

public:
    explicit TDBCmbCodigoBox(TComponent* owner);

    void SetCodeItems(const QStringList& items);
    QStringList Codigos() const { return FCodigos; }
    void SetCodigos(const QStringList& codes);
    // The code of the chosen item; empty when none is chosen or it has none.
    QString Codigo() const;

protected:
    void ShowField(TField* field) override;
    void WriteField(TField* field) override;

private:
    QStringList FCodigos;
};
