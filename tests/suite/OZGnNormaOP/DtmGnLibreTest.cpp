/*
 * Exercises the error log of TDtmGnLibre on real files, and then its elapsed-time text and column
 * search without any. The fixture maps drive C: into a temporary folder, sets the program name
 * that the log file is named after and creates the object for each test. A log is started with
 * InicLog, written with GrabarLogQ2 and ended with CerrarLog; the tests then read the file back
 * from disk. The path root and gStNombProg are global, so the fixture sets them again after each
 * test.
 */
#include "Application.h"
#include "DBGrids.h"
#include "DGnLibre.h"
#include "Globales.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ErrorLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FRoot.isValid());
        // The root and the program name are set before the form is created, so no path is worked
        // out from the values of an earlier test.
        SetZelmorRoot(FRoot.path());
        FProgramaAntes = gStNombProg;
        gStNombProg = QStringLiteral("ZNmVemdo");
        Application()->CreateForm(FDtm);
    }
    void TearDown() override
    {
        FreeAndNil(FDtm);
        gStNombProg = FProgramaAntes;
        SetZelmorRoot(QString());
    }
    QString Carpeta() const { return FRoot.path() + QStringLiteral("/C/Zelmor/Tolp/nm/wrk"); }
    QString Archivo() const { return Carpeta() + QStringLiteral("/ZNmVemdo.Err"); }
    QByteArray Contenido() const
    {
        QFile f(Archivo());
        // The marker tells a file that cannot be opened from an empty one, which reads as an empty
        // array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }

    QTemporaryDir FRoot;
    QString FProgramaAntes;
    TDtmGnLibre* FDtm = nullptr;
};

TEST_F(ErrorLog, LivesInTheWorkFolderOfTheProgram)
{
    EXPECT_EQ(FDtm->RutaLog(), LocalPath(QStringLiteral("C:\\Zelmor\\Tolp\\nm\\wrk\\ZNmVemdo.Err")));
    EXPECT_EQ(FDtm->RutaLog(), Archivo());
    // Shows that the work folder is missing beforehand, so InicLog itself must have made it.
    ASSERT_FALSE(QDir(Carpeta()).exists());
    FDtm->InicLog();
    EXPECT_TRUE(QFile::exists(Archivo())); // folder made on the way
}

TEST_F(ErrorLog, WritesOneUtf8LinePerEntryAndKeepsTheFlag)
{
    FDtm->InicLog();
    EXPECT_FALSE(FDtm->HayLineasEnLog());
    FDtm->GrabarLogQ2(QStringLiteral("5105   La Naturaleza de la cuenta no es válida"));
    EXPECT_TRUE(FDtm->HayLineasEnLog());
    // A message with its own line breaks (carriage returns) gives one line each.
    FDtm->GrabarLogQ2(QStringLiteral("Error al Conectarse\rConsulte con el Administrador.\r\rsin conexión"));
    FDtm->GrabarLogQ2(QString());
    QDateTime fin;
    FDtm->CerrarLog(QDateTime(), fin);
    EXPECT_TRUE(fin.isValid());
    EXPECT_TRUE(FDtm->HayLineasEnLog()); // closing keeps what the run wrote
    // The three entries give six lines: one, then four, where the double carriage return leaves an
    // empty line, and one empty line for the empty text.
    EXPECT_EQ(Contenido(), QStringLiteral("5105   La Naturaleza de la cuenta no es válida\n"
                                          "Error al Conectarse\nConsulte con el Administrador.\n\nsin conexión\n"
                                          "\n")
                               .toUtf8());

    // A new log replaces the previous one and starts without lines.
    FDtm->InicLog();
    EXPECT_FALSE(FDtm->HayLineasEnLog());
    FDtm->CerrarLog(QDateTime(), fin);
    EXPECT_EQ(Contenido(), QByteArray());
    EXPECT_FALSE(FDtm->HayLineasEnLog());
}

