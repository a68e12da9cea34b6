// What one would write with plain Qt to show a company's accounts after a
// login: verify the stored password hash (libsodium, as the server does),
// one QSqlQuery into one window, painted. It says so on stdout once the
// window has been painted and saved, then waits to be ended.
#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTimer>

#include <sodium.h>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3 || sodium_init() < 0)
        return 2;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
    if (!db.open())
        return 2;
    QSqlQuery user(db);
    user.prepare(QStringLiteral("SELECT HAS_CLAV FROM SV_USUAR WHERE UPPER(LOG_USUA) = UPPER(:LOG)"));
    user.bindValue(QStringLiteral(":LOG"), QStringLiteral("demo"));
    if (!user.exec() || !user.next())
        return 2;
    const QByteArray hash = user.value(0).toString().toLatin1();
    const QByteArray password = qgetenv("ZNM_PASSWORD");
    if (crypto_pwhash_str_verify(hash.constData(), password.constData(), password.size()) != 0)
        return 3;

    QTableWidget table;
    table.resize(1024, 700);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT * FROM NM_VEMDO WHERE COD_EMPR = 1")))
        return 2;
    const QSqlRecord record = q.record();
    table.setColumnCount(record.count());
    for (int c = 0; c < record.count(); ++c)
        table.setHorizontalHeaderItem(c, new QTableWidgetItem(record.fieldName(c)));
    while (q.next()) {
        const int row = table.rowCount();
        table.insertRow(row);
        for (int c = 0; c < record.count(); ++c)
            table.setItem(row, c, new QTableWidgetItem(q.value(c).toString()));
    }
    table.show();
    const QString file = QString::fromLocal8Bit(argv[2]);
    QTimer::singleShot(0, &table, [&table, file] {
        if (table.grab().save(file))
            std::printf("Captura de pantalla: %s\n", qPrintable(file));
        std::fflush(stdout);
    });
    return app.exec();
}
