/*
 * Fills a database with a fixed set of demo companies, payroll settings and accounts, and settles
 * the password of the demo user. LoadDemoData drives one Loader through its groups of tables;
 * their rows pass through Loader::Row, which adds the audit values and hands them to InsertRow,
 * while the user goes through AddUser. No transaction is opened or committed here, so a failure
 * part way leaves the earlier rows for the caller to roll back. DemoPassword is separate:
 * LoadDemoData takes the password as an argument and does not look it up itself.
 */
#include "DemoData.h"

#include "Deltas.h"
#include "Failures.h"
#include "Login.h"
#include "PrivateFiles.h"
#include "WinPaths.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

namespace zserver {

namespace {

// Gives the file's text without its trailing line breaks. A file that cannot be opened, or that
// holds nothing but line breaks, raises EInOutError, so a caller never gets an empty password from
// here.
QString ReadSecretFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("No se pudo leer el archivo de contraseña %1").arg(path));
    QString text = QString::fromUtf8(f.readAll());
    // Removes any run of CR and LF at the end, because WriteSecretFile and most editors finish
    // with a line break. Other white space stays part of the password: "abc \r\n" gives "abc "
    // with its space.
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    if (text.isEmpty())
        throw EInOutError(QStringLiteral("El archivo de contraseña %1 está vacío").arg(path));
    return text;
}

// Draws 20 characters independently from an alphabet of 56 (24 lower-case letters, 24 capitals, 8
// digits), which makes about 116 bits of randomness.
QString GeneratePassword()
{
    // libsodium must be initialised before its random functions are used. A repeated call returns
    // 1, not an error, so only a negative result counts as failure.
    if (sodium_init() < 0)
        throw EDatabaseError(QStringLiteral("No se pudo iniciar la biblioteca de cifrado"));
    // No look-alike characters: the user may have to type it.
    static const char alphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString password;
    // sizeof also counts the string's closing NUL; subtracting 1 keeps the index within 0 to 55.
    // randombytes_uniform gives each index the same chance, which a plain remainder would not.
    for (int i = 0; i < 20; ++i)
        password += QLatin1Char(alphabet[randombytes_uniform(sizeof(alphabet) - 1)]);
    return password;
}

// Created with mode 0600 from the start, so it is never readable by others.
void WriteSecretFile(const QString& path, const QString& secret)
{
    // O_CREAT makes the file but not its folder, so the folder has to be there before open is
    // called.
    ForcePrivateDirectory(QFileInfo(path).absolutePath());
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL makes the call fail with EEXIST when the file is already there, so a password stored
    // by another process is never overwritten. O_CLOEXEC keeps the descriptor from programs
    // started later.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw EInOutError(QStringLiteral("No se pudo crear el archivo de contraseña %1: %2").arg(path, SystemCause(errno)));
    const QByteArray bytes = secret.toUtf8() + '\n';
    // The errno of a failed write is kept in a variable before close runs, since close may change
    // it.
    const ssize_t written = ::write(fd, bytes.constData(), size_t(bytes.size()));
    // A short write means the disk filled up.
    const int error = written < 0 ? errno : ENOSPC;
    ::close(fd);
    if (written != bytes.size()) {
        // A partial file must not stay behind: DemoPassword would find it on its next call and
        // take the cut-off text as the password.
        QFile::remove(path);
        throw EInOutError(QStringLiteral("No se pudo escribir el archivo de contraseña %1: %2").arg(path, SystemCause(error)));
    }
}

