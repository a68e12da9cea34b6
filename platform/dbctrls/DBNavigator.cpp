/*
 * Builds a row of ten tool buttons and turns a click into a call on the data set reached through a
 * data link. The link's notifications, SetDataSource and SetEnabled lead to UpdateButtons, which
 * recomputes every button's enabled state, and BtnClick relies on that state when it decides
 * whether to act. The name and glyph tables, the state array and the button arrays are all indexed
 * by TNavigateBtn, so their order has to stay the same as the enum's.
 */
#include "DBNavigator.h"

#include "Application.h"
#include "ClassRegistry.h"
#include "DataSet.h"
#include "Dialogs.h"

#include <QHBoxLayout>
#include <QMetaEnum>
#include <QToolButton>

Z_REGISTER_CLASS(TDBNavigator);

namespace {

const bool gNavEventRegistered = [] {
    RegisterEventType<TObject*, TNavigateBtn>({"TObject*", "TNavigateBtn"});
    return true;
}();

// These strings serve both as Qt object names and as the values of the VisibleButtons property, so
// renaming one changes which stored lists match.
const char* const kNames[TDBNavigator::ButtonCount] = {"nbFirst", "nbPrior", "nbNext",  "nbLast",   "nbInsert",
                                                       "nbDelete", "nbEdit", "nbPost", "nbCancel", "nbRefresh"};
const char* const kGlyphs[TDBNavigator::ButtonCount] = {"|\u25C0", "\u25C0", "\u25B6", "\u25B6|", "+",
                                                        "\u2212",  "\u25B3", "\u2713", "\u2717",  "\u21BB"};

QString StandardHint(TNavigateBtn button)
{
    switch (button) {
    case nbFirst: return QStringLiteral("Primer registro");
    case nbPrior: return QStringLiteral("Registro anterior");
    case nbNext: return QStringLiteral("Registro siguiente");
    case nbLast: return QStringLiteral("Último registro");
    case nbInsert: return QStringLiteral("Insertar registro");
    case nbDelete: return QStringLiteral("Borrar registro");
    case nbEdit: return QStringLiteral("Editar registro");
    case nbPost: return QStringLiteral("Grabar cambios");
    case nbCancel: return QStringLiteral("Cancelar cambios");
    case nbRefresh: return QStringLiteral("Refrescar datos");
    }
    return {};
}

// Reads the records again, keeping the position where it can.
void RefreshDataSet(TDataSet* ds)
{
    // Comes before DisableControls, so an exception here leaves the set open and the controls
    // enabled.
    ds->CheckBrowseMode();
    const int recNo = ds->RecNo();
    ds->DisableControls();
    try {
        ds->Close();
        ds->Open();
        // The set may have shrunk: position 8 with 5 records after reopening goes to record 5.
        // Position 1 or below is not restored.
        if (recNo > 1 && ds->RecordCount() > 0)
            ds->SetRecNo(std::min(recNo, ds->RecordCount()));
    } catch (...) {
        // Balances DisableControls when Close, Open or SetRecNo throws; the caller still gets the
        // exception.
        ds->EnableControls();
        throw;
    }
    ds->EnableControls();
}

} // namespace

// Sends each kind of notification to the same full recomputation, so it does not matter which one
// arrives or in what order.
class TDBNavigator::NavLink : public TDataLink {
public:
    explicit NavLink(TDBNavigator* navigator) : FNavigator(navigator) {}

protected:
    void ActiveChanged() override { FNavigator->UpdateButtons(); }
    void EditingChanged() override { FNavigator->UpdateButtons(); }
    void DataSetChanged() override { FNavigator->UpdateButtons(); }
    void DataSetScrolled() override { FNavigator->UpdateButtons(); }

private:
    TDBNavigator* FNavigator;
};

TDBNavigator::TDBNavigator(TComponent* owner) : TWinControl(owner), FLink(new NavLink(this))
{
    FWidth = 240;
    FHeight = 25;
    auto* panel = new QWidget();
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    SetWidget(panel);
    for (int i = 0; i < ButtonCount; ++i) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QLatin1String(kNames[i]));
        button->setText(QString::fromUtf8(kGlyphs[i]));
        // A click must not take the focus away from the control where the user is editing.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
        FButtons[i] = button;
        FVisible[i] = true;
        const auto which = TNavigateBtn(i);
        connect(button, &QToolButton::clicked, this, [this, which] {
            // The action or a handler may destroy the navigator; self is then null, and both uses
            // below test it.
            QPointer<TDBNavigator> self(this);
            Application()->Guard([self, which] {
                if (self)
                    self->BtnClick(which);
            });
            // BtnClick skips its own UpdateButtons when the action throws, so the state is
            // recomputed once Guard returns.
            if (self)
                self->UpdateButtons();
        });
    }
    // An empty list gives every button its standard hint. This and UpdateButtons go through all
    // ten pointers, so they have to follow the loop.
    SetHints({});
    UpdateButtons();
}

