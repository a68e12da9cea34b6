#pragma once
// The dataset: a current record over rows it holds itself, with the
// platform's states and event order.
//
//   field write: OnValidate (reads the new value; raising keeps the old one),
//                store, OnChange, calculated fields (AutoCalcFields), data
//                change with the field; on every write, also of an equal value
//   insert:      BeforeInsert, BeforeScroll, OnNewRecord, AfterInsert, AfterScroll
//   edit:        BeforeEdit, AfterEdit
//   post:        BeforePost, checks and store, AfterPost (no AfterScroll);
//                any refusal leaves the record in edit or insert as it was
//   cancel:      BeforeCancel, AfterCancel, and AfterScroll for an insert
//   delete:      BeforeDelete, BeforeScroll, AfterDelete, AfterScroll
//   move:        BeforeScroll, AfterScroll, when another record becomes current
//
// Calculated fields are computed whenever a record is read into a buffer.
// Subclasses fill the rows in InternalOpen (a client dataset from its data
// packet); records are reached at random by number for grids.
//
// A subclass may hold back the rest of a result (MoreRows, FetchRows): it is
// read when something needs it (moving past the rows held, Last, RecordCount,
// searching, filtering, appending, the unique-key checks), so nothing
// outside sees a difference but a grid, which shows the rows held and asks
// for more as it scrolls.

#include "Classes.h"
#include "DBTypes.h"
#include "Defs.h"
#include "Field.h"
#include "UniqueKeys.h"

#include <QList>
#include <QPointer>
#include <QVariant>

#include <memory>

class TDataSource;
class TFilterExpression;

class TDataSet : public TComponent {
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(bool AutoCalcFields READ AutoCalcFields WRITE SetAutoCalcFields)
    Q_PROPERTY(QString Filter READ Filter WRITE SetFilter)
    Q_PROPERTY(bool Filtered READ Filtered WRITE SetFiltered)
    Q_PROPERTY(TFieldDefs* FieldDefs READ FieldDefs)
    Q_PROPERTY(TIndexDefs* IndexDefs READ IndexDefs)
    Q_PROPERTY(TDataSetNotifyEvent BeforeOpen MEMBER BeforeOpen)
    Q_PROPERTY(TDataSetNotifyEvent AfterOpen MEMBER AfterOpen)
    Q_PROPERTY(TDataSetNotifyEvent BeforeClose MEMBER BeforeClose)
    Q_PROPERTY(TDataSetNotifyEvent AfterClose MEMBER AfterClose)
    Q_PROPERTY(TDataSetNotifyEvent BeforeInsert MEMBER BeforeInsert)
    Q_PROPERTY(TDataSetNotifyEvent AfterInsert MEMBER AfterInsert)
    Q_PROPERTY(TDataSetNotifyEvent BeforeEdit MEMBER BeforeEdit)
    Q_PROPERTY(TDataSetNotifyEvent AfterEdit MEMBER AfterEdit)
    Q_PROPERTY(TDataSetNotifyEvent BeforePost MEMBER BeforePost)
    Q_PROPERTY(TDataSetNotifyEvent AfterPost MEMBER AfterPost)
    Q_PROPERTY(TDataSetNotifyEvent BeforeCancel MEMBER BeforeCancel)
    Q_PROPERTY(TDataSetNotifyEvent AfterCancel MEMBER AfterCancel)
    Q_PROPERTY(TDataSetNotifyEvent BeforeDelete MEMBER BeforeDelete)
    Q_PROPERTY(TDataSetNotifyEvent AfterDelete MEMBER AfterDelete)
    Q_PROPERTY(TDataSetNotifyEvent BeforeScroll MEMBER BeforeScroll)
    Q_PROPERTY(TDataSetNotifyEvent AfterScroll MEMBER AfterScroll)
    Q_PROPERTY(TDataSetNotifyEvent OnNewRecord MEMBER OnNewRecord)
    Q_PROPERTY(TDataSetNotifyEvent OnCalcFields MEMBER OnCalcFields)
    Q_PROPERTY(TFilterRecordEvent OnFilterRecord MEMBER OnFilterRecord)

public:
    explicit TDataSet(TComponent* owner);
    ~TDataSet() override;

    // --- state ---
    TDataSetState State() const { return FState; }
    bool Active() const { return FState != dsInactive; }
    void SetActive(bool active);
    void Open();
    void Close();
    bool Modified() const { return FModified; }
    bool Editing() const { return FState == dsEdit || FState == dsInsert; }
    void CheckActive() const;
    void CheckInactive() const;

    // --- navigation ---
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    int MoveBy(int distance);
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    // Records seen through the filter; the record being inserted is not one yet.
    int RecordCount() const;
    bool IsEmpty() const;
    // 1-based; the record being inserted has the number it will take; 0 when none.
    int RecNo() const;
    void SetRecNo(int recNo);

