#include "Application.h"
#include "UFormaMaestro.h"

#include <QMetaMethod>
#include <gtest/gtest.h>

namespace {

TEST(FormaMaestro, CambiarTamanoSizesTheClientAreaAndCambiarAlturaItsHeight)
{
    auto* form = Create<TfrmFormaMaestro>(Application());
    form->CambiarTamano(800, 600);
    EXPECT_EQ(form->ClientWidth(), 800);
    EXPECT_EQ(form->ClientHeight(), 600);
    EXPECT_EQ(form->Widget()->size(), QSize(800, 600));
    form->CambiarAltura(300);
    EXPECT_EQ(form->Widget()->size(), QSize(800, 300));
    form->CambiarTamano(-5, -1); // a host's nonsense gives an empty area, not a broken one
    EXPECT_EQ(form->Widget()->size(), QSize(0, 0));
    form->Free();
}

TEST(FormaMaestro, HandlersAreReachableByNameForDerivedForms)
{
    const QMetaObject& mo = TfrmFormaMaestro::staticMetaObject;
    for (const char* signature : {"FormCreate(TObject*)", "cmbEmpresaChange(TObject*)",
                                  "dtsFrmDataChange(TObject*,TField*)", "FormKeyPress(TObject*,QChar&)"})
        EXPECT_GE(mo.indexOfMethod(signature), 0) << signature;
}

// A module's main form: its handlers take the place of the base form's.
class TFormaDerivada : public TfrmFormaMaestro {
    Q_OBJECT
public:
    using TfrmFormaMaestro::TfrmFormaMaestro;
    Q_INVOKABLE void FormCreate(TObject* Sender)
    {
        ++FCreado;
        TfrmFormaMaestro::FormCreate(Sender);
    }
    Q_INVOKABLE void FormKeyPress(TObject* Sender, QChar& Key)
    {
        TfrmFormaMaestro::FormKeyPress(Sender, Key);
        Key = Key.toUpper();
    }
    int FCreado = 0;
};

TEST(FormaMaestro, TheBaseDescriptionBindsTheDerivedFormsHandlers)
{
    auto* form = Create<TFormaDerivada>(Application());
    EXPECT_EQ(form->FCreado, 1);
    QChar key = u'a';
    form->OnKeyPress(form, key);
    EXPECT_EQ(key, u'A');
    form->Free();
}

} // namespace

#include "FormaMaestroTest.moc"
