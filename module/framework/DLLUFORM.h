#pragma once
// The list-of-values dialog of the lookup buttons: it runs the button's query
// on the application server, lets the user search the rows and accept one,
// and copies the chosen columns into the button's values and, while the
// destination record is edited or inserted, into its fields.

#include "Buttons.h"
#include "DataSource.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Images.h"
#include "SClientDataSet.h"
#include "StdCtrls.h"
#include "StringList.h"
#include "ZNavegador.h"
#include "ZPField.h"
#include "ZSDBQbe.h"
#include "ZelmorDBgrid.h"
#include "ZsCmbCodigo.h"

class TCustomRemoteServer;
class TDataSet;

class TCaptura : public TForm {
    Q_OBJECT
    Q_PROPERTY(TPanel* Panel2 MEMBER Panel2)
    Q_PROPERTY(TBitBtn* BitBtnAceptar MEMBER BitBtnAceptar)
    Q_PROPERTY(TBitBtn* BitBtn2 MEMBER BitBtn2)
    Q_PROPERTY(TZSDBQbe* ZSDBQbe1 MEMBER ZSDBQbe1)
    Q_PROPERTY(TBitBtn* BitBtn3 MEMBER BitBtn3)
    Q_PROPERTY(TPanel* sistemas MEMBER sistemas)
    Q_PROPERTY(TImage* ImgZelmor MEMBER ImgZelmor)
    Q_PROPERTY(TLabel* Label1 MEMBER Label1)
    Q_PROPERTY(TLabel* LblVersion MEMBER LblVersion)
    Q_PROPERTY(TLabel* LblNmVersion MEMBER LblNmVersion)
    Q_PROPERTY(TDataSource* Datos1 MEMBER Datos1)
    Q_PROPERTY(TLabel* Label3 MEMBER Label3)
    Q_PROPERTY(TZsCmbCodigo* CmbCampos MEMBER CmbCampos)
    Q_PROPERTY(TLabel* Label4 MEMBER Label4)
    Q_PROPERTY(TEdit* edtBusqueda MEMBER edtBusqueda)
    Q_PROPERTY(TLabel* Label5 MEMBER Label5)
    Q_PROPERTY(TEdit* edtValor MEMBER edtValor)
    Q_PROPERTY(TSpeedButton* SpeedButton1 MEMBER SpeedButton1)
    Q_PROPERTY(SClientDataSet* CdsTmp MEMBER CdsTmp)
    Q_PROPERTY(TZNavegador* ZNavegador1 MEMBER ZNavegador1)
    Q_PROPERTY(TZelmorDBgrid* DBGrid1 MEMBER DBGrid1)

public:
    explicit TCaptura(TComponent* owner);
    ~TCaptura() override;

    TPanel* Panel2 = nullptr;
    TBitBtn* BitBtnAceptar = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TZSDBQbe* ZSDBQbe1 = nullptr;
    TBitBtn* BitBtn3 = nullptr;
    TPanel* sistemas = nullptr;
    TImage* ImgZelmor = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* LblVersion = nullptr;
    TLabel* LblNmVersion = nullptr;
    TDataSource* Datos1 = nullptr;
    TLabel* Label3 = nullptr;
    TZsCmbCodigo* CmbCampos = nullptr;
    TLabel* Label4 = nullptr;
    TEdit* edtBusqueda = nullptr;
    TLabel* Label5 = nullptr;
    TEdit* edtValor = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    SClientDataSet* CdsTmp = nullptr;
    TZNavegador* ZNavegador1 = nullptr;
    TZelmorDBgrid* DBGrid1 = nullptr;

    Q_INVOKABLE void BitBtnAceptarClick(TObject* Sender);
    Q_INVOKABLE void CdsTmpAfterOpen(TDataSet* DataSet);
    Q_INVOKABLE void CmbCamposClick(TObject* Sender);
    Q_INVOKABLE void DBGrid1DblClick(TObject* Sender);
    Q_INVOKABLE void Datos1DataChange(TObject* Sender, TField* Field);
    Q_INVOKABLE void FormShow(TObject* Sender);
    Q_INVOKABLE void SpeedButton1Click(TObject* Sender);
    Q_INVOKABLE void edtBusquedaChange(TObject* Sender);
    Q_INVOKABLE void edtBusquedaKeyPress(TObject* Sender, QChar& Key);

private:
    friend bool AbrirCaptura(TZPField* boton);
    friend bool EjecutarCaptura(TCustomRemoteServer* Servidor, TDataSet* DataSet, TStringList* SQL,
                                TStringList* Variables, TStringList* Destino, TStringList* Valores,
                                TStringList* Titulos, const QString& Titulo);

    // The copy of the accepted row; a misconfigured line is told and ends it.
    void Copiar();

    bool FBoAbrir = true;
    TStringList* FValores = nullptr;
    TStringList* FVariables = nullptr;
    TStringList* FDestino = nullptr;
    QPointer<TDataSet> FDataSet;
};

extern TCaptura* Captura;

// Runs the capture of a lookup button on Captura; true when a row was accepted.
bool AbrirCaptura(TZPField* boton);
// The capture with the button's members one by one; the copy reads the
// current button's LookUpField, so the module calls it through AbrirCaptura.
bool EjecutarCaptura(TCustomRemoteServer* Servidor, TDataSet* DataSet, TStringList* SQL, TStringList* Variables,
                     TStringList* Destino, TStringList* Valores, TStringList* Titulos, const QString& Titulo);
