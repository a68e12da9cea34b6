// The display names of the account records, with the requests they cost,
// and the integration marker file that InicializarWS writes.
#include "ReglasFixture.h"

#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTableView>
#include <QTemporaryDir>

using namespace ztest;

namespace {

using Nombres = ReglasCuentas;

// Reads the current record, so the result follows the cursor: move first, then ask.
QString Nombre(const char* campo) { return DtmNmVemdo->QryNmVemdo->FieldByName(QString::fromLatin1(campo))->AsString(); }

} // namespace

TEST_P(Nombres, EveryRecordShowsTheNamesOfItsCodes)
{
    IrACaso(kEmpleadoConCentro);
    EXPECT_EQ(Nombre("DtfNmbConta"), QString::fromUtf8("CONTABILIZACIÓN NÓMINA"));
    EXPECT_EQ(Nombre("DtfNmbCeop"), QStringLiteral("SEDE NORTE"));
    EXPECT_EQ(Nombre("DtfNmbUnes"), QStringLiteral("UNIDAD CONSUMO"));
    EXPECT_EQ(Nombre("DtfNmbEmpresa"), QString::fromUtf8("ZELMOR DEMOSTRACIÓN S.A."));
    EXPECT_EQ(Nombre("DtfNmbCcos"), QString());
    // The names share this scratch query, so it must be closed again once they are calculated.
    EXPECT_FALSE(DtmNmVemdo->QryTemporal->Active());
    IrACaso(kCentroFijo);
    EXPECT_EQ(Nombre("DtfNmbCcos"), QString::fromUtf8("ADMINISTRACIÓN"));
    EXPECT_EQ(Nombre("DtfNmbConta"), QStringLiteral("PROVISIONES PRESTACIONES"));
    IrACaso(kSinEsquema);
    EXPECT_EQ(Nombre("DtfNmbConta"), QString());

    // The grid shows the names of the rows it draws.
    TZelmorDBgrid* grid = FrmNmVemdo->DBGFrm();
    const int columna = DtmGnLibre->NumeroColumna(grid, QStringLiteral("DtfNmbUnes"));
    // A missing column stops the test here, before the number is used as a model index.
    ASSERT_GE(columna, 0);
    IrACaso(kProvision);
    ASSERT_TRUE(Cuentas()->Locate(QStringLiteral("CAS_CONT"), kEmpleadoConCentro));
    // RecNo counts from one and the model's rows from zero: record 5 is row 4.
    const int fila = Cuentas()->RecNo() - 1;
    // The cursor leaves the row again, so the grid has to work out the name for a record that is
    // not the current one.
    IrACaso(kProvision);
    EXPECT_EQ(grid->Model()->index(fila, columna).data().toString(), QStringLiteral("UNIDAD CONSUMO"));

    // Edited: each write calculates again, and a name written by hand is replaced.
    IrACaso(kEmpleadoConCentro);
    Cuentas()->Edit();
    // Writing the name itself does not replace it; the next write, to COD_UNES, does.
    Escribir("DtfNmbUnes", "OTRO NOMBRE");
    EXPECT_EQ(Nombre("DtfNmbUnes"), QStringLiteral("OTRO NOMBRE"));
    Escribir("COD_UNES", 2);
    EXPECT_EQ(Nombre("DtfNmbUnes"), QStringLiteral("UNIDAD INDUSTRIAL"));
    Escribir("COD_CEOP", 12);
    EXPECT_EQ(Nombre("DtfNmbCeop"), QStringLiteral("SEDE SUR"));
    // The name depends on MAN_CEOP as well as on the code: E empties what code 12 had just given.
    Escribir("MAN_CEOP", "E");
    EXPECT_EQ(Nombre("DtfNmbCeop"), QString());
    Escribir("COD_EMPR", 3);
    EXPECT_EQ(Nombre("DtfNmbEmpresa"), QStringLiteral("SERVICIOS DEL CARIBE S.A.S."));
    EXPECT_EQ(DtmNmVemdo->QryGnEmpre2COD_EMPR->AsInteger(), 3);
    // A null company gives a fixed text, unlike the other names, which go empty.
    Escribir("COD_EMPR", QVariant());
    EXPECT_EQ(Nombre("DtfNmbEmpresa"), QStringLiteral("No hay empresa seleccionada"));
    Cuentas()->Cancel();
}

