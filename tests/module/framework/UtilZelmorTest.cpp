// The data-control utilities on a small form of real controls.
#include "Application.h"
#include "ClassRegistry.h"
#include "DBCmbCodigoBox.h"
#include "DBGrids.h"
#include "FormFixture.h"
#include "Forms.h"
#include "Graphics.h"
#include "StdCtrls.h"
#include "TestSupport.h"
#include "UtilZelmor.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks the helpers that lock data controls and grid columns by field name, look up a name in a
// list, and process key presses for a form. The fixture puts real controls, created by their
// registered class names, on the form it gets from FormFixture. Most locking tests pass this
// one-name list, with false to lock and true to unlock, and then read colour, ReadOnly and Enabled
// back from the control. The key tests call ProcesarTecla directly with a key they can inspect,
// and the last one goes through typed events.
const QStringList kEmpresa = {QStringLiteral("cod_empr")};

// Every control made here has the form as both owner and parent, so the tests do not delete them.
class Utilidades : public FormFixture {
protected:
    // A control of the class (by its registered name) bound to the field.
    TControl* Control(const char* clase, const QString& campo, int top = 0)
    {
        const auto* k = FindClass(QString::fromLatin1(clase));
        // A class name missing from the registry ends the test with a message that names it,
        // before the null entry would be used.
        if (!k)
            throw Exception(QStringLiteral("clase no registrada: %1").arg(QString::fromLatin1(clase)));
        TComponent* c = k->create(form.data());
        c->SetParentComponent(form.data());
        auto* control = qobject_cast<TControl*>(c);
        control->SetBounds(10, top, 120, 24);
        // Field and colour are set the same way for all classes: DataField goes by property name
        // because TControl is the type they share here.
        control->setProperty("DataField", campo);
        // Yellow is neither the locked nor the unlocked colour, so a control that is still yellow
        // was not repainted.
        control->SetColor(clYellow);
        return control;
    }
    TDBGrid* Grid(const QStringList& campos)
    {
        auto* grid = new TDBGrid(form.data());
        grid->SetParent(form.data());
        grid->SetBounds(0, 100, 380, 150);
        // Columns are added in the order of the list, so position i in campos is Column(i) in the
        // tests.
        for (const QString& campo : campos)
            grid->Columns()->AddColumn()->SetFieldName(campo);
        return grid;
    }
};

// The expected behaviour of one control class. With both flags false, as for TDBText, just the
// colour changes.
struct Clase {
    const char* nombre;
    bool soloLectura; // gets ReadOnly
    bool habilita;    // Enabled instead of colour and ReadOnly
};

// In the order in which ProtegerControl tries them.
const Clase kClases[] = {
    {"TDBEdit", true, false},   {"TDBLookupComboBox", true, false}, {"TDBRadioGroup", false, true},
    {"TDBCheckBox", false, true}, {"TDBComboBox", true, false},     {"TDBImage", true, false},
    {"TDBListBox", true, false}, {"TDBLookupListBox", true, false}, {"TDBMemo", true, false},
    {"TDBText", false, false},
};

TEST_F(Utilidades, EachKindIsLockedAndUnlockedInItsOwnWay)
{
    for (const Clase& clase : kClases) {
        SCOPED_TRACE(clase.nombre);
        TControl* c = Control(clase.nombre, QStringLiteral("cod_empr"));
        // The result tells whether the control was matched and handled; the rest of the pass would
        // mean nothing without it, hence ASSERT.
        ASSERT_TRUE(ProtegerControl(c, false, kEmpresa));
        if (clase.habilita) {
            EXPECT_FALSE(c->Enabled());
            // Kinds that are locked through Enabled keep their colour in both directions, so
            // yellow is expected here and again after unlocking.
            EXPECT_EQ(c->Color(), clYellow);
        } else {
            EXPECT_EQ(c->Color(), clBtnFace);
            EXPECT_TRUE(c->Enabled());
        }
        if (clase.soloLectura) {
            EXPECT_TRUE(c->property("ReadOnly").toBool());
        }
        ASSERT_TRUE(ProtegerControl(c, true, kEmpresa));
        if (clase.habilita) {
            EXPECT_TRUE(c->Enabled());
            EXPECT_EQ(c->Color(), clYellow);
        } else {
            // Unlocking paints the window colour and does not bring back the yellow the control
            // had before it was locked.
            EXPECT_EQ(c->Color(), clWindow);
        }
        if (clase.soloLectura) {
            EXPECT_FALSE(c->property("ReadOnly").toBool());
        }
    }
}