// A small 24-bit BMP in the company's colour: the report logo.
QByteArray Logo(quint8 r, quint8 g, quint8 b)
{
    // BMP rows are padded to a multiple of 4 bytes. Here 48 * 3 = 144 needs no padding, so size is
    // 54 + 144 * 24 = 3510; the rounding matters once w changes. The 54 bytes are the 14-byte file
    // header plus the 40-byte info header.
    const int w = 48, h = 24, stride = (w * 3 + 3) & ~3, size = 54 + stride * h;
    QByteArray bmp(size, '\0');
    // Writes a 32-bit number low byte first, as BMP requires, whatever the byte order of the
    // machine: 3510 (0x0DB6) becomes B6 0D 00 00.
    auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = char((v >> (8 * i)) & 0xff);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, quint32(size));
    // Offset of the first pixel, right after both headers; the 40 that follows is the info
    // header's own length.
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(w));
    // A positive height means that rows are stored from the bottom up. The drawing is the same
    // upside down, so the loop below need not reverse y; a picture that is not symmetric would
    // have to.
    put32(22, quint32(h));
    // One colour plane, then 24 bits per pixel. Both are 16-bit fields whose high byte is already
    // zero from the fill, as is the compression field at offset 30, which means uncompressed.
    bmp[26] = 1;
    bmp[28] = 24;
    put32(34, quint32(stride * h));
    // Horizontal and vertical resolution in pixels per metre; 2835 is about 72 dots per inch.
    put32(38, 2835);
    put32(42, 2835);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // White pixels: a border two pixels wide and a vertical bar at x = 11 to 13. The
            // others take the company's colour.
            const bool frame = x < 2 || y < 2 || x >= w - 2 || y >= h - 2 || (x > 10 && x < 14);
            const int at = 54 + y * stride + x * 3;
            // BMP stores each pixel as blue, green, red, the reverse of the parameter order.
            bmp[at] = char(frame ? 255 : b);
            bmp[at + 1] = char(frame ? 255 : g);
            bmp[at + 2] = char(frame ? 255 : r);
        }
    return bmp;
}

// Holds what the rows have in common: the borrowed database, which must outlive the loader, and a
// single time read once at construction, so the rows stamped in one load carry the same ACT_HORA.
class Loader {
public:
    explicit Loader(Database& db) : FDb(db), FNow(QDateTime::currentDateTime()) {}

    // The map is taken by value so that audit values can be added without touching the caller's
    // copy. Only ACT_USUA is looked up: a table that has it is taken to have ACT_HORA and ACT_ESTA
    // as well. A row that brings its own ACT_USUA keeps all its values as given.
    void Row(const char* table, QVariantMap values)
    {
        const TableDef& t = Table(QString::fromLatin1(table));
        // Audit columns of a row made here: the demo user, now, "added".
        if (t.Column(QStringLiteral("ACT_USUA")) && !values.contains(QStringLiteral("ACT_USUA"))) {
            values.insert(QStringLiteral("ACT_USUA"), kDemoUserCode);
            values.insert(QStringLiteral("ACT_HORA"), FNow);
            values.insert(QStringLiteral("ACT_ESTA"), QStringLiteral("A"));
        }
        InsertRow(FDb, t, values);
    }

    // Company 1 is the only one marked as default (EMP_DEFA "S"). The codes 1, 2 and 3 given here
    // are repeated as literals in the methods below, so a changed code must be changed there too.
    void Companies()
    {
        struct Company {
            int code;
            const char* name;
            const char* def;
            const char* address;
            const char* phone;
            double nit;
            const char* initials;
            quint8 r, g, b;
        };
        // Names and addresses contain accented letters and are therefore decoded explicitly as
        // UTF-8 below; the last three numbers of each entry are the red, green and blue passed to
        // Logo.
        const Company companies[] = {
            {1, "ZELMOR DEMOSTRACIÓN S.A.", "S", "Calle 100 # 15-20, Bogotá", "601 555 0100", 900123456, "ZDEMO", 0,
             70, 140},
            {2, "INDUSTRIAS ANDINAS LTDA.", "N", "Carrera 50 # 30-12, Medellín", "604 555 0200", 800987654,
             "INDAND", 30, 120, 40},
            {3, "SERVICIOS DEL CARIBE S.A.S.", "N", "Avenida 2 # 45-80, Barranquilla", "605 555 0300", 901456789,
             "SERCAR", 170, 60, 20},
        };
        for (const Company& c : companies)
            Row("GN_EMPRE", {{"COD_EMPR", c.code},
                             {"NOM_EMPR", QString::fromUtf8(c.name)},
                             {"EMP_DEFA", c.def},
                             {"DIR_EMPR", QString::fromUtf8(c.address)},
                             {"TEL_EMPR", c.phone},
                             {"NIT_EMPR", c.nit},
                             {"NOM_BASE", "ZELMOR"},
                             {"INI_EMPR", c.initials},
                             {"BMP_REPO", Logo(c.r, c.g, c.b)},
                             {"PAI_EMPR", 57},
                             {"TIP_ENTI", "P"},
                             {"COD_MONE", 1},
                             {"GRU_EMPR", "N"},
                             {"IND_ESTA", "A"},
                             {"MAN_VIST", "N"},
                             {"COD_EMSE", 0},
                             {"CHK_CODI", "N"},
                             {"TIP_CUEN", "N"}});
    }

