#pragma once
// Data sources and data links: a data source passes what its dataset tells
// it to the data links attached to it (the data-aware controls) and to its
// own events: OnDataChange gets the field for a field change and nullptr for
// a change of the whole record; OnStateChange follows the dataset's state.

#include "Classes.h"
#include "DBTypes.h"

#include <QList>
#include <QPointer>

class TDataSource;

// What a data-aware control overrides to follow its data source.
class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    // The data source is enabled and its dataset open.
    bool Active() const;
    // The dataset is in edit or insert.
    bool Editing() const;
    // Puts the dataset into edit when the data source allows it; true when
    // the dataset is in edit or insert afterwards.
    bool Edit();

protected:
    friend class TDataSource;
    virtual void ActiveChanged() {}
    virtual void EditingChanged() {}
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void DataSetScrolled() { DataSetChanged(); }
    virtual void LayoutChanged() { DataSetChanged(); }
    // field: the field written; nullptr: the whole record.
    virtual void RecordChanged(TField* /*field*/) {}
    // Write the control's pending value into its field.
    virtual void UpdateData() {}
    virtual void CheckBrowseMode() {}
    // Take the focus when bound to field; true when it did.
    virtual bool FocusControl(TField* /*field*/) { return false; }

private:
    void Notify(TDataEvent event, TField* field);

    QPointer<TDataSource> FDataSource;
    bool FWasActive = false;
    bool FWasEditing = false;
};

class TDataSource : public TComponent {
    Q_OBJECT
    Q_MOC_INCLUDE("DataSet.h")
    Q_PROPERTY(TDataSet* DataSet READ DataSet WRITE SetDataSet)
    Q_PROPERTY(bool AutoEdit READ AutoEdit WRITE SetAutoEdit)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TDataChangeEvent OnDataChange MEMBER OnDataChange)
    Q_PROPERTY(TNotifyEvent OnStateChange MEMBER OnStateChange)
    Q_PROPERTY(TNotifyEvent OnUpdateData MEMBER OnUpdateData)

public:
    explicit TDataSource(TComponent* owner);
    ~TDataSource() override;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet);
    bool AutoEdit() const { return FAutoEdit; }
    void SetAutoEdit(bool autoEdit) { FAutoEdit = autoEdit; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    // dsInactive without a dataset or while disabled.
    TDataSetState State() const;
    // Puts the dataset into edit when AutoEdit allows it and it is browsing.
    void Edit();

    void AddDataLink(TDataLink* link);
    void RemoveDataLink(TDataLink* link);
    int DataLinkCount() const { return int(FDataLinks.size()); }

    TDataChangeEvent OnDataChange;
    TNotifyEvent OnStateChange;
    TNotifyEvent OnUpdateData;

private:
    friend class TDataSet;
    void DataEvent(TDataEvent event, TField* field);
    bool FocusControl(TField* field);
    void DataSetGone();
    void NotifyState();

    QPointer<TDataSet> FDataSet;
    bool FAutoEdit = true;
    bool FEnabled = true;
    TDataSetState FState = dsInactive;
    QList<TDataLink*> FDataLinks;
};
