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

#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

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

// The built module started in the host's window for a company, as zhost
// starts it.
class EnElAnfitrion : public ::testing::Test {
protected:
    void Arrancar(const QString& empresa)
    {
        modulo.Open(QStringLiteral(ZNM_MODULE_FILE));
        ventana = std::make_unique<HostWindow>(modulo);
        ventana->show();
        HostOptions contexto;
        contexto.user = zserver::kDemoLogin;
        contexto.company = empresa;
        ASSERT_TRUE(ventana->StartModule(contexto, kClave));
        forma = qobject_cast<TForm*>(Application()->FindComponent(QStringLiteral("FrmNmVemdo")));
        ASSERT_TRUE(forma);
    }
    template <class T>
    T* Componente(const char* nombre) const
    {
        return qobject_cast<T*>(forma->FindComponent(QString::fromLatin1(nombre)));
    }
    void TearDown() override
    {
        if (ventana)
            ventana->StopModule();
        ventana.reset();
        modulo.Close();
    }

    DemoServer db{kClave};
    ModuleLibrary modulo;
    std::unique_ptr<HostWindow> ventana;
    TForm* forma = nullptr;
};

TEST_F(EnElAnfitrion, ClosingTheHostSavesTheAccountBeingEditedAndStaysOpenWhenTheSaveIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Arrancar(QStringLiteral("3"))); // code and name writable
    {
        HostWindow& ventana = *this->ventana;
        auto* grid = Componente<TDBGrid>("DBGFrm");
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
    }
}

// The detail panel scrolls when it does not fit; the grid takes the height
// that is left, so nothing is cut off and no space stays empty.
TEST_F(EnElAnfitrion, TheGridTakesTheHeightTheDetailPanelLeavesAndThePanelScrollsWhenItDoesNotFit)
{
    ASSERT_NO_FATAL_FAILURE(Arrancar(QStringLiteral("1")));
    {
        HostWindow& ventana = *this->ventana;
        auto* grid = Componente<TControl>("DBGFrm");
        auto* caja = Componente<TControl>("ScBFrm");
        auto* panel = Componente<TWinControl>("PnlPrincipal");
        ASSERT_TRUE(grid && caja && panel);
        auto* area = static_cast<QScrollArea*>(caja->Widget());
        // The bottom right corner of what the panel holds.
        QPoint esquina;
        for (int i = 0; i < panel->ControlCount(); ++i) {
            TControl* c = panel->Controls(i);
            esquina = QPoint(std::max(esquina.x(), c->Left() + c->Width()), std::max(esquina.y(), c->Top() + c->Height()));
        }
        const struct {
            int ancho, alto;
        } tamanos[] = {{800, 560}, {1280, 1000}, {800, 400}, {1024, 720}};
        for (const auto& t : tamanos) {
            SCOPED_TRACE(t.alto);
            ventana.resize(t.ancho, t.alto);
            QWidget* centro = ventana.centralWidget();
            ASSERT_TRUE(WaitFor([&] { return forma->Widget()->size() == centro->size(); }));
            QCoreApplication::processEvents();
            // All of the panel can be reached: what it holds lies inside the
            // scrolled area, and a scroll bar shows wherever it is larger than
            // what shows.
            const QSize contenido = area->widget()->size();
            EXPECT_GE(contenido.width(), esquina.x());
            EXPECT_GE(contenido.height(), esquina.y());
            const QSize vista = area->viewport()->size();
            EXPECT_EQ(area->horizontalScrollBar()->isVisible(), contenido.width() > vista.width());
            EXPECT_EQ(area->verticalScrollBar()->isVisible(), contenido.height() > vista.height());
            // The grid takes what is left, never less than a few rows; the
            // panel gets no empty space below it.
            EXPECT_GE(grid->Height(), 120);
            if (grid->Height() > 120) {
                EXPECT_FALSE(area->verticalScrollBar()->isVisible());
                EXPECT_LE(vista.height() - contenido.height(), 0);
            }
            EXPECT_EQ(grid->Top() + grid->Height(), caja->Top());
            EXPECT_EQ(caja->Top() + caja->Height(), forma->ClientHeight());
        }
        // A large window gives the grid more than the 300 pixels of the design.
        ventana.resize(1280, 1000);
        ASSERT_TRUE(WaitFor([&] { return forma->Widget()->height() > 900; }));
        EXPECT_GT(grid->Height(), 500);
    }
}