    // Builds each NM_PARIC row in two passes, general defaults first and the company's own values
    // after, because inserting into a QVariantMap replaces an earlier value under the same name.
    void PayrollParameters()
    {
        // Company 1 enables every optional field and takes its accounts from
        // VI_CFLUJ; company 3 enables only two of the three flags; company 2
        // has no parameters at all.
        struct Params {
            int company;
            const char *fluPrse, *manTino, *manArbo, *liqDeta;
            int numNive;
        };
        const Params rows[] = {{1, "S", "S", "S", "S", 2}, {3, "N", "N", "S", "S", 1}};
        const TableDef& t = Table(QStringLiteral("NM_PARIC"));
        for (const Params& p : rows) {
            QVariantMap v;
            // Every fixed text column of one character starts as "N", so a flag added to the table
            // definition gets a value without a change here. Run after the inserts below, this
            // loop would reset any of those columns that are one character long.
            for (const ColumnMeta& c : t.columns)
                if (c.type == ColumnType::FixedText && c.size == 1)
                    v.insert(c.name, QStringLiteral("N"));
            v.insert("FLU_PRSE", p.fluPrse);
            v.insert("MAN_TINO", p.manTino);
            v.insert("MAN_ARBO", p.manArbo);
            v.insert("LIQ_DETA", p.liqDeta);
            v.insert("COD_EMPR", p.company);
            v.insert("NUM_CONS", 1);
            v.insert("COD_ARBO", 1);
            v.insert("IDE_ARBO", "OR");
            // Agrees with the tree that Structure loads under the same COD_ARBO 1 and IDE_ARBO
            // "OR": company 1 has nodes on levels 1 and 2, company 3 on level 1 only.
            v.insert("NUM_NIVE", p.numNive);
            // Replaces the "N" that the loop may have put in this column. Row writes the same "A"
            // when it adds the audit values.
            v.insert("ACT_ESTA", "A");
            Row("NM_PARIC", v);
        }
    }

    // Both URLs end in .invalid, a top-level domain reserved so that it never resolves, so trying
    // out the demo cannot reach a real service through them.
    void WebServices()
    {
        // The module family's service row ("Z") only for company 3; another
        // service type for company 1, which must not count. No password is
        // stored for the demo services.
        Row("GN_WEBSE", {{"COD_EMPR", 3},
                         {"TIP_SERV", "Z"},
                         {"WES_URLU", "https://integracion.example.invalid/zavaz"},
                         {"WES_SERV", "ZIntZavaz"},
                         {"WES_PEUR", "/cuentas"},
                         {"BDE_SERV", "localhost"},
                         {"BDE_NOBD", "zavaz"},
                         {"BDE_USER", "zavaz"},
                         {"BDE_MOTO", "PostgreSQL"}});
        // Gives only the company, the type, the URL and the service name; the database columns of
        // the row above are left out of the map altogether.
        Row("GN_WEBSE", {{"COD_EMPR", 1},
                         {"TIP_SERV", "A"},
                         {"WES_URLU", "https://otro-servicio.example.invalid/"},
                         {"WES_SERV", "OtroServicio"}});
    }