    // --- search ---
    // keyFields "A;B" with one value or a list of values; moves to the first
    // match and returns true, or stays and returns false.
    bool Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options = {});
    // The value (or list of values) of resultFields in the first match, null
    // when none; the current record stays.
    QVariant Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields);

    // --- editing ---
    void Insert();
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Posts a modified record, cancels an unmodified one.
    void CheckBrowseMode();
    // Asks the controls to write their pending values into the fields.
    void UpdateRecord();

    // --- fields ---
    const TFields& Fields() const { return FFields; }
    int FieldCount() const { return FFields.Count(); }
    TField* FieldByName(const QString& name) const { return FFields.FieldByName(name); }
    TField* FindField(const QString& name) const { return FFields.FindField(name); }
    bool HasCalculatedFields() const;
    TFieldDefs* FieldDefs() const { return FFieldDefs; }
    TIndexDefs* IndexDefs() const { return FIndexDefs; }
    bool AutoCalcFields() const { return FAutoCalcFields; }
    void SetAutoCalcFields(bool on) { FAutoCalcFields = on; }

    // --- controls ---
    // While disabled, the data sources hear nothing; enabling again reports
    // the state if it changed and one change of the whole record.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FDisableCount > 0; }

    // --- filter ---
    QString Filter() const { return FFilter; }
    void SetFilter(const QString& filter);
    bool Filtered() const { return FFiltered; }
    void SetFiltered(bool filtered);

    // --- rows held back ---
    // Records read so far (through the filter), reading nothing more.
    int FetchedCount() const { return Active() ? ViewCount() : 0; }
    bool CanFetchMore() const { return Active() && MoreRows(); }
    // Reads the next packet, or at least count rows; returns how many came.
    int FetchMore(int count = 0);
    void FetchAll();

    // --- rows for grids ---
    // Every field's value of record recNo (1-based), calculated fields
    // computed for it; the current record as it stands in its buffer.
    QVariantList RecordValues(int recNo);

    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent OnNewRecord, OnCalcFields;
    TFilterRecordEvent OnFilterRecord;

protected:
    void Loaded() override;
    // Being read from a description (itself or its owner).
    bool InDescription() const;

    // Fills Rows() (one value per field, in field order) and makes the
    // dynamic fields when there are no persistent ones. The base makes its
    // fields from FieldDefs and starts with no rows.
    virtual void InternalOpen();
    virtual void InternalClose();
    // Stores the record being edited or inserted; raising keeps the record
    // in edit or insert. The base checks and stores.
    virtual void InternalPost();
    virtual void InternalDelete();

    // Required fields and unique indexes, for the record in the buffer.
    void CheckRecord();
    void StoreRecord();
    void RemoveRecord();

    // The rest of the result waits to be read.
    virtual bool MoreRows() const { return false; }
    // Appends to Rows() the next packet (count 0), at least count rows, or
    // every row left (count < 0), one value per field in field order.
    virtual void FetchRows(int /*count*/) {}

    QList<QVariantList>& Rows() { return FRows; }
    // The current record as stored (before the edit in progress).
    const QVariantList& StoredRecord() const;
    const QVariantList& Buffer() const { return FBuffer; }
    bool HasPersistentFields() const;
    TField* CreateDynamicField(const QString& name, TFieldType type, int size, bool required);
    void CreateFieldsFromDefs();
    void DestroyDynamicFields();

private:
    friend class TField;
    friend class TDataSource;

    // fields
    QVariant GetFieldValue(const TField* field) const;
    void SetFieldValue(TField* field, const QVariant& value);
    void AddField(TField* field);
    void RemoveField(TField* field);
    void CalculateFields();

    // notifications
    void AddDataSource(TDataSource* source);
    void RemoveDataSource(TDataSource* source);
    void DataEvent(TDataEvent event, TField* field = nullptr);
    void FocusControlOf(TField* field);
    void SetState(TDataSetState state);

    // rows
    int ViewCount() const { return FFilterActive ? int(FView.size()) : int(FRows.size()); }
    int StoreIndex(int viewPos) const { return FFilterActive ? FView[viewPos] : viewPos; }
    void ReadCurrent();
    // The stored values of a record, calculated fields computed for it.
    QVariantList StoredValues(int viewPos);
    void MoveTo(int viewPos, TDataEvent event);
    void BuildView();
    bool AcceptRow(int storeIndex);
    int FindRecord(const QString& keyFields, const QVariant& keyValues, TLocateOptions options) const;
    void CheckUniqueIndexes();
    void CheckRequiredFields();
    void StartInsert(bool append);
    // Reads rows held back until the view has more than viewPos records or
    // the result ends; false when it ended first.
    bool FetchTo(qint64 viewPos);
    int ReadMoreRows(int count);
    void ReadRest();
    void CloseSilently();

    TFields FFields;
    TFieldDefs* FFieldDefs;
    TIndexDefs* FIndexDefs;
    QList<QPointer<TDataSource>> FDataSources;

    TDataSetState FState = dsInactive;
    bool FModified = false;
    bool FAutoCalcFields = true;
    bool FCalculating = false;
    bool FStreamedActive = false;
    int FDisableCount = 0;
    TDataSetState FDisableState = dsInactive;

    QList<QVariantList> FRows;   // every row, in order
    QList<int> FView;            // rows through the filter (when filtering)
    bool FFilterActive = false;
    int FCur = -1;               // view position of the current record
    int FInsertPos = -1;         // view position of the record being inserted
    int FInsertStore = -1;       // row position it will take
    bool FBof = true, FEof = true;
    QVariantList FBuffer;        // the current record
    QVariantList* FActive = &FBuffer; // the record that fields read and write

    QString FFilter;
    bool FFiltered = false;
    std::unique_ptr<TFilterExpression> FFilterExpr;
    QList<TField*> FDynamicFields;
    TUniqueKeys FKeys;
};

// Keeps a dataset's controls still while it lives. With keepPlace the
// record current at the start is made current again: by Finish() at a
// normal end, whose errors reach the caller, or silently when it is
// destroyed while an error goes by. The controls are enabled again however
// it ends.
class TDisabledControls {
public:
    explicit TDisabledControls(TDataSet* dataSet, bool keepPlace = false);
    ~TDisabledControls();
    TDisabledControls(const TDisabledControls&) = delete;
    TDisabledControls& operator=(const TDisabledControls&) = delete;

    void Finish();

private:
    void GoBack() const;

    TDataSet* FDataSet;
    int FRecNo = 0;
};
