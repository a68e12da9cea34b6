#pragma once
// The query-by-example button. Its criteria (field, operator, value) are kept
// as typed values and reach the server only as bound parameters (:QBE1,
// :QBE2, ...) added to the dataset's Params; a criterion names one of the
// dataset's own data fields, never text the user typed.

#include "Buttons.h"
#include "DBTypes.h"
#include "StringList.h"

#include <QVariant>

class TClientDataSet;
class TDataSet;
class TField;
class TZSDBQbe;

// The criteria dialog; true when accepted (the criteria are then the new ones).
bool EjecutarDialogoQbe(TZSDBQbe* qbe);

class TZSDBQbe : public TSpeedButton {
    Q_OBJECT
    Q_PROPERTY(TStringList* CamposExcluidos READ CamposExcluidos)
    Q_PROPERTY(QString FormatoFecha READ FormatoFecha WRITE SetFormatoFecha)
    Q_PROPERTY(bool UsarFormatoFecha READ UsarFormatoFecha WRITE SetUsarFormatoFecha)
    Q_PROPERTY(bool PermiteFiltro READ PermiteFiltro WRITE SetPermiteFiltro)
    Q_PROPERTY(bool Refrescar READ Refrescar WRITE SetRefrescar)
    Q_PROPERTY(bool SQLUpperCase READ SQLUpperCase WRITE SetSQLUpperCase)
    Q_PROPERTY(TNotifyEvent OnAsignarParametros MEMBER OnAsignarParametros)

public:
    enum TOperador { opIgual, opDistinto, opMenor, opMayor, opMenorIgual, opMayorIgual, opContiene,
                     opEmpiezaPor, opVacio, opNoVacio };
    Q_ENUM(TOperador)

    struct TCriterio {
        QString campo;    // the field's name
        TOperador operador = opIgual;
        QString texto;    // as the user typed it
        QVariant valor;   // converted to the field's type
    };

    explicit TZSDBQbe(TComponent* owner);

    void SetDataset(TDataSet* dataSet);
    TDataSet* Dataset() const;

    // Forgets the criteria and takes the dataset's current command text as
    // the text the criteria are added to.
    void Inicializar(bool todo);
    // Re-opens the dataset: its text, the criteria, then text (for this
    // opening only). Tag 1 says the text already holds WHERE.
    void Zquery(const QString& text);

    // Fields left out of the criteria dialog (names, without regard to case).
    TStringList* CamposExcluidos() const { return FCamposExcluidos; }
    QString FormatoFecha() const { return FFormatoFecha; }
    void SetFormatoFecha(const QString& format) { FFormatoFecha = format; }
    // Dates typed into the criteria are read with FormatoFecha; otherwise
    // with the process's short date format.
    bool UsarFormatoFecha() const { return FUsarFormatoFecha; }
    void SetUsarFormatoFecha(bool on) { FUsarFormatoFecha = on; }
    bool PermiteFiltro() const { return FPermiteFiltro; }
    void SetPermiteFiltro(bool on) { FPermiteFiltro = on; }
    // After the criteria dialog: re-open even when the criteria did not change.
    bool Refrescar() const { return FRefrescar; }
    void SetRefrescar(bool on) { FRefrescar = on; }
    // Text criteria compare without regard to case.
    bool SQLUpperCase() const { return FSQLUpperCase; }
    void SetSQLUpperCase(bool on) { FSQLUpperCase = on; }

    const QList<TCriterio>& Criterios() const { return FCriterios; }
    // Sets one criterion; raises EConvertError with the user's message when
    // the value does not fit the field, and EDatabaseError when the field
    // cannot be queried. An empty text (for operators that need one) removes it.
    void AsignarCriterio(const QString& fieldName, TOperador op, const QString& text);
    void LimpiarCriterios() { FCriterios.clear(); }

    // The fields the criteria dialog offers, in dataset order.
    QList<TField*> CamposConsultables() const;
    static QString TextoOperador(TOperador op);
    static bool OperadorConValor(TOperador op) { return op != opVacio && op != opNoVacio; }

    // Opens the criteria dialog, then re-opens the dataset when accepted.
    void Click() override;

    TNotifyEvent OnAsignarParametros;

private:
    friend bool EjecutarDialogoQbe(TZSDBQbe* qbe);
    TClientDataSet* ClientDataSet() const;
    // The criterion's value checked against the field's type.
    QVariant Convertir(const TField* field, TOperador op, const QString& text) const;
    void TomarTextoBase();
    void Reabrir(const QString& text);

    QPointer<TDataSet> FDataSet;
    TStringList* FCamposExcluidos;
    QString FFormatoFecha;
    bool FUsarFormatoFecha = false;
    bool FPermiteFiltro = true;
    bool FRefrescar = true;
    bool FSQLUpperCase = false;
    QList<TCriterio> FCriterios;
    QString FTextoBase;      // the text the criteria are added to
    QString FTextoPuesto;    // the text this button last gave the dataset
};