    // Loads the schemes and then the keys of those with MAN_CLAV "S". Scheme codes start again at
    // 1 in each company, so a scheme is identified by company and code together.
    void Schemes()
    {
        struct Scheme {
            int company, code;
            const char* name;
            const char* key;
        };
        const Scheme schemes[] = {{1, 1, "CONTABILIZACIÓN NÓMINA", "S"},   {1, 2, "PROVISIONES PRESTACIONES", "N"},
                                  {1, 3, "SEGURIDAD SOCIAL", "S"},         {2, 1, "CONTABILIZACIÓN GENERAL", "N"},
                                  {3, 1, "CONTABILIZACIÓN NÓMINA", "S"},   {3, 2, "PROVISIONES", "N"}};
        for (const Scheme& s : schemes)
            Row("NM_PILGO", {{"COD_EMPR", s.company},
                             {"COD_CONT", s.code},
                             {"NOM_CONT", QString::fromUtf8(s.name)},
                             {"MAN_CLAV", s.key}});
        struct Key {
            int company, scheme;
            const char *code, *name;
        };
        // Only schemes marked "S" above have keys here: 1 and 3 of company 1, and 1 of company 3.
        // Accounts refers to these codes by company and scheme, as with SAL001 in scheme 1, so a
        // code renamed here must be renamed there.
        const Key keys[] = {{1, 1, "SAL001", "SALARIO BÁSICO"},   {1, 1, "AUX002", "AUXILIO DE TRANSPORTE"},
                            {1, 1, "HEX003", "HORAS EXTRAS"},     {1, 3, "EPS001", "APORTE SALUD"},
                            {1, 3, "AFP002", "APORTE PENSIÓN"},   {3, 1, "SAL001", "SALARIO BÁSICO"}};
        for (const Key& k : keys)
            Row("NM_SARNU", {{"COD_EMPR", k.company},
                             {"COD_CONT", k.scheme},
                             {"COD_CLAV", k.code},
                             {"DES_CLA1", QString::fromUtf8(k.name)}});
    }

    // Loads cost centres, tree nodes and units. Company 2 gets a single cost centre and neither
    // nodes nor units, which keeps a case with empty lists in the data.
    void Structure()
    {
        struct Named {
            int company, code;
            const char* name;
        };
        // Accounts uses some of these codes as fixed cost centres: 10 and 20 for company 1, 100
        // for company 3. Removing one here would leave an account pointing at a centre that is not
        // loaded.
        for (const Named& c : {Named{1, 10, "ADMINISTRACIÓN"}, Named{1, 20, "PRODUCCIÓN"}, Named{1, 30, "VENTAS"},
                               Named{2, 1, "GENERAL"}, Named{3, 100, "OPERACIONES"}, Named{3, 200, "COMERCIAL"}})
            Row("GN_CCOST", {{"COD_EMPR", c.company}, {"COD_CCOS", c.code}, {"NOM_CCOS", QString::fromUtf8(c.name)}});
        struct Node {
            int company, level, code;
            const char* name;
        };
        // Code 0 is a real node ("SIN ASIGNAR") and not a missing value; it sits on level 2 in
        // company 1 and on level 1 in company 3.
        for (const Node& n : {Node{1, 1, 1, "ORGANIZACIÓN"}, Node{1, 2, 0, "SIN ASIGNAR"}, Node{1, 2, 11, "SEDE NORTE"},
                              Node{1, 2, 12, "SEDE SUR"}, Node{1, 2, 13, "SEDE CENTRO"}, Node{3, 1, 0, "SIN ASIGNAR"},
                              Node{3, 1, 5, "PLANTA PRINCIPAL"}})
            Row("GN_NIVEL", {{"COD_EMPR", n.company},
                             {"COD_ARBO", 1},
                             {"IDE_ARBO", "OR"},
                             {"NUM_NIVE", n.level},
                             {"COD_NIVE", n.code},
                             {"NOM_NIVE", QString::fromUtf8(n.name)}});
        // Unit 1 of company 1 is the one that the first row of Accounts names in COD_UNES.
        for (const Named& u : {Named{1, 1, "UNIDAD CONSUMO"}, Named{1, 2, "UNIDAD INDUSTRIAL"},
                               Named{3, 1, "UNIDAD SERVICIOS"}})
            Row("NM_UNEST", {{"COD_EMPR", u.company}, {"COD_UNES", u.code}, {"NOM_UNES", QString::fromUtf8(u.name)}});
    }

