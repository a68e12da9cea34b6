// What the host's window answers for the components, without a module loaded.
#include "Application.h"
#include "HostWindow.h"
#include "TestSupport.h"
#include "Translations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(HostWindow, AnswersARequestToOpenAProgramByTellingItCannot)
{
    ModuleLibrary module;
    {
        HostWindow window(module);
        ASSERT_TRUE(bool(Application()->OnOpenProgram));
        ztest::Messages messages;
        Application()->OnOpenProgram(QStringLiteral("C:\\Zelmor\\Tolp\\nm\\ZNmPilgo.dll"));
        EXPECT_EQ(messages.Texts(), QStringList{"Este anfitrión no puede abrir el programa C:\\Zelmor\\Tolp\\nm\\ZNmPilgo.dll."});
    }
    // Gone with the window: the components then say it themselves.
    EXPECT_FALSE(bool(Application()->OnOpenProgram));
}

TEST(HostWindow, LoadsQtsOwnSpanishTexts)
{
    ASSERT_TRUE(LoadQtSpanish()) << "qtbase_es is missing (Debian qt6-translations-l10n)";
    // The edits' context menu and the printer set-up speak Spanish.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Deshacer"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Seleccionar todo"));
    EXPECT_NE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Print"));
}