TDBNavigator::~TDBNavigator()
{
    delete FLink;
    // DataSource() and UpdateButtons() test the link for null.
    FLink = nullptr;
}

TDataSource* TDBNavigator::DataSource() const { return FLink ? FLink->DataSource() : nullptr; }

void TDBNavigator::SetDataSource(TDataSource* source)
{
    FLink->SetDataSource(source);
    UpdateButtons();
}

QStringList TDBNavigator::VisibleButtons() const
{
    QStringList names;
    for (int i = 0; i < ButtonCount; ++i)
        if (FVisible[i])
            names << QLatin1String(kNames[i]);
    return names;
}

void TDBNavigator::SetVisibleButtons(const QStringList& names)
{
    // The list replaces the earlier choice: {"NBNEXT"} leaves just the next button, an empty list
    // hides all, and unknown names are ignored.
    for (int i = 0; i < ButtonCount; ++i) {
        FVisible[i] = false;
        for (const QString& name : names)
            if (name.compare(QLatin1String(kNames[i]), Qt::CaseInsensitive) == 0)
                FVisible[i] = true;
        FButtons[i]->setVisible(FVisible[i]);
    }
}

QString TDBNavigator::HintOf(TNavigateBtn button) const
{
    // With hints {"", "Back"}, button 0 has an empty entry and button 2 has none, so both get the
    // standard text; button 1 shows "Back".
    const QString hint = button < FHints.size() ? FHints.at(button) : QString();
    return hint.isEmpty() ? StandardHint(button) : hint;
}

void TDBNavigator::SetHints(const QStringList& hints)
{
    FHints = hints;
    for (int i = 0; i < ButtonCount; ++i)
        FButtons[i]->setToolTip(HintOf(TNavigateBtn(i)));
}

void TDBNavigator::SetFlat(bool flat)
{
    FFlat = flat;
    for (QToolButton* button : FButtons)
        button->setAutoRaise(flat);
}

void TDBNavigator::SetEnabled(bool enabled)
{
    TWinControl::SetEnabled(enabled);
    UpdateButtons();
}

bool TDBNavigator::ButtonEnabled(TNavigateBtn button) const
{
    if (!FButtons[button])
        return false;
    // Qt's isEnabled() is also false while a parent widget is disabled, so a disabled container
    // blocks the action too.
    return FButtons[button]->isEnabled();
}

void TDBNavigator::UpdateButtons()
{
    TDataSet* ds = FLink && FLink->Active() ? FLink->DataSet() : nullptr;
    // False without a data set, which lets the && chains below skip ds when it is null.
    const bool on = Enabled() && ds;
    const bool editing = on && ds->Editing();
    const bool up = on && !ds->Bof();
    const bool down = on && !ds->Eof();
    // For an empty set with Bof and Eof both true, outside editing, the moves, delete, post and
    // cancel are off, while insert, edit and refresh stay on.
    const bool state[ButtonCount] = {
        up,                                  // first
        up,                                  // prior
        down,                                // next
        down,                                // last
        on,                                  // insert
        on && !(ds->Bof() && ds->Eof()) && !ds->IsEmpty(), // delete
        on && !editing,                      // edit
        editing,                             // post
        editing,                             // cancel
        on,                                  // refresh
    };
    for (int i = 0; i < ButtonCount; ++i)
        FButtons[i]->setEnabled(state[i]);
}

void TDBNavigator::BtnClick(TNavigateBtn button)
{
    if (!FVisible[button] || !ButtonEnabled(button))
        return;
    TDataSet* ds = FLink->DataSet();
    if (!ds)
        return;
    // Runs ahead of the action, so an exception thrown by the handler stops it.
    BeforeAction(this, button);
    switch (button) {
    case nbFirst: ds->First(); break;
    case nbPrior: ds->Prior(); break;
    case nbNext: ds->Next(); break;
    case nbLast: ds->Last(); break;
    case nbInsert: ds->Insert(); break;
    // Without FConfirmDelete no dialog opens. A refused dialog skips just the deletion:
    // UpdateButtons and OnClick still run.
    case nbDelete:
        if (!FConfirmDelete
            || MessageDlg(QStringLiteral("¿Borrar el registro?"), mtConfirmation, mbOK | mbCancel, 0) == mrOk)
            ds->Delete();
        break;
    case nbEdit: ds->Edit(); break;
    case nbPost: ds->Post(); break;
    case nbCancel: ds->Cancel(); break;
    case nbRefresh: RefreshDataSet(ds); break;
    }
    UpdateButtons();
    // Comes last, so the handler sees the new record and the new button states.
    OnClick(this, button);
}