    // Fills four tables: the chart of accounts (CN_CUENT), the flow accounts (VI_CFLUJ), the
    // accounting master (IC_CUENT) and the accounts already known to payroll (NM_CTACO). The same
    // account codes recur in several of them on purpose, so a change to one list has to be checked
    // against the others.
    void AccountingAccounts()
    {
        struct Account {
            int company;
            const char *code, *name, *nature, *costCentre, *thirdParty, *parent;
        };
        // The parent is the first four digits of the code, as in 510506 under 5105. It is written
        // out by hand, so a new account needs both to agree.
        const Account accounts[] = {
            {1, "510506", "SUELDOS", "D", "S", "S", "5105"},
            {1, "510527", "AUXILIO DE TRANSPORTE", "D", "S", "S", "5105"},
            {1, "510530", "CESANTÍAS", "D", "S", "N", "5105"},
            {1, "237005", "APORTES A EPS", "C", "N", "S", "2370"},
            {1, "250505", "SALARIOS POR PAGAR", "C", "N", "S", "2505"},
            {3, "510506", "SUELDOS", "D", "S", "S", "5105"},
            {3, "237005", "APORTES A EPS", "C", "N", "S", "2370"},
        };
        // Runs on across companies and does not restart: company 1 takes 1 to 5, and the first
        // account of company 3 gets 6.
        int serial = 0;
        for (const Account& a : accounts)
            Row("CN_CUENT", {{"COD_EMPR", a.company},
                             {"RMT_CUEN", ++serial},
                             {"COD_CUEN", a.code},
                             {"NOM_CUEN", QString::fromUtf8(a.name)},
                             {"ACT_INAC", "A"},
                             {"GRU_CUEN", "M"},
                             {"NIV_CUEN", 4},
                             {"NAT_CUEN", a.nature},
                             {"COD_SUMA", a.parent},
                             {"TIP_CUEN", "N"},
                             {"MAN_CCOS", a.costCentre},
                             {"MAN_TERC", a.thirdParty},
                             {"COD_COFI", 0},
                             {"MAN_BASE", "N"},
                             {"POR_BASE", 0.0},
                             {"MAN_CTER", "N"},
                             {"MAN_REFE", "N"},
                             {"COD_REGL", 0},
                             {"SUB_REGL", 0}});
        struct Flow {
            const char *code, *name;
        };
        // Loaded for company 1 only, the one whose FLU_PRSE is "S" in PayrollParameters. These
        // codes have eight digits where the chart of accounts above uses six.
        for (const Flow& f : {Flow{"11050501", "CAJA GENERAL"}, Flow{"51050601", "SUELDOS NÓMINA"},
                              Flow{"25050501", "SALARIOS POR PAGAR"}, Flow{"23700501", "APORTES EPS"}})
            Row("VI_CFLUJ", {{"COD_EMPR", 1}, {"COD_CUEN", f.code}, {"NOM_CUEN", QString::fromUtf8(f.name)}});

        // The accounting system's master: of company 1, four accounts that
        // NM_CTACO already knows (those the account definitions hold), two
        // new ones (third parties "S" and "N") and one with a nature that the
        // record rules refuse.
        struct Master {
            // The third-party flag comes before the cost-centre flag here, the other way round
            // from Account above. Both are plain text filled by position, so a row copied from one
            // list to the other would compile with its flags swapped.
            int company, serial;
            const char *code, *name, *nature, *thirdParty, *costCentre;
        };
        const Master master[] = {
            {1, 1, "510506", "SUELDOS", "D", "N", "S"},
            {1, 2, "510527", "AUXILIO DE TRANSPORTE", "D", "N", "S"},
            {1, 3, "510545", "VACACIONES", "D", "N", "S"},
            {1, 4, "237005", "APORTES A EPS", "C", "S", "N"},
            {1, 5, "250505", "SALARIOS POR PAGAR", "C", "S", "N"},
            {1, 6, "251005", "CESANTÍAS CONSOLIDADAS", "C", "S", "N"},
            {1, 7, "999999", "CUENTA CON NATURALEZA INVÁLIDA", "X", "N", "N"},
            {3, 1, "510506", "SUELDOS", "D", "N", "S"},
            {3, 2, "237005", "APORTES A EPS", "C", "S", "N"},
        };
        // CUE_CONT comes from the list and starts again at 1 for each company, unlike the running
        // RMT_CUEN.
        for (const Master& m : master)
            Row("IC_CUENT", {{"COD_EMPR", m.company},
                             {"CUE_CONT", m.serial},
                             {"CUE_NOMB", QString::fromUtf8(m.name)},
                             {"CUE_CODI", m.code},
                             {"CUE_NATU", m.nature},
                             {"CUE_MTER", m.thirdParty},
                             {"CUE_MCCO", m.costCentre},
                             {"CUE_MPRO", "N"},
                             {"CUE_MARE", "N"}});
        // Codes 510545, 251005 and 999999 of the master are left out on purpose. Adding 510545 or
        // 251005 here would take away one of the two new accounts that the list above provides.
        for (const char* code : {"510506", "510527", "250505", "237005"})
            Row("NM_CTACO", {{"COD_EMPR", 1}, {"COD_CUEN", code}});
    }