TEST_F(Utilidades, AComponentLibraryControlCountsAsTheKindItDerivesFrom)
{
    // This class has no row in kClases. It must still be handled like a data combo box, with
    // ReadOnly and the button-face colour.
    auto* combo = new TDBCmbCodigoBox(form.data());
    combo->SetParent(form.data());
    combo->SetDataField(QStringLiteral("cod_empr"));
    EXPECT_TRUE(ProtegerControl(combo, false, kEmpresa));
    EXPECT_TRUE(combo->ReadOnly());
    EXPECT_EQ(combo->Color(), clBtnFace);
}

TEST_F(Utilidades, NamesMatchExactlyAndOtherKindsAreLeftAlone)
{
    TControl* mayusculas = Control("TDBEdit", QStringLiteral("COD_EMPR"));
    // The comparison is case-sensitive: "COD_EMPR" does not match "cod_empr", and a refused
    // control keeps its colour and stays writable.
    EXPECT_FALSE(ProtegerControl(mayusculas, false, kEmpresa));
    EXPECT_EQ(mayusculas->Color(), clYellow);
    EXPECT_FALSE(mayusculas->property("ReadOnly").toBool());

    auto* simple = new TEdit(form.data());
    simple->SetParent(form.data());
    simple->setProperty("DataField", QStringLiteral("cod_empr")); // a dynamic property, not a data control
    EXPECT_FALSE(ProtegerControl(simple, false, kEmpresa));
    EXPECT_FALSE(simple->ReadOnly());
    // An empty list matches no control, and a null control gives false instead of failing.
    EXPECT_FALSE(ProtegerControl(Control("TDBEdit", QStringLiteral("cod_empr")), false, {}));
    EXPECT_FALSE(ProtegerControl(nullptr, false, kEmpresa));
}

TEST_F(Utilidades, ProtegerControlesStopsOnceAsManyControlsMatchedAsTheListHasNames)
{
    TControl* primero = Control("TDBEdit", QStringLiteral("cod_empr"), 0);
    TControl* segundo = Control("TDBEdit", QStringLiteral("cod_empr"), 30);
    // The list has one name, so the first match reaches the limit of one and the second control
    // bound to the same field stays as it was.
    ProtegerControles(false, kEmpresa, form.data());
    EXPECT_TRUE(primero->property("ReadOnly").toBool());
    EXPECT_FALSE(segundo->property("ReadOnly").toBool());
    EXPECT_EQ(segundo->Color(), clYellow);

    // Two names: the two controls of the first name use up the count.
    TControl* otro = Control("TDBCheckBox", QStringLiteral("otro"), 60);
    // The count is of matched controls, not of distinct names. The first control matches again
    // although it is already locked, the second makes two, and two names allow two matches, so the
    // check box for "otro" is not reached.
    ProtegerControles(false, {QStringLiteral("cod_empr"), QStringLiteral("otro")}, form.data());
    EXPECT_TRUE(segundo->property("ReadOnly").toBool());
    EXPECT_TRUE(otro->Enabled());
}

