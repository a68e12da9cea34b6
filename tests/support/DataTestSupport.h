#pragma once
// A dataset over rows given by the test, and a log of every event that a
// dataset, its fields and a data source report, in the order they come.

#include "DataSet.h"
#include "DataSource.h"
#include "FieldTypes.h"
#include "QtPrinting.h"

#include <QStringList>

namespace ztest {

class TMemDataSet : public TDataSet {
    Q_OBJECT
public:
    explicit TMemDataSet(TComponent* owner = nullptr) : TDataSet(owner) {}
    // Values in field order.
    QList<QVariantList> Data;
    using TDataSet::Rows;

protected:
    void InternalOpen() override
    {
        TDataSet::InternalOpen();
        Rows() = Data;
    }
};

template <class F>
F* AddField(TDataSet* dataSet, const QString& name, int size = 0, TFieldKind kind = fkData)
{
    auto* field = new F(dataSet->Owner() ? dataSet->Owner() : dataSet);
    field->SetFieldName(name);
    if (size > 0)
        field->SetSize(size);
    field->SetFieldKind(kind);
    field->SetDataSet(dataSet);
    return field;
}

class EventLog {
public:
    // Logs every event of the dataset, of its fields present now and of a
    // data source over it (made here).
    explicit EventLog(TDataSet* dataSet);
    ~EventLog();

    QStringList Take()
    {
        QStringList taken = Lines;
        Lines.clear();
        return taken;
    }
    void Add(const QString& line) { Lines << line; }

    QStringList Lines;
    TDataSource* Source;
};

QString StateName(TDataSetState state);

} // namespace ztest