    // Loads the account definitions of every scheme into NM_VEMDO. The list holds what differs
    // between rows; several other columns are worked out from it in the loop, so changing a flag
    // in the list can change more than one column.
    void Accounts()
    {
        // "None" is a null pointer for type and key and 0 for the two numbers; the loop turns each
        // of them into a null database value.
        struct Account {
            int company, scheme;
            const char *code, *name, *nature, *costCentre, *thirdParty, *type;
            double nit; // 0: none
            const char *key, *sub1, *sub2;
            int fixedCostCentre; // 0: none
            const char* embargo;
        };
        // An account code may repeat within a scheme: 510506 with key SAL001 appears four times in
        // company 1, told apart by its sub-accounts ".", "20", "20" with "02", and "30". Code and
        // key alone therefore do not identify a row.
        const Account accounts[] = {
            {1, 1, "510506", "SUELDOS", "D", "S", "S", "E", 0, "SAL001", ".", ".", 0, "B"},
            {1, 1, "510506", "SUELDOS PRODUCCIÓN", "D", "S", "S", "E", 0, "SAL001", "20", ".", 0, "B"},
            {1, 1, "510506", "SUELDOS PRODUCCIÓN TURNO 2", "D", "S", "S", "E", 0, "SAL001", "20", "02", 0, "B"},
            {1, 1, "510506", "SUELDOS VENTAS", "D", "S", "S", "E", 0, "SAL001", "30", ".", 0, "B"},
            {1, 1, "510527", "AUXILIO DE TRANSPORTE", "D", "S", "S", "E", 0, "AUX002", ".", ".", 0, "B"},
            {1, 1, "510515", "HORAS EXTRAS Y RECARGOS", "D", "S", "S", "E", 0, "HEX003", ".", ".", 0, "B"},
            {1, 1, "250505", "SALARIOS POR PAGAR", "C", "N", "S", "E", 0, nullptr, ".", ".", 0, "B"},
            {1, 1, "237005", "APORTES A EPS", "C", "N", "S", "N", 1, nullptr, ".", ".", 0, "B"},
            {1, 1, "238030", "FONDOS DE CESANTÍAS", "C", "N", "S", "C", 0, nullptr, ".", ".", 0, "B"},
            {1, 1, "237030", "EMBARGOS JUDICIALES", "C", "N", "S", "M", 0, nullptr, ".", ".", 0, "J"},
            {1, 1, "237035", "EMBARGOS A FAVOR DE BENEFICIARIOS", "C", "N", "S", "M", 0, nullptr, ".", ".", 0, "B"},
            {1, 1, "237040", "CUOTAS DE BENEFICIARIOS", "C", "N", "S", "B", 0, nullptr, ".", ".", 0, "B"},
            {1, 1, "237045", "LIBRANZAS BANCO DE BOGOTÁ", "C", "N", "S", "O", 860002964, nullptr, ".", ".", 0, "B"},
            {1, 1, "237050", "ACUMULADOS DE NÓMINA", "C", "N", "S", "A", 0, nullptr, ".", ".", 0, "B"},
            {1, 3, "237010", "APORTES A PENSIÓN", "C", "N", "S", "N", 2, "AFP002", ".", ".", 0, "B"},
            {1, 3, "237015", "APORTES A CESANTÍAS", "C", "N", "S", "N", 3, nullptr, ".", ".", 0, "B"},
            {1, 3, "237006", "APORTES A RIESGOS PROFESIONALES", "C", "N", "S", "N", 4, nullptr, ".", ".", 0, "B"},
            {1, 3, "237025", "CAJA DE COMPENSACIÓN FAMILIAR", "C", "N", "S", "N", 8, nullptr, ".", ".", 0, "B"},
            {1, 3, "237020", "CUOTAS PARTES PENSIONALES", "C", "N", "S", "N", 11, nullptr, ".", ".", 0, "B"},
            {1, 3, "237055", "CUOTA SINDICAL", "C", "N", "S", "N", 16, nullptr, ".", ".", 0, "B"},
            {1, 3, "237060", "APORTE VOLUNTARIO GENERAL", "C", "N", "S", "N", 22, nullptr, ".", ".", 0, "B"},
            {1, 2, "261005", "PROVISIÓN CESANTÍAS", "C", "N", "N", nullptr, 0, nullptr, ".", ".", 0, "B"},
            {1, 2, "261010", "PROVISIÓN INTERESES SOBRE CESANTÍAS", "C", "N", "N", nullptr, 0, nullptr, ".", ".", 0,
             "B"},
            {1, 2, "261015", "PROVISIÓN VACACIONES", "C", "N", "N", nullptr, 0, nullptr, ".", ".", 0, "B"},
            {1, 2, "510530", "GASTO CESANTÍAS ADMINISTRACIÓN", "D", "S", "N", nullptr, 0, nullptr, ".", ".", 10, "B"},
            {1, 2, "510536", "GASTO PRIMA DE SERVICIOS PRODUCCIÓN", "D", "S", "N", nullptr, 0, nullptr, ".", ".", 20,
             "B"},
            {2, 1, "510506", "SUELDOS", "D", "S", "S", "E", 0, nullptr, ".", ".", 0, "B"},
            {2, 1, "250505", "SALARIOS POR PAGAR", "C", "N", "S", "O", 900555111, nullptr, ".", ".", 0, "B"},
            {2, 1, "237005", "APORTES A SALUD", "C", "N", "S", "N", 1, nullptr, ".", ".", 0, "B"},
            {2, 1, "237030", "EMBARGOS", "C", "N", "S", "M", 0, nullptr, ".", ".", 0, "J"},
            {3, 1, "510506", "SUELDOS", "D", "S", "S", "E", 0, "SAL001", ".", ".", 0, "B"},
            {3, 1, "237005", "APORTES A EPS", "C", "N", "S", "N", 1, nullptr, ".", ".", 0, "B"},
            {3, 1, "237045", "PRÉSTAMOS DE TERCEROS", "C", "N", "S", "O", 830114921, nullptr, ".", ".", 0, "B"},
            {3, 2, "261005", "PROVISIÓN CESANTÍAS", "C", "N", "N", nullptr, 0, nullptr, ".", ".", 100, "B"},
        };
        // Counts rows across all companies for CAS_CONT, and also tells the loop whether it is at
        // the first row.
        int serial = 0;
        for (const Account& a : accounts) {
            // Converted to QByteArray because == on two char pointers would compare addresses, not
            // text. The first SUELDOS row ("S", "E", "S") gives true and gets "S" in MAN_BASE and
            // OBS_ACUM; 250505 has type "E" but cost centre "N", so it gets "N" in both.
            const bool employeeWithCostCentre = QByteArray(a.thirdParty) == "S" && a.type
                && QByteArray(a.type) == "E" && QByteArray(a.costCentre) == "S";
            // Must be read before the ++serial in the map below. It is true for the very first row
            // of the list, and only if that row belongs to company 1; with another company's row
            // in front, no row would get the special values.
            const bool firstOfCompany1 = a.company == 1 && serial == 0;
            // An invalid QVariant stands for no value, which keeps a missing number apart from a
            // real 0. TIP_CUEN follows the nature: "C" gives "P", anything else "G". MAN_UNES is
            // "G" for the first row, "E" for the rest of company 1 and "N" for other companies.
            QVariantMap v = {{"COD_EMPR", a.company},
                             {"COD_CONT", a.scheme},
                             {"COD_CUEN", a.code},
                             {"NOM_CUEN", QString::fromUtf8(a.name)},
                             {"NAT_CUEN", a.nature},
                             {"MAN_CCOS", a.costCentre},
                             {"MAN_TERC", a.thirdParty},
                             {"TIP_TERC", a.type ? QVariant(a.type) : QVariant()},
                             {"NIT_TERC", a.nit != 0 ? QVariant(a.nit) : QVariant()},
                             {"COD_CLAV", a.key ? QVariant(a.key) : QVariant()},
                             {"SUB_CUE1", a.sub1},
                             {"SUB_CUE2", a.sub2},
                             {"SUB_CUE3", "."},
                             {"SUB_CUE4", "."},
                             {"SUB_CUE5", "."},
                             {"MAN_BASE", employeeWithCostCentre ? "S" : "N"},
                             {"TIP_EMBA", a.embargo},
                             {"OBS_ACUM", employeeWithCostCentre ? "S" : "N"},
                             {"COD_CCOS", a.fixedCostCentre ? QVariant(a.fixedCostCentre) : QVariant()},
                             {"TIP_NOMI", firstOfCompany1 ? "S" : "N"},
                             {"MAN_ARBO", firstOfCompany1 ? "S" : "N"},
                             {"TIP_CUEN", QByteArray(a.nature) == "C" ? "P" : "G"},
                             {"MAN_CEOP", firstOfCompany1 ? "G" : "N"},
                             {"COD_CEOP", firstOfCompany1 ? QVariant(11) : QVariant()},
                             {"MAN_UNES", firstOfCompany1 ? "G" : (a.company == 1 ? "E" : "N")},
                             {"COD_UNES", firstOfCompany1 ? QVariant(1) : QVariant()},
                             {"CAS_CONT", ++serial}};
            Row("NM_VEMDO", v);
        }
    }

