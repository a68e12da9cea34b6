#pragma once
// The main form over the in-process application server on a fresh demo
// database: the general data module, the account data module, the main form
// and the banded report form, created in the start-up's order.
//
// The server is the real one, seen through a thin wrapper that records the
// calls of BuscarPathProgramaArreglo and can answer them itself; opens pass
// through in packets, as the form meets them in use.

#include "AppServer.h"
#include "Application.h"
#include "DGnLibre.h"
#include "DNmVemdo.h"
#include "DemoServer.h"
#include "QtPrinting.h"
#include "Globales.h"
#include "RNmVemdo.h"
#include "TestSupport.h"
#include "UNmVemdo.h"
#include "ZSDBQbe.h"
#include "ZelmorDBgrid.h"
#include "ZsCmbCodigo.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace ztest {

struct LlamadasProgramas {
    QList<QVariantList> argumentos;
    // When set, the answer in place of the server's.
    std::optional<QVariant> respuesta;
};

// What the server received, and a failure a test puts in its way.
struct PeticionesServidor {
    // Provider and command text of every open, in order.
    QList<QPair<QString, QString>> aperturas;
    // Runs before each open reaches the server; raising fails the open.
    std::function<void(const QString& proveedor, const QString& texto)> antesDeAbrir;
    // Opens of this provider whose text holds this text.
    int Aperturas(const QString& proveedor, const QString& contiene = QString()) const;
};

// The base form's query-by-example button.
inline TZSDBQbe* BotonQbe() { return FrmNmVemdo->DBQbe1(); }

class FormaCuentas : public ::testing::Test {
protected:
    static inline const QString kClave = QStringLiteral("clave de la forma 7");

    void SetUp() override;
    void TearDown() override;

    // The database the case runs on.
    virtual Backend Base() const { return Backend::SQLite; }
    // Changes of the database before the form exists.
    virtual void PrepararDatos() {}
    // Creates the objects, the form last; its creation runs the first
    // company change for the working-context company.
    void Crear(const QString& empresa = QStringLiteral("1"));
    void Liberar();

    // Chooses a company in the selector, as a user does.
    void Escoger(int empresa);
    // Shows the form and makes it the active window.
    void Mostrar();

    SClientDataSet* Cuentas() const { return DtmNmVemdo->QryNmVemdo; }
    QString Valor(const char* campo) const;
    // Moves to the first account with this code.
    void IrA(const QString& codigo);
    // Moves to the demo's first account of company 1: third parties "S" of
    // type "E", cost centre "S", payroll type and tree ticked, account type
    // "G", operating centre and business unit "G".
    void IrALaPrimera();

    std::unique_ptr<DemoServer> db;
    std::shared_ptr<LlamadasProgramas> programas = std::make_shared<LlamadasProgramas>();
    std::shared_ptr<PeticionesServidor> peticiones = std::make_shared<PeticionesServidor>();
};

} // namespace ztest
