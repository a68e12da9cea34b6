#pragma once
// The suite's base form: every module's main form derives from it. Its
// description binds the creation, company-change, data-change and key
// handlers by name, so a derived form's handler of the same name takes the
// place of the one here and calls it itself.

#include "Forms.h"

class TField;

class TfrmFormaMaestro : public TForm {
    Q_OBJECT

public:
    explicit TfrmFormaMaestro(TComponent* owner);
    ~TfrmFormaMaestro() override;

    // Sizes the form's client area to ancho x alto (pixels). The host calls
    // this when its own window changes size.
    void CambiarTamano(int ancho, int alto);
    // Sets the height of the client area alone; the width stays.
    void CambiarAltura(int alto);

    Q_INVOKABLE void FormCreate(TObject* Sender);
    Q_INVOKABLE void cmbEmpresaChange(TObject* Sender);
    Q_INVOKABLE void dtsFrmDataChange(TObject* Sender, TField* Field);
    Q_INVOKABLE void FormKeyPress(TObject* Sender, QChar& Key);
};
