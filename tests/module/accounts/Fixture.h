#pragma once
// The account data module as the module creates it, over a fresh demo
// database: DtmGnLibre first, then DtmNmVemdo, then a stand-in for the main
// form (a root named FrmNmVemdo owning the connection DCOMCnction, logged in
// as the demo user), whose loading resolves the datasets' server.

#include "AppServer.h"
#include "DGnLibre.h"
#include "DNmVemdo.h"
#include "DemoServer.h"
#include "QtPrinting.h"
#include "SDCOMConnection.h"

#include <memory>

namespace ztest {

class DataModuleFixture : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes an account of company 1 and scheme 1 into the record being
    // inserted, with every level given.
    void FillAccount(const QString& code, const QString& name = QStringLiteral("CUENTA DE PRUEBA"));
    // Every field's text of the current record, for comparing two moments.
    QString RecordText(TDataSet* ds) const;
    int Rows(const QString& where);

    std::unique_ptr<DemoServer> db;
    TDataModule* forma = nullptr;
    SDCOMConnection* connection = nullptr;
};

std::string BackendTestName(const ::testing::TestParamInfo<Backend>& info);

} // namespace ztest