TEST_P(Nombres, TheSchemesAreQueriedOncePerCompanyAndNeverForAnEmptyCode)
{
    const QString pilgo = QStringLiteral("DtsPNmPilgo");
    // With the query closed and the count cleared, the first calculation has to open it and the
    // openings are counted from zero.
    DtmNmVemdo->QryNmPilgo->Close();
    peticiones->aperturas.clear();
    // Only scheme 9 may lack a name: an empty name with code 9 passes, with code 2 it fails.
    for (Cuentas()->First(); !Cuentas()->Eof(); Cuentas()->Next())
        EXPECT_FALSE(Nombre("DtfNmbConta").isEmpty() && Valor("COD_CONT") != "9") << Valor("CAS_CONT").toStdString();
    EXPECT_EQ(peticiones->Aperturas(pilgo), 1);

    // The count is not cleared this time, so it stays at 1 while the new account has no scheme and
    // reaches 2 with the first code written.
    DtmNmVemdo->QryNmPilgo->Close();
    Cuentas()->Insert();
    EXPECT_EQ(Nombre("DtfNmbConta"), QString());
    Escribir("NOM_CUEN", "SIN ESQUEMA");
    EXPECT_EQ(peticiones->Aperturas(pilgo), 1);
    Escribir("COD_CONT", 3);
    EXPECT_EQ(Nombre("DtfNmbConta"), QStringLiteral("SEGURIDAD SOCIAL"));
    EXPECT_EQ(peticiones->Aperturas(pilgo), 2);
    Cuentas()->Cancel();

    // Without schemes the empty result reads company 0: every record asks again.
    Escoger(2);
    // Starting from the last record makes the First() of the loop a real move, counted after the
    // list is cleared.
    Cuentas()->Last();
    peticiones->aperturas.clear();
    int calculados = 0;
    for (Cuentas()->First(); !Cuentas()->Eof(); Cuentas()->Next()) {
        EXPECT_EQ(Nombre("DtfNmbConta"), QString());
        ++calculados;
    }
    // A lower bound, because a record may be calculated more than once: four records need at least
    // four openings.
    EXPECT_GE(peticiones->Aperturas(pilgo), calculados);
}

TEST_P(Nombres, TheOperatingCentreNeedsTheCompanysTreeAndTheBusinessUnitDoesNot)
{
    Escoger(2); // no payroll parameters
    Cuentas()->First();
    Cuentas()->Edit();
    peticiones->aperturas.clear();
    // Both names get the same mode and an existing kind of code, which leaves the tree as the
    // difference between them.
    Escribir("MAN_CEOP", "G");
    Escribir("COD_CEOP", 11);
    Escribir("MAN_UNES", "G");
    Escribir("COD_UNES", 1);
    EXPECT_EQ(Nombre("DtfNmbCeop"), QString());
    EXPECT_EQ(Nombre("DtfNmbUnes"), QStringLiteral("UNIDAD NORTE"));
    // Zero requests show that the name is empty because nobody asked, not because the node was not
    // found.
    EXPECT_EQ(peticiones->Aperturas(QStringLiteral("DtsPTemporal"), QStringLiteral("GN_NIVEL")), 0);
    EXPECT_GT(peticiones->Aperturas(QStringLiteral("DtsPTemporal"), QStringLiteral("NM_UNEST")), 0);
    Cuentas()->Cancel();
}

TEST_P(Nombres, AFailingNameReachesTheWriteWithTheScratchQueryClosed)
{
    IrACaso(kEmpleadoConCentro);
    Cuentas()->Edit();
    // Runs before a query opens and fails only those whose text mentions NM_UNEST; the other names
    // are still resolved.
    peticiones->antesDeAbrir = [](const QString&, const QString& texto) {
        if (texto.contains(QStringLiteral("NM_UNEST")))
            throw EDatabaseError(QStringLiteral("NM_UNEST no responde"));
    };
    // The field written has nothing to do with the business unit, yet its caller gets the error
    // because a write recalculates the names.
    EXPECT_EQ(Rechazo([&] { Escribir("NOM_CUEN", "SUELDOS BÁSICOS"); }), QStringLiteral("NM_UNEST no responde"));
    peticiones->antesDeAbrir = nullptr;
    EXPECT_FALSE(DtmNmVemdo->QryTemporal->Active());
    // The value was stored before the names were calculated; nothing is lost.
    EXPECT_EQ(Valor("NOM_CUEN"), QString::fromUtf8("SUELDOS BÁSICOS"));
    EXPECT_EQ(Cuentas()->State(), dsEdit);
    // A second write succeeds, so the failure did not leave the scratch query in a state that
    // blocks the next calculation.
    Escribir("NOM_CUEN", "SUELDOS");
    EXPECT_EQ(Nombre("DtfNmbUnes"), QStringLiteral("UNIDAD CONSUMO"));
    Cuentas()->Cancel();
}

