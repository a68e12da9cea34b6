// The component library's controls that need no server.
#include "TestSupport.h"
#include "ZsCmbCodigo.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {
class CmbCodigo : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner = new TComponent(nullptr);
        cmb = new TZsCmbCodigo(owner);
        cmb->SetStyle(TComboBox::csDropDownList);
        cmb->SetItems({QStringLiteral("Empresa Uno"), QStringLiteral("Empresa Dos"), QStringLiteral("Sin código")});
        cmb->SetCodigos({QStringLiteral("1"), QStringLiteral("20")});
        cmb->OnChange = [this](TObject*) { changes << cmb->Codigo(); };
    }
    void TearDown() override { owner->Free(); }

    TComponent* owner = nullptr;
    TZsCmbCodigo* cmb = nullptr;
    QStringList changes;
};
} // namespace

TEST_F(CmbCodigo, TheSelectedItemGivesItsParallelCode)
{
    EXPECT_EQ(cmb->Codigo(), QString()); // nothing selected
    cmb->SetItemIndex(1);
    EXPECT_EQ(cmb->Codigo(), QStringLiteral("20"));
    cmb->SetItemIndex(2); // an item beyond the codes has none
    EXPECT_EQ(cmb->Codigo(), QString());
    cmb->SetCodigo(QStringLiteral("1"));
    EXPECT_EQ(cmb->ItemIndex(), 0);
    cmb->SetCodigo(QStringLiteral("999"));
    EXPECT_EQ(cmb->ItemIndex(), -1);
    EXPECT_TRUE(changes.isEmpty()); // selecting from code runs no event
}

TEST_F(CmbCodigo, AUserChoiceRunsOnChangeWithTheNewCode)
{
    cmb->SetItemIndex(0);
    auto* combo = qobject_cast<QComboBox*>(cmb->Widget());
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    EXPECT_EQ(changes, QStringList{QStringLiteral("20")});
}