TEST_F(Utilidades, ProtegerColumnasPaintsAndLocksTheFirstMatchingColumns)
{
    // Column 0 has another field, columns 1 and 2 share the wanted one, and column 3 differs from
    // it in case only. With a single name in the list just column 1 may change.
    TDBGrid* grid = Grid({QStringLiteral("cod_cuen"), QStringLiteral("cod_empr"), QStringLiteral("cod_empr"),
                          QStringLiteral("COD_EMPR")});
    TDBGridColumns* columnas = grid->Columns();
    ProtegerColumnas(false, kEmpresa, grid);
    EXPECT_FALSE(columnas->Column(0)->ReadOnly());
    EXPECT_TRUE(columnas->Column(1)->ReadOnly());
    EXPECT_EQ(columnas->Column(1)->Color(), clBtnFace);
    EXPECT_FALSE(columnas->Column(2)->ReadOnly());
    EXPECT_FALSE(columnas->Column(3)->ReadOnly());
    ProtegerColumnas(true, kEmpresa, grid);
    EXPECT_FALSE(columnas->Column(1)->ReadOnly());
    // Unlocked columns get clInfoBk, unlike single controls, which get clWindow.
    EXPECT_EQ(columnas->Column(1)->Color(), clInfoBk);
    // With no names nothing is locked, so column 1 keeps the writable state from the previous
    // call.
    ProtegerColumnas(false, {}, grid);
    EXPECT_FALSE(columnas->Column(1)->ReadOnly());
}

TEST(BuscarEnArreglo, GivesTheFirstPositionOrNotFoundWithAnEmptyPosition)
{
    const QStringList lista = {"a", "cod_empr", "b", "cod_empr"};
    // The result is a pair: whether the text was found, and its zero-based position. "cod_empr"
    // stands at 1 and 3, and the first of them is returned.
    EXPECT_EQ(BuscarEnArreglo(QStringLiteral("cod_empr"), lista), QVariantList({true, 1}));
    const QVariantList no = BuscarEnArreglo(QStringLiteral("COD_EMPR"), lista);
    EXPECT_FALSE(no.at(0).toBool());
    // When nothing is found the position is a null variant, not 0 or -1, so callers must test the
    // first element before using the second.
    EXPECT_TRUE(no.at(1).isNull());
    EXPECT_FALSE(BuscarEnArreglo(QString(), {}).at(0).toBool());
}

TEST_F(Utilidades, ProcesarTeclaUpperCasesOnlyTheLettersAToZ)
{
    // Accented letters, digits, punctuation and control characters must come back unchanged. Enter
    // (13) is not in this table because it has its own handling, tested below.
    const struct {
        char16_t tecla, esperada;
    } casos[] = {{u'q', u'Q'}, {u'a', u'A'}, {u'z', u'Z'}, {u'Q', u'Q'}, {u'ñ', u'ñ'}, {u'á', u'á'},
                 {u'é', u'é'}, {u'ü', u'ü'}, {u'5', u'5'}, {u'-', u'-'}, {u' ', u' '}, {8, 8}, {27, 27}};
    for (const auto& caso : casos) {
        QChar key(caso.tecla);
        ProcesarTecla(form.data(), key);
        EXPECT_EQ(key, QChar(caso.esperada)) << int(caso.tecla);
    }
}

TEST_F(Utilidades, ProcesarTeclaRefusesASenderThatIsNoFormAndLeavesTheKey)
{
    TControl* edit = Control("TDBEdit", QStringLiteral("x"));
    // The casts give both list elements the type TObject*, so one loop covers a control that is
    // not a form and a null sender.
    for (TObject* sender : {static_cast<TObject*>(edit), static_cast<TObject*>(nullptr)}) {
        QChar key(u'q');
        EXPECT_THROW(ProcesarTecla(sender, key), EInvalidCast);
        // The key is unchanged after the exception, so the sender is checked before the key is
        // touched; the same holds for Enter below.
        EXPECT_EQ(key, u'q');
        QChar enter(13);
        EXPECT_THROW(ProcesarTecla(sender, enter), EInvalidCast);
        EXPECT_EQ(enter, QChar(13));
    }
}

