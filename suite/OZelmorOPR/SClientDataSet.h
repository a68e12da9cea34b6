#pragma once
// The component library's client dataset: SQL lines that become the command
// text, and each post or delete carried at once to the provider as one
// change, with the dataset's company, audit and main-table settings. A
// refused change raises and leaves the record as the user left it.
// The rows arrive in packets of kPaqueteRegistros (PacketRecords).

#include "ClientDataSet.h"
#include "StringList.h"

inline constexpr int kPaqueteRegistros = 100;

class SClientDataSet : public TClientDataSet {
    Q_OBJECT
    Q_PROPERTY(TStringList* SQL READ SQL)
    Q_PROPERTY(int Company READ Company WRITE SetCompany)
    Q_PROPERTY(bool SAuditFields READ SAuditFields WRITE SetSAuditFields)
    Q_PROPERTY(QString SMainTable READ SMainTable WRITE SetSMainTable)

public:
    explicit SClientDataSet(TComponent* owner);

    // Every change of the lines replaces the command text by them, each
    // line followed by a line break.
    TStringList* SQL() const { return FSQL; }
    int Company() const { return FCompany; }
    void SetCompany(int company) { FCompany = company; }
    bool SAuditFields() const { return FSAuditFields; }
    void SetSAuditFields(bool on) { FSAuditFields = on; }
    QString SMainTable() const { return FSMainTable; }
    void SetSMainTable(const QString& table) { FSMainTable = table; }

protected:
    void ApplyDelta(zclient::Delta& delta) override;
    // Without RemoteServer: the process's one connection (SDCOMConnection),
    // so a lookup whose button names no server still reaches the module's.
    zclient::IAppServer* Server() const override;
    TCustomRemoteServer* Connection() const override;

private:
    TStringList* FSQL;
    int FCompany = 0;
    bool FSAuditFields = false;
    QString FSMainTable;
};
