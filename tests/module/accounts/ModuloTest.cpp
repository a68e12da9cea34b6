// End to end: the built module loaded by the host's own window, on a fresh
// demo database, shows the main form with the accounts of the working
// context's company. Only the platform's classes are used here: the form's
// own code lives in the loaded library.
#include "AppServer.h"
#include "Application.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "HostWindow.h"
#include "ModuleLibrary.h"
#include "QtPrinting.h"
#include "TestDatabases.h"
#include "TestSupport.h"

#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

using namespace ztest;

namespace {
const QString kClave = QStringLiteral("clave del modulo 3");
}

TEST(Modulo, TheHostShowsTheMainFormWithTheWorkingContextCompanysAccounts)
{
    TestDatabase db(Backend::SQLite);
    CreateDemoDatabase(db.Settings(), kClave);
    zserver::SetDefaultDatabaseSettings(db.Settings());
    {
        ModuleLibrary modulo;
        modulo.Open(QStringLiteral(ZNM_MODULE_FILE));
        HostWindow ventana(modulo);
        ventana.show();
        Messages mensajes;
        HostOptions contexto;
        contexto.protocol = QStringLiteral("TCP");
        contexto.alias = QStringLiteral("ZELMOR");
        contexto.server = QStringLiteral("localhost");
        contexto.user = zserver::kDemoLogin;
        contexto.company = QStringLiteral("3");
        contexto.clientVersion = QStringLiteral("1.0");
        contexto.clientDate = QStringLiteral("01/01/2027");
        ASSERT_TRUE(ventana.StartModule(contexto, kClave)) << mensajes.Texts().join(u'\n').toStdString();
        EXPECT_EQ(mensajes.Count(), 0) << mensajes.Texts().join(u'\n').toStdString();

        auto* forma = qobject_cast<TForm*>(Application()->FindComponent(QStringLiteral("FrmNmVemdo")));
        ASSERT_TRUE(forma);
        EXPECT_TRUE(WaitFor([forma] { return forma->Widget()->isVisible(); }));
        EXPECT_EQ(forma->Caption(), "GESTIÓN DE RECURSOS HUMANOS - Nómina - Definición de Cuentas Contables");
        EXPECT_EQ(Application()->Tag(), 3);

        auto* grid = qobject_cast<TDBGrid*>(forma->FindComponent(QStringLiteral("DBGFrm")));
        ASSERT_TRUE(grid);
        QAbstractItemModel* modelo = grid->Model();
        QSet<QString> enLaForma;
        for (int fila = 0; fila < modelo->rowCount(); ++fila)
            enLaForma << modelo->index(fila, 2).data().toString().trimmed();
        QSet<QString> enLaBase;
        QSqlQuery q(db.Plain());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COD_CUEN FROM NM_VEMDO WHERE COD_EMPR = 3")));
        while (q.next())
            enLaBase << q.value(0).toString().trimmed();
        EXPECT_EQ(modelo->rowCount(), enLaBase.size());
        EXPECT_EQ(enLaForma, enLaBase);

        // The detail panel shows the grid's current account.
        auto* codigo = qobject_cast<TDBEdit*>(forma->FindComponent(QStringLiteral("DBEcod_cuen")));
        ASSERT_TRUE(codigo);
        EXPECT_EQ(codigo->Text().trimmed(), grid->DataSource()->DataSet()->FieldByName("COD_CUEN")->AsString().trimmed());

        ventana.StopModule();
        EXPECT_EQ(Application()->ComponentCount(), 0);
    }
    zserver::SetDefaultDatabaseSettings(std::nullopt);
}

TEST(Modulo, ClosingTheHostSavesTheAccountBeingEditedAndStaysOpenWhenTheSaveIsRefused)
{
    TestDatabase db(Backend::SQLite);
    CreateDemoDatabase(db.Settings(), kClave);
    zserver::SetDefaultDatabaseSettings(db.Settings());
    {
        ModuleLibrary modulo;
        modulo.Open(QStringLiteral(ZNM_MODULE_FILE));
        HostWindow ventana(modulo);
        ventana.show();
        HostOptions contexto;
        contexto.user = zserver::kDemoLogin;
        contexto.company = QStringLiteral("3"); // code and name writable
        ASSERT_TRUE(ventana.StartModule(contexto, kClave));
        auto* forma = qobject_cast<TForm*>(Application()->FindComponent(QStringLiteral("FrmNmVemdo")));
        ASSERT_TRUE(forma);
        auto* grid = qobject_cast<TDBGrid*>(forma->FindComponent(QStringLiteral("DBGFrm")));
        TDataSet* cuentas = grid->DataSource()->DataSet();
        const QString codigo = cuentas->FieldByName("COD_CUEN")->AsString();
        const QString contabilizacion = cuentas->FieldByName("COD_CONT")->AsString();

        // Refused: the message is shown, the window stays, the account stays as typed.
        {
            Messages mensajes;
            cuentas->Edit();
            cuentas->FieldByName("COD_CUEN")->Clear();
            EXPECT_FALSE(ventana.close());
            EXPECT_EQ(mensajes.Count(), 1);
            EXPECT_TRUE(ventana.isVisible());
            EXPECT_EQ(cuentas->State(), dsEdit);
            EXPECT_TRUE(cuentas->FieldByName("COD_CUEN")->IsNull());
            cuentas->Cancel();
        }

        // Typed into the name edit and not yet written: closing saves it.
        auto* nombre = qobject_cast<TDBEdit*>(forma->FindComponent(QStringLiteral("DBEnom_cuen")));
        ASSERT_TRUE(nombre);
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        nombre->SetFocus();
        nombre->SelectAll();
        QTest::keyClicks(nombre->FocusWidget(), QStringLiteral("GUARDADA AL CERRAR"));
        EXPECT_EQ(cuentas->State(), dsEdit);
        Messages mensajes;
        EXPECT_TRUE(ventana.close());
        EXPECT_EQ(mensajes.Count(), 0) << mensajes.Texts().join(u'\n').toStdString();
        EXPECT_EQ(cuentas->State(), dsBrowse);
        QSqlQuery q(db.Plain());
        ASSERT_TRUE(q.prepare(QStringLiteral("SELECT NOM_CUEN FROM NM_VEMDO WHERE COD_EMPR = 3 AND COD_CUEN = :C AND COD_CONT = :K")));
        q.bindValue(QStringLiteral(":C"), codigo);
        q.bindValue(QStringLiteral(":K"), contabilizacion);
        ASSERT_TRUE(q.exec() && q.next());
        EXPECT_EQ(q.value(0).toString().trimmed(), QStringLiteral("GUARDADA AL CERRAR"));
        ventana.StopModule();
    }
    zserver::SetDefaultDatabaseSettings(std::nullopt);
}