TEST_F(ErrorLog, WritingWithoutAStartedLogRaises)
{
    // Writing is refused both before the first InicLog and after CerrarLog, and a refused entry
    // changes neither the flag nor the file.
    EXPECT_THROW(FDtm->GrabarLogQ2(QStringLiteral("x")), EInOutError);
    FDtm->InicLog();
    QDateTime fin;
    FDtm->CerrarLog(QDateTime(), fin);
    EXPECT_THROW(FDtm->GrabarLogQ2(QStringLiteral("x")), EInOutError);
    EXPECT_FALSE(FDtm->HayLineasEnLog());
    EXPECT_EQ(Contenido(), QByteArray());
    FDtm->CerrarLog(QDateTime(), fin); // closing twice does nothing
}

TEST_F(ErrorLog, AFileThatCannotBeMadeRaisesAnInputOutputError)
{
    // The work folder's place is taken by a file.
    ASSERT_TRUE(QDir().mkpath(FRoot.path() + QStringLiteral("/C/Zelmor/Tolp/nm")));
    {
        // The block closes this file before InicLog runs, so it is its presence that stands in the
        // way, not an open handle.
        QFile blocker(Carpeta());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    EXPECT_THROW(FDtm->InicLog(), EInOutError);
    // The log path lies inside Carpeta, so this file has to go before mkpath can make a folder
    // there.
    ASSERT_TRUE(QFile::remove(Carpeta()));

    // The log's own name is taken by a folder.
    ASSERT_TRUE(QDir().mkpath(Archivo()));
    try {
        FDtm->InicLog();
        FAIL() << "InicLog should fail";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("registro de errores"))) << e.Message().toStdString();
    }
    EXPECT_FALSE(FDtm->HayLineasEnLog());
    EXPECT_THROW(FDtm->GrabarLogQ2(QStringLiteral("x")), EInOutError);
}

TEST_F(ErrorLog, WithoutAProgramThereIsNoLog)
{
    // A name of blanks only counts as no name.
    gStNombProg = QStringLiteral("  ");
    EXPECT_THROW(FDtm->InicLog(), EInOutError);
}

// Hours are not wrapped into days: 3725 seconds are 1 hour, 2 minutes and 5 seconds, and 30 hours
// stay "30:00:59". A missing end, or an end before the start, gives zeros.
TEST(TimeEllapsed, GivesHoursMinutesAndSeconds)
{
    TDtmGnLibre dtm(nullptr);
    const QDateTime t0(QDate(2024, 3, 1), QTime(8, 0, 0));
    struct Case {
        QDateTime inicio, fin;
        const char* texto;
    } cases[] = {
        {QDateTime(), QDateTime(), "00:00:00"},
        {t0, QDateTime(), "00:00:00"},
        {t0, t0, "00:00:00"},
        {t0, t0.addSecs(3725), "01:02:05"},
        {t0, t0.addSecs(30 * 3600 + 59), "30:00:59"},
        {t0.addSecs(10), t0, "00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dtm.TimeEllapsed(c.inicio, c.fin), QLatin1String(c.texto)) << c.texto;
}

TEST(NumeroColumna, FindsTheFirstColumnOfTheFieldWithoutRegardToCase)
{
    TDtmGnLibre dtm(nullptr);
    TDBGrid grid(nullptr);
    for (const char* campo : {"COD_CUEN", "tip_nomi", "MAN_ARBO", "TIP_NOMI"})
        grid.Columns()->AddColumn()->SetFieldName(QString::fromLatin1(campo));
    // TIP_NOMI is expected at 1, where the grid has it in lower case, although column 3 matches it
    // exactly: position decides, not the closer spelling. Unknown and empty names give -1.
    const struct {
        const char* campo;
        int indice;
    } casos[] = {{"COD_CUEN", 0}, {"cod_cuen", 0}, {"TIP_NOMI", 1}, {"Man_Arbo", 2}, {"TIP_CUEN", -1}, {"", -1}};
    for (const auto& caso : casos)
        EXPECT_EQ(dtm.NumeroColumna(&grid, QString::fromLatin1(caso.campo)), caso.indice) << caso.campo;
    // Without a grid the answer is the same as for a field that is not found.
    EXPECT_EQ(dtm.NumeroColumna(nullptr, QStringLiteral("COD_CUEN")), -1);
}

} // namespace