    void ServerTables(const QString& password, HashCost cost)
    {
        // Paths of the sibling programs behind the labels of the main form.
        Row("SV_PROGR", {{"COD_PROG", "ZNmPilgo"}, {"PAT_PROG", "C:\\Zelmor\\Tolp\\nm\\ZNmPilgo.dll"}});
        Row("SV_PROGR", {{"COD_PROG", "ZNmSarnu"}, {"PAT_PROG", "C:\\Zelmor\\Tolp\\nm\\ZNmSarnu.dll"}});
        // Creates the user whose code Row writes into the audit columns. AddUser stores a hash and
        // not the password, and raises if the login is already taken.
        AddUser(FDb, {kDemoLogin, kDemoUserCode, QStringLiteral("ADM"), true}, password, cost);
    }

private:
    Database& FDb;
    QDateTime FNow;
};

} // namespace

// Worked out on every call from ZelmorRoot(). DemoPassword both reads and writes through this one
// path, so the two cannot drift apart.
QString GeneratedPasswordFile() { return ZelmorRoot() + QStringLiteral("/db/demo-password"); }

// Stops at the first source that is set, so a password from the environment neither reads nor
// creates a file.
QString DemoPassword()
{
    // A variable that is set but empty counts as not set, and the search goes on.
    const QString fromEnv = qEnvironmentVariable("ZNM_PASSWORD");
    if (!fromEnv.isEmpty())
        return fromEnv;
    // Once a file is named it is the only source: if it is missing or empty, ReadSecretFile raises
    // and no generated password takes its place, so a wrong path shows up at once.
    const QString file = qEnvironmentVariable("ZNM_PASSWORD_FILE");
    if (!file.isEmpty())
        return ReadSecretFile(file);
    const QString generated = GeneratedPasswordFile();
    // Reusing the stored password keeps it the same from one call to the next.
    if (QFileInfo::exists(generated))
        return ReadSecretFile(generated);
    // Stored before it is returned: if the file cannot be written the exception leaves this
    // function, and no password is handed out that nobody could look up later.
    const QString password = GeneratePassword();
    WriteSecretFile(generated, password);
    return password;
}

// Meant for a database without these rows: a login that already exists makes AddUser raise. The
// user comes last, after all the business tables.
void LoadDemoData(Database& db, const QString& demoPassword, HashCost cost)
{
    Loader load(db);
    load.Companies();
    load.PayrollParameters();
    load.WebServices();
    load.Schemes();
    load.Structure();
    load.AccountingAccounts();
    load.Accounts();
    load.ServerTables(demoPassword, cost);
}

} // namespace zserver
