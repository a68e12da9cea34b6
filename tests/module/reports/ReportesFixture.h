#pragma once
// The report forms as the start-up creates them, over a fresh demo
// database: DtmGnLibre, DtmNmVemdo, a stand-in for the main form (a root
// named FrmNmVemdo owning the connection DCOMCnction, logged in as the demo
// user), then the error report and the banded accounts report. The current
// company (the application's tag) is 1.

#include "DGnLibre.h"
#include "DNmVemdo.h"
#include "RNmVemdo.h"
#include "SDCOMConnection.h"
#include "DemoServer.h"
#include "QtPrinting.h"
#include "URERRLQ2.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace ztest {

class Reportes : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Where a print goes: this machine has no printer, so a PDF file.
    QString Impreso() const { return salida.filePath(QStringLiteral("impreso.pdf")); }
    // The printed file's text as pdftotext reads it (runs of blanks as one).
    QString TextoImpreso() const;

    std::unique_ptr<DemoServer> db;
    QTemporaryDir salida;
    QString impresoraAntes;
    TDataModule* forma = nullptr;
    SDCOMConnection* connection = nullptr;
    int tagAntes = 0;
};

// The texts that items of this name print on a page, in order.
QStringList Textos(const TReportPage& page, const QString& name);
// Every item of this name on a page.
QList<TReportItem> Items(const TReportPage& page, const QString& name);
// Whether any page holds an item of this name.
bool Imprime(const TPreparedReport& report, const QString& name);

} // namespace ztest
