#pragma once
// Types shared by the dataset layer: states, field kinds and types, parameter
// kinds, the notifications a dataset sends to its data sources, and the event
// types of datasets, fields and data sources.

#include "Events.h"

#include <QFlags>
#include <QObject>

class TDataSet;
class TField;

namespace DB {
Q_NAMESPACE

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields, dsFilter };
Q_ENUM_NS(TDataSetState)

enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc };
Q_ENUM_NS(TFieldKind)

enum TFieldType {
    ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency,
    ftDate, ftTime, ftDateTime, ftBlob, ftMemo, ftGraphic, ftFixedChar, ftWideString, ftLargeint
};
Q_ENUM_NS(TFieldType)

enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };
Q_ENUM_NS(TParamType)

enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
Q_DECLARE_FLAGS(TLocateOptions, TLocateOption)

// What a dataset tells its data sources, and they their data links.
enum TDataEvent {
    deFieldChange,     // a field of the current record was written
    deRecordChange,    // the current record changed as a whole
    deDataSetChange,   // the rows or the current record changed
    deDataSetScroll,   // another record became current
    deLayoutChange,    // fields were added or removed
    deUpdateRecord,    // controls: write your pending value into the field
    deUpdateState,     // the dataset's state changed
    deCheckBrowseMode, // the record is about to be posted or cancelled
    deFocusControl     // give the focus to the control of a field
};
} // namespace DB

Q_DECLARE_OPERATORS_FOR_FLAGS(DB::TLocateOptions)

using enum DB::TDataSetState;
using enum DB::TFieldKind;
using enum DB::TFieldType;
using enum DB::TParamType;
using enum DB::TLocateOption;
using enum DB::TDataEvent;
using DB::TDataSetState;
using DB::TFieldKind;
using DB::TFieldType;
using DB::TParamType;
using DB::TLocateOptions;
using DB::TDataEvent;

using TDataSetNotifyEvent = TEvent<TDataSet*>;
using TFieldNotifyEvent = TEvent<TField*>;
using TDataChangeEvent = TEvent<TObject*, TField*>;
using TFilterRecordEvent = TEvent<TDataSet*, bool&>;

Q_DECLARE_METATYPE(TDataSetNotifyEvent)
Q_DECLARE_METATYPE(TFieldNotifyEvent)
Q_DECLARE_METATYPE(TDataChangeEvent)
Q_DECLARE_METATYPE(TFilterRecordEvent)
