/*
 * Carries dataset events to the controls that show the data, and a control's request to edit back
 * to the dataset. An event enters at the source's DataEvent, goes to the links, where Notify turns
 * it into the matching call, and then reaches the source's own handlers. State changes go through
 * NotifyState, which reports only differences from the last state seen. Sources and links point at
 * each other, so each detaches itself when it is destroyed or reassigned. A disabled source
 * appears inactive to its links.
 */
#include "DataSource.h"

#include "DataSet.h"

// --- TDataLink -------------------------------------------------------------

TDataLink::~TDataLink()
{
    if (FDataSource)
        FDataSource->RemoveDataLink(this);
}

void TDataLink::SetDataSource(TDataSource* source)
{
    if (FDataSource == source)
        return;
    if (FDataSource)
        FDataSource->RemoveDataLink(this);
    if (source)
        source->AddDataLink(this);
    // Sent once, after both steps, so the control is told of the net change and not of a moment
    // without a source.
    Notify(deUpdateState, nullptr);
}

TDataSet* TDataLink::DataSet() const { return FDataSource ? FDataSource->DataSet() : nullptr; }

bool TDataLink::Active() const { return FDataSource && FDataSource->State() != dsInactive; }

bool TDataLink::Editing() const
{
    if (!FDataSource)
        return false;
    const TDataSetState state = FDataSource->State();
    return state == dsEdit || state == dsInsert;
}

bool TDataLink::Edit()
{
    if (FDataSource && !Editing())
        FDataSource->Edit();
    // Asks the state again because the source may decline, for example with FAutoEdit off.
    return Editing();
}

void TDataLink::Notify(TDataEvent event, TField* field)
{
    switch (event) {
    case deUpdateState: {
        const bool active = Active();
        const bool editing = Editing();
        // Comparing with the remembered values limits the calls to real changes: browse to edit
        // calls only EditingChanged, while closing during an edit calls ActiveChanged and then
        // EditingChanged.
        if (active != FWasActive) {
            FWasActive = active;
            ActiveChanged();
        }
        if (editing != FWasEditing) {
            FWasEditing = editing;
            EditingChanged();
        }
        break;
    }
    case deFieldChange:
    case deRecordChange:
        RecordChanged(field);
        break;
    case deDataSetChange:
        DataSetChanged();
        break;
    case deDataSetScroll:
        DataSetScrolled();
        break;
    case deLayoutChange:
        LayoutChanged();
        break;
    case deUpdateRecord:
        UpdateData();
        break;
    case deCheckBrowseMode:
        CheckBrowseMode();
        break;
    // Focus travels through FocusControl instead, which needs an answer from the link.
    case deFocusControl:
        break;
    }
}

// --- TDataSource -----------------------------------------------------------

TDataSource::TDataSource(TComponent* owner) : TComponent(owner) {}

TDataSource::~TDataSource()
{
    if (FDataSet)
        FDataSet->RemoveDataSource(this);
    const QList<TDataLink*> links = std::move(FDataLinks);
    FDataLinks.clear();
    for (TDataLink* link : links) {
        // Cleared before Notify, so that the link's Active() and Editing() already give false.
        link->FDataSource = nullptr;
        link->Notify(deUpdateState, nullptr); // the control goes inactive
    }
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (FDataSet == dataSet)
        return;
    if (FDataSet)
        FDataSet->RemoveDataSource(this);
    FDataSet = dataSet;
    if (dataSet)
        dataSet->AddDataSource(this);
    NotifyState();
    // The new dataset's record, whatever the state did.
    if (State() != dsInactive)
        DataEvent(deDataSetChange, nullptr);
}

void TDataSource::SetEnabled(bool enabled)
{
    if (FEnabled == enabled)
        return;
    FEnabled = enabled;
    NotifyState();
}

TDataSetState TDataSource::State() const { return FEnabled && FDataSet ? FDataSet->State() : dsInactive; }

void TDataSource::Edit()
{
    // Only a browsing dataset is put into edit; an edit or insert in progress is left alone.
    if (FAutoEdit && FDataSet && State() == dsBrowse)
        FDataSet->Edit();
}

void TDataSource::AddDataLink(TDataLink* link)
{
    if (!FDataLinks.contains(link))
        FDataLinks.append(link);
    link->FDataSource = this;
}

void TDataSource::RemoveDataLink(TDataLink* link)
{
    FDataLinks.removeOne(link);
    if (link->FDataSource == this)
        link->FDataSource = nullptr;
}

void TDataSource::NotifyState()
{
    TDataSetState state = State();
    // Calculating and filtering are passing states. FState keeps the one before, so coming back
    // from them is no change.
    if (state == dsCalcFields || state == dsFilter)
        return;
    if (state == FState)
        return;
    FState = state;
    // Walks a copy because a callback may add or remove links. The check skips a link removed
    // meanwhile, which may already be destroyed.
    for (TDataLink* link : QList<TDataLink*>(FDataLinks))
        if (FDataLinks.contains(link))
            link->Notify(deUpdateState, nullptr);
    OnStateChange(this);
}

void TDataSource::DataEvent(TDataEvent event, TField* field)
{
    if (event == deUpdateState) {
        NotifyState();
        return;
    }
    if (State() == dsInactive)
        return;
    for (TDataLink* link : QList<TDataLink*>(FDataLinks))
        if (FDataLinks.contains(link))
            link->Notify(event, field);
    // Handlers run after the links, so OnUpdateData comes once the controls have been asked for
    // their values. OnDataChange gets a field for a single field's change and null for a whole
    // record.
    switch (event) {
    case deFieldChange:
        OnDataChange(this, field);
        break;
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange:
        OnDataChange(this, nullptr);
        break;
    case deUpdateRecord:
        OnUpdateData(this);
        break;
    default:
        break;
    }
}

bool TDataSource::FocusControl(TField* field)
{
    if (State() == dsInactive)
        return false;
    // The first link that takes the focus ends the search.
    for (TDataLink* link : QList<TDataLink*>(FDataLinks))
        if (FDataLinks.contains(link) && link->FocusControl(field))
            return true;
    return false;
}

void TDataSource::DataSetGone()
{
    // The pointer is dropped without calling RemoveDataSource on the dataset. State() then gives
    // dsInactive, which NotifyState passes on to the links.
    FDataSet = nullptr;
    NotifyState();
}
