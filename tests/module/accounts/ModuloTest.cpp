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
#include "DemoServer.h"
#include "TestSupport.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace ztest;

namespace {
const QString kClave = QStringLiteral("clave del modulo 3");
}

TEST(Modulo, TheHostShowsTheMainFormWithTheWorkingContextCompanysAccounts)
{
    DemoServer db(kClave);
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
}