TEST_F(Utilidades, EnterInAGridSelectsTheNextColumnWrappingAndStillReachesTheGrid)
{
    TDBGrid* grid = Grid({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    form->Show();
    // The active control decides what Enter does, so the grid must be active before the key is
    // processed.
    form->SetActiveControl(grid);
    ASSERT_EQ(form->ActiveControl(), grid);
    // With three columns the selection goes 0 to 1, 1 to 2, and from the last one back to 0.
    for (const auto& [desde, hasta] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 0}}) {
        grid->SetSelectedIndex(desde);
        QChar key(13);
        ProcesarTecla(form.data(), key);
        // The key stays 13 so that the grid still receives the Enter.
        EXPECT_EQ(key, QChar(13));
        EXPECT_EQ(grid->SelectedIndex(), hasta) << desde;
    }
}

TEST_F(Utilidades, EnterElsewhereIsSwallowedAndMovesTheFocusInTabOrder)
{
    auto* primero = qobject_cast<TWinControl*>(Control("TDBEdit", QStringLiteral("a"), 0));
    auto* segundo = qobject_cast<TWinControl*>(Control("TDBEdit", QStringLiteral("b"), 30));
    form->Show();
    // Showing and focusing finish through window events, so the test waits for each state;
    // otherwise the key could be processed before the first control is active.
    ASSERT_TRUE(ztest::WaitFor([&] { return form->Widget()->isVisible(); }));
    primero->SetFocus();
    ASSERT_TRUE(ztest::WaitFor([&] { return form->ActiveControl() == primero; }));
    QChar key(13);
    ProcesarTecla(form.data(), key);
    // Zero marks the key as consumed. The focus change may arrive later, which is why it is
    // awaited on the next line.
    EXPECT_EQ(key, QChar(0));
    EXPECT_TRUE(ztest::WaitFor([&] { return form->ActiveControl() == segundo; }));
    // With no active control the key is swallowed all the same.
    form->SetActiveControl(nullptr);
    QChar otra(13);
    ProcesarTecla(form.data(), otra);
    EXPECT_EQ(otra, QChar(0));
}

// As a form's key handler: typed through the real keyboard path.
TEST_F(Utilidades, AsTheFormsKeyHandlerEnterMovesOnAndLettersArriveAsCapitals)
{
    // With KeyPreview the form's OnKeyPress runs before the focused edit gets the character, so
    // the edit receives what ProcesarTecla left in key.
    form->setProperty("KeyPreview", true);
    form->OnKeyPress = [this](TObject* sender, QChar& key) { ProcesarTecla(sender, key); };
    auto* primero = new TEdit(form.data());
    primero->SetParent(form.data());
    primero->SetBounds(10, 10, 120, 24);
    auto* segundo = new TEdit(form.data());
    segundo->SetParent(form.data());
    segundo->SetBounds(10, 40, 120, 24);
    form->Show();
    ASSERT_TRUE(ztest::WaitFor([&] { return form->Widget()->isVisible(); }));
    primero->SetFocus();
    ASSERT_TRUE(ztest::WaitFor([&] { return form->ActiveControl() == primero; }));
    QTest::keyClicks(primero->Widget(), QStringLiteral("a"));
    // The letter is sent as event text with no specific key code, so the handler sees the
    // character itself and must leave it in lower case between the capitals.
    QTest::sendKeyEvent(QTest::Click, primero->Widget(), Qt::Key_unknown, QStringLiteral("ñ"), Qt::NoModifier);
    QTest::keyClicks(primero->Widget(), QStringLiteral("q5"));
    EXPECT_EQ(primero->Text(), QStringLiteral("AñQ5"));
    QTest::keyClick(primero->Widget(), Qt::Key_Return);
    EXPECT_TRUE(ztest::WaitFor([&] { return form->ActiveControl() == segundo; }));
    // Enter has moved the focus and must have added nothing to the first edit.
    EXPECT_EQ(primero->Text(), QStringLiteral("AñQ5"));
}

} // namespace
