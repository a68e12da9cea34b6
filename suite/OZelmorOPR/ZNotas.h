#pragma once
// The notes button: a note per record, kept by the application server under
// the form's name and the value of the key field of the current record.

#include "Buttons.h"

class TDataSet;
class TDataSource;
class TField;

class TZNotas : public TSpeedButton {
    Q_OBJECT
    Q_MOC_INCLUDE("DataSet.h")
    Q_MOC_INCLUDE("DataSource.h")
    Q_PROPERTY(TDataSet* DataSet READ DataSet WRITE SetDataSet)
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Q_PROPERTY(QString TituloForma READ TituloForma WRITE SetTituloForma)
    Q_PROPERTY(QString NombreForma READ NombreForma WRITE SetNombreForma)
    Q_PROPERTY(QString Usuario READ Usuario WRITE SetUsuario)

public:
    explicit TZNotas(TComponent* owner);

    // The dataset: DataSet, else that of DataSource.
    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* dataSet);
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    QString DataField() const { return FDataField; }
    void SetDataField(const QString& name) { FDataField = name; }
    QString TituloForma() const { return FTituloForma; }
    void SetTituloForma(const QString& title) { FTituloForma = title; }
    QString NombreForma() const { return FNombreForma; }
    void SetNombreForma(const QString& name) { FNombreForma = name; }
    QString Usuario() const { return FUsuario; }
    void SetUsuario(const QString& user) { FUsuario = user; }

    // Opens the notes window of the current record (OnClick runs first).
    void Click() override;

    // The note of the current record through the server; raises a clear
    // message when there is no current record or no server.
    QString LeerNota() const;
    void GuardarNota(const QString& text) const;

private:
    // The key of the current record's note: the form's name and the value.
    QString Llave() const;

    QPointer<TDataSet> FDataSet;
    QPointer<TDataSource> FDataSource;
    QString FDataField;
    QString FTituloForma;
    QString FNombreForma;
    QString FUsuario;
};
