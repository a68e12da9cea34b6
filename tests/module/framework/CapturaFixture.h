#pragma once
// The capture dialog over the real application server on a fresh demo
// database: Captura created as at start-up, one logged-in connection, a
// small destination dataset shaped like a scheme (COD_CONT, NOM_CONT,
// MAN_CLAV) holding one record, and lookup buttons made per test.
//
// The server is seen through a thin wrapper that records every open (text
// and parameters), so a test sees what reached it, and can refuse one.

#include "AppServer.h"
#include "Application.h"
#include "DLLUFORM.h"
#include "DataTestSupport.h"
#include "SDCOMConnection.h"
#include "DemoServer.h"
#include "TestSupport.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace ztest {

struct AperturaVista {
    QString provider;
    QString texto;
    zclient::ParamList parametros;
};

class CapturaFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A button over the fixture's connection and destination.
    TZPField* Boton(const QStringList& sql, const QStringList& variables, const QStringList& destino,
                    const QStringList& titulos = {});
    // The destination's current record: "COD_CONT|NOM_CONT|MAN_CLAV".
    QString Registro() const;
    // Opens for the texts that reached DtsPTemporal.
    QStringList TextosTemporal() const;

    // Inside a modal action: the dialog active and ready for keys.
    static void Activar(TForm* forma);

    std::unique_ptr<DemoServer> db;
    TComponent* duenio = nullptr;
    SDCOMConnection* conexion = nullptr;
    TMemDataSet* destino = nullptr;
    TSmallintField* codCont = nullptr;
    TStringField* nomCont = nullptr;
    TStringField* manClav = nullptr;
    std::shared_ptr<QList<AperturaVista>> aperturas = std::make_shared<QList<AperturaVista>>();
    // When 0 or more: that many opens of DtsPTemporal pass, the next is refused.
    std::shared_ptr<int> rehusarTemporal = std::make_shared<int>(-1);
    QString formatoAntes;
};

// The capture grid's column titles as it shows them.
QStringList TitulosDeLaGrilla();

} // namespace ztest
