#pragma once
// The suite's base form: every module's main form derives from it. It brings
// the record grid, the navigator, the query-by-example button, the company
// selector, the connection to the application server and the report
// commands. Its description binds the creation, company-change, data-change
// and key handlers by name, so a derived form's handler of the same name
// takes the place of the one here and calls it itself.

#include "Forms.h"

#include <QPointer>
#include <QVariant>

class TDataSet;
class TDataSource;
class TField;
class TMenuItem;
class TScrollBox;
class TSpeedButton;
class TZNavegador;
class TZNotas;
class TZSDBQbe;
class TZelmorDBgrid;
class TZsCmbCodigo;
class SDCOMConnection;

class TfrmFormaMaestro : public TForm {
    Q_OBJECT

public:
    explicit TfrmFormaMaestro(TComponent* owner);
    ~TfrmFormaMaestro() override;

    // Reads the description and runs the creation handler (the derived
    // form's, which calls the base one), then makes the selected company
    // current, so the form opens on that company's records.
    void Construct() override;

    // Closing would drop a record being edited: it is saved first, as a
    // company change does. A refused save is shown and the form stays.
    bool CloseQuery() override;

    // Sizes the form's window (its menu bar included, while it shows its
    // own) to ancho x alto pixels, bounded by what the screens hold. The host
    // calls this when its own window changes size.
    void CambiarTamano(int ancho, int alto);
    // Sets the height of the window alone; the width stays.
    void CambiarAltura(int alto);

    // Runs a remote function of the application server. parametros is a
    // list of values (or one value); resultado gets the function's value and
    // mensaje its text for the user. 0 accepts, any other value refuses.
    // A server that cannot be reached, or that has no such function, raises.
    Q_INVOKABLE int ExecRemoteFunction(const QString& funcion, const QVariant& parametros, QVariant& resultado,
                                       QString& mensaje);

    // Connects DCOMCnction with the working context and logs in, fills the
    // working-context globals from the answer and the company selector from
    // GN_EMPRE, and selects the working context's company (else the default
    // one). A refused login raises the server's message.
    Q_INVOKABLE void FormCreate(TObject* Sender);
    // Makes the selected company current (the application object's tag and
    // gStCodiEmpr) and re-opens the form's records restricted to it.
    Q_INVOKABLE void cmbEmpresaChange(TObject* Sender);
    Q_INVOKABLE void dtsFrmDataChange(TObject* Sender, TField* Field);
    Q_INVOKABLE void FormKeyPress(TObject* Sender, QChar& Key);

    // The base form's components, by the names the modules use.
    TZelmorDBgrid* DBGFrm() const;
    TZNavegador* ZNvgdrFrm() const;
    TZSDBQbe* DBQbe1() const;
    TZsCmbCodigo* cmbEmpresa() const;
    TScrollBox* ScBFrm() const;
    TDataSource* dtsFrm() const;
    SDCOMConnection* DCOMCnction() const;
    TZNotas* NotasZelmor() const;
    TSpeedButton* spbReporte() const;
    TSpeedButton* spbPreview() const;
    TMenuItem* Imprimir1() const;
    TMenuItem* Imprimir3() const;
    TMenuItem* PrepararPgina1() const;

    // Name of the parameter that carries the current company when the
    // records are re-opened.
    static QString ParametroEmpresa();

    // Starts, from the working-context globals, the connection that a
    // form's creation opens (the server of gStServerName, else
    // gStServerGUID), so that the login is checked while the forms are
    // built; the form's DCOMCnction takes it over when it connects to the
    // same server with the same context. Nothing without a user. The caller
    // drops what is not taken (zclient::DropPendingConnection).
    static void AnticiparConexion();

    // The detail area (ScBFrm) takes the height its controls need, the grid
    // the height that is left, down to a few rows; below that the detail
    // area scrolls.
    void AlignControls() override;

protected:
    // Once visible, the form's data-change handler runs for the current
    // record: what it sets only while the form shows is right from the first
    // showing on.
    void DoShow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize TamanoMaximo() const;
    void AjustarSelector();
    template <class T>
    T* Componente(const char* nombre) const;
    void LlenarEmpresas();
    void ReabrirRegistros(TDataSet* dataSet, int empresa);

    // The records' text as the form last found it, and the restricted text
    // made from it, so a re-open does not restrict twice.
    QString FTextoSinEmpresa;
    QString FTextoConEmpresa;
    bool FSesionIniciada = false;
    bool FRepartiendo = false;
    // The company selector's width in the description: the most it takes.
    int FAnchoSelector = -1;
};