TEST_P(Nombres, ANameThatFailsWhileTheGridDrawsIsShownOnceAfterTheDrawing)
{
    Mostrar();
    TZelmorDBgrid* grid = FrmNmVemdo->DBGFrm();
    // Here the failure is chosen by provider, whatever the query's text.
    peticiones->antesDeAbrir = [](const QString& proveedor, const QString&) {
        if (proveedor == QLatin1String("DtsGnEmpre"))
            throw EDatabaseError(QStringLiteral("GN_EMPRE no responde"));
    };
    Messages mensajes;
    // The move itself calculates the new current record: its caller hears it.
    EXPECT_EQ(Rechazo([&] { Cuentas()->Last(); }), QStringLiteral("GN_EMPRE no responde"));
    // The grid reads its page anew, as after the records changed.
    grid->Model()->Reload();
    const int leidas = grid->Model()->RowsRead();
    QPixmap pagina = grid->View()->viewport()->grab();
    // Without rows read during the grab, the silence checked next would prove nothing.
    EXPECT_GT(grid->Model()->RowsRead(), leidas);
    EXPECT_EQ(mensajes.Count(), 0);
    // The error waits for the event loop, which this wait turns.
    EXPECT_TRUE(WaitFor([&] { return mensajes.Count() > 0; }));
    // One more turn lets a second message show up, if there is one, before the exact list is
    // compared.
    QApplication::processEvents();
    EXPECT_EQ(mensajes.Texts(), QStringList{QStringLiteral("GN_EMPRE no responde")});
    peticiones->antesDeAbrir = nullptr;
    Cuentas()->First();
    EXPECT_EQ(Nombre("DtfNmbEmpresa"), QString::fromUtf8("ZELMOR DEMOSTRACIÓN S.A."));
}

TEST_P(Nombres, TheMarkerFileIsWrittenOnceForACompanyWithTheWebServiceRow)
{
    QTemporaryDir raiz;
    const QString raizAnterior = ZelmorRoot();
    SetZelmorRoot(raiz.path());
    // Its destructor also runs when an ASSERT leaves the test early. Declared after raiz, it
    // restores the root before the temporary folder is removed.
    struct Restaurar {
        QString raiz;
        ~Restaurar()
        {
            SetZelmorRoot(raiz);
            Application()->SetExeName(QString());
        }
    } restaurar{raizAnterior};
    const QString carpeta = QStringLiteral("C:\\Zelmor\\Tolp\\nm\\wrk\\");
    // A running total over the whole test, so later checks compare it with an earlier reading.
    auto consultas = [this] { return peticiones->Aperturas(QStringLiteral("DtsPTemporal"), QStringLiteral("GN_WEBSE")); };
    auto contenido = [](const QString& ruta) {
        QFile f(LocalPath(ruta));
        // The marker tells a missing file from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ninguno>");
    };

    // Company 1 has only a row of another type: the path is set, nothing written.
    Application()->SetExeName(QStringLiteral("C:\\Apps\\payroll.exe"));
    // Called by name once, which fails if the method is not exposed to Qt's meta-object system;
    // the later calls are direct.
    ASSERT_TRUE(QMetaObject::invokeMethod(DtmNmVemdo, "InicializarWS"));
    EXPECT_EQ(DtmNmVemdo->RutaIni(), carpeta + QStringLiteral("payroll.ini"));
    EXPECT_EQ(consultas(), 1);
    EXPECT_EQ(contenido(DtmNmVemdo->RutaIni()), "<ninguno>");

    // Company 3: the folder must exist; the platform's error says so.
    Escoger(3);
    // The temporary root has no such folder yet. The path is already set when the write fails, and
    // the same call succeeds once the folder exists.
    EXPECT_FALSE(Rechazo([] { DtmNmVemdo->InicializarWS(); }).isEmpty());
    EXPECT_EQ(DtmNmVemdo->RutaIni(), carpeta + QStringLiteral("payroll.ini"));
    ForceDirectories(LocalPath(carpeta));
    DtmNmVemdo->InicializarWS();
    EXPECT_EQ(contenido(DtmNmVemdo->RutaIni()), "[ZIntZavaz]\r\nestado=1\r\n");

    // A second row of the type changes nothing; a host without an extension
    // gets ".ini" appended.
    db->Exec(QStringLiteral("INSERT INTO GN_WEBSE (COD_EMPR, TIP_SERV, WES_URLU) VALUES (3, 'Z', 'https://otra.invalid/')"));
    // A new program name means a new file, so this call has to write and does not find the earlier
    // one.
    Application()->SetExeName(QStringLiteral("/usr/local/bin/zhost"));
    DtmNmVemdo->InicializarWS();
    EXPECT_EQ(DtmNmVemdo->RutaIni(), carpeta + QStringLiteral("zhost.ini"));
    EXPECT_EQ(contenido(DtmNmVemdo->RutaIni()), "[ZIntZavaz]\r\nestado=1\r\n");

    // An existing file stays as it is, after the database was asked.
    {
        QFile f(LocalPath(carpeta + QStringLiteral("zhost.ini")));
        // The content differs from what the module writes, down to its line ends, so an overwrite
        // would show.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[otro]\nvalor=2\n");
    }
    const int antes = consultas();
    DtmNmVemdo->InicializarWS();
    EXPECT_EQ(consultas(), antes + 1);
    EXPECT_EQ(contenido(DtmNmVemdo->RutaIni()), "[otro]\nvalor=2\n");
}

// TEST_P bodies run only through an instantiation; this one repeats them for the backends it
// supplies.
ZTEST_INSTANTIATE_BACKENDS(Nombres);
