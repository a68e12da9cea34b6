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
    // Above 0: the rows arrive that many at a time, as a server's packets.
    int Packet = 0;
    // A read of more rows raises this.
    QString FailFetchWith;
    using TDataSet::Rows;

protected:
    void InternalOpen() override
    {
        TDataSet::InternalOpen();
        Rows() = Packet > 0 ? Data.mid(0, Packet) : Data;
        FHeld = int(Rows().size());
    }
    bool MoreRows() const override { return Active() && FHeld < Data.size(); }
    void FetchRows(int count) override
    {
        if (!FailFetchWith.isEmpty())
            throw EDatabaseError(FailFetchWith);
        const int n = count < 0 ? int(Data.size()) - FHeld : qMax(count, Packet);
        const QList<QVariantList> more = Data.mid(FHeld, n);
        Rows().append(more);
        FHeld += int(more.size());
    }

private:
    int FHeld = 0;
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
