// The host opens the library, starts the module, unloads it, closes the
// library, and does it all again in the same process: the second start-up
// works as the first (nothing of the first library's types is left behind).
// A program of its own: no other test may hold the library open meanwhile.
#include "Application.h"
#include "Controls.h"
#include "DBGrids.h"
#include "DemoServer.h"
#include "HostWindow.h"
#include "ModuleLibrary.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

TEST(Recarga, TheModuleStartsAgainAfterTheLibraryWasClosedAndOpenedAgain)
{
    // The working context's user (ADMIN, password "clave") logs in.
    ztest::DemoServer servidor{QStringLiteral("otra clave de demostración"), ztest::Backend::SQLite,
                               {{{QStringLiteral("ADMIN"), QStringLiteral("ADMIN"), QStringLiteral("ADM"), true},
                                 QStringLiteral("clave")}}};
    for (int vuelta = 1; vuelta <= 3; ++vuelta) {
        SCOPED_TRACE(vuelta);
        ModuleLibrary modulo;
        modulo.Open(QStringLiteral(ZNM_MODULE_FILE));
        {
            HostWindow ventana(modulo);
            ventana.show();
            ztest::Messages mensajes;
            HostOptions opciones;
            opciones.protocol = QStringLiteral("TCP");
            opciones.user = QStringLiteral("ADMIN");
            opciones.company = QStringLiteral("1");
            opciones.clientVersion = QStringLiteral("1.0.0");
            opciones.clientDate = QStringLiteral("02/03/2024");
            ASSERT_TRUE(ventana.StartModule(opciones, QStringLiteral("clave")))
                << mensajes.Texts().join(u'\n').toStdString();
            EXPECT_EQ(mensajes.Count(), 0) << mensajes.Texts().join(u'\n').toStdString();
            auto* forma = qobject_cast<TForm*>(Application()->FindComponent(QStringLiteral("FrmNmVemdo")));
            ASSERT_TRUE(forma);
            auto* grid = qobject_cast<TDBGrid*>(forma->FindComponent(QStringLiteral("DBGFrm")));
            ASSERT_TRUE(grid);
            EXPECT_GT(grid->Model()->rowCount(), 0);
            EXPECT_EQ(grid->Columns()->Count(), 24);
            ventana.StopModule();
            EXPECT_EQ(Application()->ComponentCount(), 0);
        }
        modulo.Close();
    }
}
