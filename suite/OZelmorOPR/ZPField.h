#pragma once
// The lookup button: it carries a lookup request (query lines, the columns to
// take, where they go, titles, caption, connection) for the capture dialog,
// which writes back the accepted values.

#include "Buttons.h"
#include "StringList.h"

#include <functional>

class TDataSet;
class TCustomRemoteServer;

class TZPField : public TSpeedButton {
    Q_OBJECT
    Q_MOC_INCLUDE("DataSet.h")
    Q_MOC_INCLUDE("RemoteServer.h")
    Q_PROPERTY(TCustomRemoteServer* Servidor READ Servidor WRITE SetServidor)
    Q_PROPERTY(TDataSet* DataSet READ DataSet WRITE SetDataSet)
    Q_PROPERTY(TStringList* SQL READ SQL)
    Q_PROPERTY(TStringList* Variables READ Variables)
    Q_PROPERTY(TStringList* Destino READ Destino)
    Q_PROPERTY(TStringList* Titulos READ Titulos)
    Q_PROPERTY(TStringList* Valores READ Valores)
    Q_PROPERTY(QString Titulo READ Titulo WRITE SetTitulo)
    Q_PROPERTY(QString LookUpField READ LookUpField WRITE SetLookUpField)
    Q_PROPERTY(QString ValorLookUp READ ValorLookUp WRITE SetValorLookUp)

public:
    // What a click of any lookup button runs: the capture dialog installs it.
    // True when a row was accepted.
    using CaptureHandler = std::function<bool(TZPField*)>;

    explicit TZPField(TComponent* owner);

    TCustomRemoteServer* Servidor() const;
    void SetServidor(TCustomRemoteServer* server);
    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* dataSet);
    TStringList* SQL() const { return FSQL; }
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

    // Runs OnClick, where the owner fills SQL and asks for the capture;
    // without a handler the button asks for the capture itself.
    void Click() override;

    // Hands this button's request to the installed capture handler; without
    // one the user is told the list is not available. True when accepted.
    bool Capturar();
    // Installs the capture handler of the process; returns the one replaced.
    static CaptureHandler SetCaptureHandler(CaptureHandler handler);

private:
    QPointer<TCustomRemoteServer> FServidor;
    QPointer<TDataSet> FDataSet;
    TStringList* FSQL;
    TStringList* FVariables;
    TStringList* FDestino;
    TStringList* FTitulos;
    TStringList* FValores;
    QString FTitulo;
    QString FLookUpField;
    QString FValorLookUp;
};
