#pragma once
// The lookup button: it carries a lookup request (query lines and their
// parameters, the columns to take, where they go, titles, caption,
// connection) for the capture dialog, which writes back the accepted values.

#include "Buttons.h"
#include "Params.h"
#include "StringList.h"

class TDataSet;
class TCustomRemoteServer;

class TZPField : public TSpeedButton {
    Q_OBJECT
    Q_MOC_INCLUDE("DataSet.h")
    Q_MOC_INCLUDE("RemoteServer.h")
    Q_PROPERTY(TCustomRemoteServer* Servidor READ Servidor WRITE SetServidor)
    Q_PROPERTY(TDataSet* DataSet READ DataSet WRITE SetDataSet)
    Q_PROPERTY(TStringList* SQL READ SQL)
    Q_PROPERTY(TParams* Params READ Params)
    Q_PROPERTY(TStringList* Variables READ Variables)
    Q_PROPERTY(TStringList* Destino READ Destino)
    Q_PROPERTY(TStringList* Titulos READ Titulos)
    Q_PROPERTY(TStringList* Valores READ Valores)
    Q_PROPERTY(QString Titulo READ Titulo WRITE SetTitulo)
    Q_PROPERTY(QString LookUpField READ LookUpField WRITE SetLookUpField)
    Q_PROPERTY(QString ValorLookUp READ ValorLookUp WRITE SetValorLookUp)
    Q_PROPERTY(QString DataBaseName MEMBER FDataBaseName)

public:
    explicit TZPField(TComponent* owner);

    TCustomRemoteServer* Servidor() const;
    void SetServidor(TCustomRemoteServer* server);
    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* dataSet);
    TStringList* SQL() const { return FSQL; }
    // Values of the named parameters of SQL: what comes from data travels
    // bound, never inside the text.
    TParams* Params() const { return FParams; }
    TStringList* Variables() const { return FVariables; }
    TStringList* Destino() const { return FDestino; }
    TStringList* Titulos() const { return FTitulos; }
    TStringList* Valores() const { return FValores; }
    QString Titulo() const { return FTitulo; }
    void SetTitulo(const QString& title) { FTitulo = title; }
    QString LookUpField() const { return FLookUpField; }
    void SetLookUpField(const QString& name) { FLookUpField = name; }
    QString ValorLookUp() const { return FValorLookUp; }
    void SetValorLookUp(const QString& value) { FValorLookUp = value; }

    // Runs OnClick, where the owner fills SQL and starts the capture.
    void Click() override;

private:
    QPointer<TCustomRemoteServer> FServidor;
    QPointer<TDataSet> FDataSet;
    TStringList* FSQL;
    TParams* FParams;
    TStringList* FVariables;
    TStringList* FDestino;
    TStringList* FTitulos;
    TStringList* FValores;
    QString FTitulo;
    QString FLookUpField;
    QString FValorLookUp;
    QString FDataBaseName;
};
