/*
 * Describes the server's tables once in code and derives from that both the SQL that creates them
 * and the column metadata. One function per table builds its definition, MakeCatalog lists them,
 * and Catalog keeps the list for the life of the program. Lookups by table name search that list.
 * A second index, built from it on first use, answers for columns known only by name and leaves
 * out the server's own tables. A change to a definition therefore changes the created table and
 * the metadata together.
 */
#include "Catalog.h"

#include "SysUtils.h"

#include <QHash>
#include <QSet>

namespace zserver {

namespace {

// Bits to be combined: Req | Key is 3, and Col tests each bit on its own.
enum Flag { None = 0, Req = 1, Key = 2 };

// The size counts only for text; the helpers for other types pass 0, and SqlType does not read it
// for them. Names must be Latin-1.
ColumnMeta Col(const char* name, ColumnType type, int size = 0, int flags = None)
{
    ColumnMeta c;
    c.name = QString::fromLatin1(name);
    c.type = type;
    c.size = size;
    c.required = (flags & Req) != 0;
    c.key = (flags & Key) != 0;
    return c;
}

// FixedText and VarText both become VARCHAR in the database, so the choice between Ft and Vt shows
// only in the metadata.
ColumnMeta Ft(const char* name, int size, int flags = None) { return Col(name, ColumnType::FixedText, size, flags); }
ColumnMeta Vt(const char* name, int size, int flags = None) { return Col(name, ColumnType::VarText, size, flags); }
ColumnMeta Si(const char* name, int flags = None) { return Col(name, ColumnType::SmallInt, 0, flags); }
ColumnMeta In(const char* name, int flags = None) { return Col(name, ColumnType::Integer, 0, flags); }
ColumnMeta Fl(const char* name, int flags = None) { return Col(name, ColumnType::Float, 0, flags); }
ColumnMeta Dt(const char* name, int flags = None) { return Col(name, ColumnType::DateTime, 0, flags); }
ColumnMeta Bl(const char* name, int flags = None) { return Col(name, ColumnType::Blob, 0, flags); }

// The key columns do not stand together, and KeyColumns collects them in list order: COD_EMPR,
// COD_CONT, COD_CUEN, then SUB_CUE1 to SUB_CUE5. They are not marked Req, so the metadata calls
// them optional although the database refuses nulls in them.
TableDef NmVemdo()
{
    return {QStringLiteral("NM_VEMDO"),
            {Ft("ACT_USUA", 8), Dt("ACT_HORA"), Ft("ACT_ESTA", 1), Si("COD_EMPR", Key), Si("COD_CONT", Key),
             Ft("COD_CUEN", 30, Key), Ft("NOM_CUEN", 60), Ft("NAT_CUEN", 1), Ft("MAN_CCOS", 1), Ft("MAN_TERC", 1),
             Ft("TIP_TERC", 1), Fl("NIT_TERC"), Ft("COD_CLAV", 15), Ft("SUB_CUE1", 20, Key), Ft("SUB_CUE2", 20, Key),
             Ft("SUB_CUE3", 20, Key), Ft("SUB_CUE4", 20, Key), Ft("SUB_CUE5", 20, Key), Ft("MAN_BASE", 1),
             Ft("TIP_EMBA", 1), Ft("OBS_ACUM", 1), Si("COD_CCOS"), Ft("TIP_NOMI", 1), Ft("MAN_ARBO", 1),
             Ft("TIP_CUEN", 1), Ft("MAN_CEOP", 1), Si("COD_CEOP"), Ft("MAN_UNES", 1), Si("COD_UNES"),
             In("CAS_CONT")}};
}

TableDef IcCuent()
{
    return {QStringLiteral("IC_CUENT"),
            {Si("COD_EMPR", Key), In("CUE_CONT", Key), Ft("CUE_NOMB", 40), Ft("CUE_CODI", 15), Ft("CUE_NATU", 1),
             Ft("CUE_MTER", 1), Ft("CUE_MCCO", 1), Ft("CUE_MPRO", 1), Ft("CUE_MARE", 1)}};
}

// Every column is required, so an inserted row needs a value for each one. COD_CUEN has 16
// characters here and 30 in NM_VEMDO.
TableDef CnCuent()
{
    return {QStringLiteral("CN_CUENT"),
            {Si("COD_EMPR", Req | Key), In("RMT_CUEN", Req), Ft("COD_CUEN", 16, Req | Key), Ft("NOM_CUEN", 60, Req),
             Ft("ACT_INAC", 1, Req), Ft("GRU_CUEN", 1, Req), Si("NIV_CUEN", Req), Ft("NAT_CUEN", 1, Req),
             Ft("COD_SUMA", 16, Req), Ft("TIP_CUEN", 1, Req), Ft("MAN_CCOS", 1, Req), Ft("MAN_TERC", 1, Req),
             Si("COD_COFI", Req), Ft("MAN_BASE", 1, Req), Fl("POR_BASE", Req), Ft("MAN_CTER", 1, Req),
             Ft("MAN_REFE", 1, Req), Si("COD_REGL", Req), Si("SUB_REGL", Req), Ft("ACT_USUA", 8, Req),
             Dt("ACT_HORA", Req), Ft("ACT_ESTA", 1, Req)}};
}

TableDef NmPilgo()
{
    return {QStringLiteral("NM_PILGO"),
            {Si("COD_EMPR", Key), Si("COD_CONT", Key), Ft("NOM_CONT", 40), Ft("MAN_CLAV", 1)}};
}

TableDef NmSarnu()
{
    return {QStringLiteral("NM_SARNU"),
            {Si("COD_EMPR", Key), Si("COD_CONT", Key), Ft("COD_CLAV", 15, Key), Vt("DES_CLA1", 60)}};
}

TableDef ViCfluj()
{
    return {QStringLiteral("VI_CFLUJ"), {Si("COD_EMPR", Key), Ft("COD_CUEN", 30, Key), Ft("NOM_CUEN", 60)}};
}

TableDef GnCcost()
{
    return {QStringLiteral("GN_CCOST"), {Si("COD_EMPR", Key), Si("COD_CCOS", Key), Vt("NOM_CCOS", 90)}};
}

// All five columns before the name form the key, so NUM_NIVE and COD_NIVE alone do not identify a
// row.
TableDef GnNivel()
{
    return {QStringLiteral("GN_NIVEL"),
            {Si("COD_EMPR", Key), Si("COD_ARBO", Key), Ft("IDE_ARBO", 2, Key), Si("NUM_NIVE", Key),
             Si("COD_NIVE", Key), Vt("NOM_NIVE", 80)}};
}

TableDef NmUnest()
{
    return {QStringLiteral("NM_UNEST"), {Si("COD_EMPR", Key), Si("COD_UNES", Key), Vt("NOM_UNES", 80)}};
}

TableDef NmCtaco()
{
    return {QStringLiteral("NM_CTACO"), {Si("COD_EMPR", Key), Ft("COD_CUEN", 30, Key), Ft("NOM_CUEN", 60)}};
}

TableDef NmParic()
{
    TableDef t{QStringLiteral("NM_PARIC"), {}};
    // The payroll parameters: one-character flags but where a type is given.
    const char* flagsBefore[] = {"FLU_PRSE", "MAN_TINO", "MAN_ARBO", "LIQ_DETA"};
    // The columns are appended in three runs, and their order becomes the column order of CREATE
    // TABLE.
    for (const char* n : flagsBefore)
        t.columns << Ft(n, 1);
    // COD_EMPR is the only key column, which allows one row per company.
    t.columns << Si("COD_EMPR", Key) << Ft("MAN_UNID", 1) << Ft("TIP_UNID", 1) << Ft("REL_CCOS", 1)
              << In("NUM_CONS") << Si("COD_ARBO") << Ft("IDE_ARBO", 2) << Si("NUM_NIVE") << Ft("ACT_USUA", 8)
              << Dt("ACT_HORA") << Ft("ACT_ESTA", 1) << Ft("MAN_CENT", 1) << Ft("PAI_SESO", 1)
              << Ft("TIP_NIVE", 1) << Ft("AJU_SESO", 1) << Ft("REL_TERC", 1) << Ft("CON_INMO", 1)
              << Ft("TIP_INMO", 1) << Ft("CUE_INMO", 16) << Ft("CTP_INMO", 16) << Ft("CON_DEIN", 1)
              << Ft("TIP_DEIN", 1) << Ft("CUE_DEIN", 16) << Ft("CTP_DEIN", 16);
    const char* flagsAfter[] = {"NOM_MCEN", "SEP_CCFS", "DIS_CCOS", "AJU_DIST", "APR_CENT", "CXP_CESA", "MOD_CONU",
                                "LIQ_JUSS", "UTI_DIST", "TOM_DIPE", "CXP_SUCU", "LIQ_PAGS", "OTR_CONT", "LIQ_AUTO",
                                "INS_PRES", "TER_RELA", "ACT_DIST", "USA_PERI", "GEN_USOP", "DIS_NOVE", "EXC_SUSE",
                                "MAN_MVRE", "ACT_AUTO", "ACT_PARA", "VDS_PRNO", "ACT_ACUM", "VAL_ANVI", "CON_RECE",
                                "SEP_FOND", "DLE_CENT", "ACT_ACUG", "ACT_PARG", "ACT_AUTG"};
    for (const char* n : flagsAfter)
        t.columns << Ft(n, 1);
    return t;
}

TableDef GnWebse()
{
    // No key: a company may hold more than one row of a service type.
    return {QStringLiteral("GN_WEBSE"),
            {Si("COD_EMPR", Req), Ft("TIP_SERV", 1, Req), Vt("WES_URLU", 255), Vt("WES_SERV", 100),
             Vt("WES_PEUR", 100), Vt("BDE_SERV", 100), Vt("BDE_NOBD", 60), Vt("BDE_USER", 60), Vt("BDE_PASS", 100),
             Vt("BDE_MOTO", 30)}};
}

TableDef GnEmpre()
{
    // BMP_REPO is the one binary column of the catalog; its SQL type depends on the dialect.
    return {QStringLiteral("GN_EMPRE"),
            {Si("COD_EMPR", Req | Key), Ft("NOM_EMPR", 80, Req), Ft("EMP_DEFA", 1, Req), Ft("DIR_EMPR", 60, Req),
             Ft("TEL_EMPR", 30, Req), Fl("NIT_EMPR", Req), Ft("NOM_BASE", 8, Req), Ft("INI_EMPR", 10, Req),
             Bl("BMP_REPO"), Ft("ACT_USUA", 8, Req), Dt("ACT_HORA", Req), Ft("ACT_ESTA", 1, Req), Vt("RIF_EMPR", 20),
             Vt("NUM_SEGU", 20), Vt("NUM_INCE", 13), Si("PAI_EMPR"), Ft("TIP_ENTI", 1, Req), Si("COD_MONE"),
             Ft("GRU_EMPR", 1, Req), Ft("IND_ESTA", 1), Ft("MAN_VIST", 1), Si("COD_EMSE", Req), Ft("CHK_CODI", 1),
             Si("COD_DIFL"), In("CAS_CONT"), Vt("NRO_CUEN", 20), Vt("NOM_ENTB", 90), Ft("TIP_CUEN", 1)}};
}

// The server's own tables.
TableDef SvEsque()
{
    TableDef t{QStringLiteral("SV_ESQUE"), {Si("NUM_VERS", Req | Key)}};
    // The mark also keeps these columns out of the index by name that MakeByName builds.
    t.serverOwn = true;
    return t;
}

TableDef SvUsuar()
{
    // HAS_CLAV holds the libsodium password hash string, never the password.
    TableDef t{QStringLiteral("SV_USUAR"),
               {Vt("LOG_USUA", 30, Req | Key), Ft("COD_USUA", 8, Req), Vt("TIP_USUA", 10, Req),
                Ft("AUD_USUA", 1, Req), Vt("HAS_CLAV", 255, Req)}};
    // With this mark FindColumnByName finds no HAS_CLAV, since no table outside the server's own
    // has that column.
    t.serverOwn = true;
    return t;
}

TableDef SvProgr()
{
    TableDef t{QStringLiteral("SV_PROGR"), {Vt("COD_PROG", 30, Req | Key), Vt("PAT_PROG", 255, Req)}};
    t.serverOwn = true;
    return t;
}

// Notes of the notes button: one per company, form and key value.
TableDef SvNotas()
{
    // TEX_NOTA takes its length from kNoteSize, so the column and code that checks against the
    // constant share one limit.
    TableDef t{QStringLiteral("SV_NOTAS"),
               {Si("COD_EMPR", Req | Key), Vt("NOM_FORM", 60, Req | Key), Vt("VAL_LLAV", 255, Req | Key), Vt("TEX_NOTA", kNoteSize, Req),
                Ft("ACT_USUA", 8), Dt("ACT_HORA")}};
    t.serverOwn = true;
    return t;
}

// A table exists for the server only when it is listed here: a definition left out is neither
// created nor found.
QList<TableDef> MakeCatalog()
{
    return {NmVemdo(), IcCuent(), CnCuent(), NmPilgo(), NmSarnu(), ViCfluj(), GnCcost(), GnNivel(), NmUnest(),
            NmCtaco(), NmParic(), GnWebse(), GnEmpre(), SvEsque(), SvUsuar(), SvProgr(),
            SvNotas()};
}

// The index by upper-cased column name. A conflicting name keeps its first entry in meta, so
// conflicting has to be tested before meta is used.
struct ByName {
    QHash<QString, ColumnMeta> meta;
    QSet<QString> conflicting;
};

ByName MakeByName()
{
    ByName result;
    for (const TableDef& t : Catalog()) {
        // Skipped so that a server table cannot widen or contradict the metadata of a client
        // column with the same name.
        if (t.serverOwn)
            continue;
        for (const ColumnMeta& c : t.columns) {
            const QString name = c.name.toUpper();
            auto it = result.meta.find(name);
            if (it == result.meta.end()) {
                // The first table holding the name supplies the entry; later ones only widen it or
                // mark a conflict.
                ColumnMeta m = c;
                m.key = false;
                m.required = false;
                result.meta.insert(name, m);
                continue;
            }
            // Two text types never conflict. When they differ the entry becomes VarText, and the
            // larger size wins: COD_CUEN, with 30 in one table and 16 in another, ends with 30.
            const bool bothText = (it->type == ColumnType::FixedText || it->type == ColumnType::VarText)
                && (c.type == ColumnType::FixedText || c.type == ColumnType::VarText);
            if (bothText) {
                if (it->type != c.type)
                    it->type = ColumnType::VarText;
                it->size = qMax(it->size, c.size);
            } else if (it->type != c.type) {
                // Outside text the types must be identical; even SmallInt against Integer counts
                // as a disagreement.
                result.conflicting.insert(name);
            }
        }
    }
    return result;
}

} // namespace

// The pointer leads into this definition's own list, so it is good only while the definition lives
// and its columns stay unchanged.
const ColumnMeta* TableDef::Column(const QString& columnName) const
{
    for (const ColumnMeta& c : columns)
        if (c.name.compare(columnName, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QList<ColumnMeta> TableDef::KeyColumns() const
{
    QList<ColumnMeta> key;
    for (const ColumnMeta& c : columns)
        if (c.key)
            key << c;
    return key;
}

// The list is built once, on first use, also when several threads arrive together. It is never
// changed afterwards, so pointers and references into it last as long as the program.
const QList<TableDef>& Catalog()
{
    static const QList<TableDef> tables = MakeCatalog();
    return tables;
}

// Finds the server's own tables as well; a caller acting for a client has to look at serverOwn
// itself.
const TableDef* FindTable(const QString& tableName)
{
    for (const TableDef& t : Catalog())
        if (t.name.compare(tableName, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const TableDef& Table(const QString& tableName)
{
    const TableDef* t = FindTable(tableName);
    if (!t)
        throw EDatabaseError(QStringLiteral("La tabla %1 no existe en el catálogo del servidor").arg(tableName));
    return *t;
}

bool FindColumnByName(const QString& columnName, ColumnMeta& meta)
{
    // Built from Catalog on the first call, so later lookups cost two hash searches instead of a
    // walk through every table.
    static const ByName byName = MakeByName();
    const QString name = columnName.toUpper();
    if (byName.conflicting.contains(name))
        return false;
    auto it = byName.meta.constFind(name);
    if (it == byName.meta.constEnd())
        return false;
    meta = *it;
    // The caller's spelling replaces the catalog's, so a query's column keeps the name it was
    // asked under. When the answer is false, meta is left untouched.
    meta.name = columnName;
    return true;
}

QString SqlType(const ColumnMeta& column, Dialect dialect)
{
    switch (column.type) {
    case ColumnType::FixedText:
    case ColumnType::VarText:
        // VARCHAR for both: CHAR(n) would pad with blanks on PostgreSQL and
        // values would not read back as they were written.
        return QStringLiteral("VARCHAR(%1)").arg(column.size);
    case ColumnType::SmallInt:
        return QStringLiteral("SMALLINT");
    case ColumnType::Integer:
        return QStringLiteral("INTEGER");
    case ColumnType::Float:
        return QStringLiteral("DOUBLE PRECISION");
    case ColumnType::DateTime:
        // Milliseconds, as the clients carry them, so that an original value
        // sent back with a change compares equal to the stored one.
        return QStringLiteral("TIMESTAMP(3)");
    // The only types whose SQL name differs between the dialects.
    case ColumnType::Blob:
    case ColumnType::Graphic:
        return dialect == Dialect::PostgreSQL ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    }
    // Reached only by a type no case names; the column would then be written without a type.
    return QString();
}

// Includes the server's own tables, since they live in the same database.
QStringList CreateStatements(Dialect dialect)
{
    QStringList statements;
    for (const TableDef& t : Catalog())
        statements << CreateStatement(t, dialect);
    return statements;
}

// Joins the columns and then the key clause. GN_CCOST gives COD_EMPR SMALLINT NOT NULL, COD_CCOS
// SMALLINT NOT NULL, NOM_CCOS VARCHAR(90), PRIMARY KEY (COD_EMPR, COD_CCOS) between the
// parentheses.
QString CreateStatement(const TableDef& t, Dialect dialect)
{
    QStringList parts;
    // A key column is never null, also where the clients do not mark it
    // required (SQLite would otherwise accept nulls in a primary key).
    for (const ColumnMeta& c : t.columns)
        parts << QStringLiteral("%1 %2%3").arg(c.name, SqlType(c, dialect),
                                               c.required || c.key ? QStringLiteral(" NOT NULL") : QString());
    QStringList key;
    for (const ColumnMeta& c : t.KeyColumns())
        key << c.name;
    // GN_WEBSE has no key column and gets no clause, because an empty PRIMARY KEY () is not valid
    // SQL.
    if (!key.isEmpty())
        parts << QStringLiteral("PRIMARY KEY (%1)").arg(key.join(QStringLiteral(", ")));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(t.name, parts.join(QStringLiteral(", ")));
}

} // namespace zserver
