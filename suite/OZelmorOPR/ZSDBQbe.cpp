/*
 * Turns criteria on a dataset's fields into SQL conditions with bound parameters and re-opens the
 * dataset with them. Click() runs the dialog, which stores criteria through AsignarCriterio();
 * that checks the field with CamposConsultables() and the value with Convertir(), and Reabrir()
 * then builds the text. The criteria are put on a base text, never on the result of an earlier
 * query, so they do not pile up. FTextoBase and FTextoPuesto, mirrored in two properties of the
 * dataset, tell a text made here from one set elsewhere. A dataset has to be set before criteria
 * can be given.
 */
#include "ZSDBQbe.h"

#include "ClassRegistry.h"
#include "ClientDataSet.h"
#include "Field.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>
#include <limits>

Z_REGISTER_CLASS(TZSDBQbe);

namespace {

// A column name goes into the SQL text only when it is a plain identifier.
bool IsIdentifier(const QString& name)
{
    // Anchored at both ends, so a name with a space, dot or quote is refused.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

bool IsInteger(TFieldType type) { return type == ftSmallint || type == ftInteger || type == ftWord || type == ftLargeint; }
bool IsFloat(TFieldType type) { return type == ftFloat || type == ftCurrency; }
bool IsDate(TFieldType type) { return type == ftDate || type == ftDateTime; }

// The platform's date format letters ("dd/mm/yyyy") as Qt reads them.
QString QtDateFormat(QString format)
{
    format = format.trimmed();
    if (format.isEmpty())
        return QStringLiteral("dd/MM/yyyy");
    // Qt reads "mm" as minutes, so "dd/mm/yyyy" has to become "dd/MM/yyyy". A format with an h is
    // left alone, as its m may really mean minutes.
    if (!format.contains(u'h', Qt::CaseInsensitive))
        format.replace(u'm', u'M');
    return format;
}

// Where the conditions go: before a final ORDER BY of the text, else at its end.
qsizetype InsertPoint(const QString& sql)
{
    static const QRegularExpression orderBy(QStringLiteral("\\bORDER\\s+BY\\b"), QRegularExpression::CaseInsensitiveOption);
    qsizetype at = -1;
    // Runs through all the matches to keep the last one; an earlier ORDER BY may belong to a
    // subquery.
    for (auto it = orderBy.globalMatch(sql); it.hasNext();)
        at = it.next().capturedStart();
    // A parenthesis or quote after the last ORDER BY suggests it sits inside a subquery or a
    // literal, so the conditions go at the end. In "SELECT a FROM t ORDER BY a" the result is the
    // position of ORDER.
    if (at < 0 || sql.indexOf(u')', at) >= 0 || sql.indexOf(u'\'', at) >= 0)
        return sql.size();
    return at;
}

QString TypeText(TFieldType type)
{
    if (IsInteger(type))
        return QStringLiteral("un número entero");
    if (IsFloat(type))
        return QStringLiteral("un número");
    if (IsDate(type))
        return QStringLiteral("una fecha");
    return QStringLiteral("un texto");
}

// LIKE patterns escape the user's own wildcards.
QString LikeEscaped(const QString& text)
{
    // Puts "!" before each wildcard and before "!" itself, so "50%" becomes "50!%". The character
    // must stay the one named by ESCAPE '!' in Reabrir().
    QString out;
    for (QChar c : text) {
        if (c == u'!' || c == u'%' || c == u'_')
            out += u'!';
        out += c;
    }
    return out;
}

} // namespace

TZSDBQbe::TZSDBQbe(TComponent* owner) : TSpeedButton(owner), FCamposExcluidos(new TStringList(this)) {}

TDataSet* TZSDBQbe::Dataset() const { return FDataSet; }

// Null both when no dataset is set and when it is of another class, so callers have to check the
// result.
TClientDataSet* TZSDBQbe::ClientDataSet() const { return qobject_cast<TClientDataSet*>(FDataSet.data()); }

namespace {
// The dataset remembers the text a query-by-example button gave it and the
// base that text was made from, so that another button taking the dataset
// later (a dialog made anew) starts from the base, not from old criteria.
constexpr char kTextoPuesto[] = "zqbeTextoPuesto";
constexpr char kTextoBase[] = "zqbeTextoBase";
} // namespace

// Works out the base in three ways: the one stored on the dataset when its text came from a query
// by example, the current text when that is new, or the base already held when the text is this
// button's own. The isValid() test matters for a dataset not yet marked: its missing property
// reads as an empty string and would match an empty command text.
void TZSDBQbe::TomarTextoBase()
{
    TClientDataSet* cds = ClientDataSet();
    const QString current = cds ? cds->CommandText() : QString();
    const bool hechoPorUnaConsulta = cds && cds->property(kTextoPuesto).toString() == current
                                     && cds->property(kTextoBase).isValid();
    // A text a query by example made (criteria included) is not a new base.
    if (hechoPorUnaConsulta)
        FTextoBase = cds->property(kTextoBase).toString();
    else if (current != FTextoPuesto || FTextoPuesto.isEmpty())
        FTextoBase = current;
    FTextoPuesto = current;
}

void TZSDBQbe::SetDataset(TDataSet* dataSet)
{
    FDataSet = dataSet;
    FCriterios.clear();
    // Cleared before the base is taken, so that the text given to the former dataset is not
    // compared with that of the new one.
    FTextoPuesto.clear();
    TomarTextoBase();
}

void TZSDBQbe::Inicializar(bool)
{
    FCriterios.clear();
    TomarTextoBase();
}

QString TZSDBQbe::TextoOperador(TOperador op)
{
    switch (op) {
    case opIgual: return QStringLiteral("=");
    case opDistinto: return QStringLiteral("<>");
    case opMenor: return QStringLiteral("<");
    case opMayor: return QStringLiteral(">");
    case opMenorIgual: return QStringLiteral("<=");
    case opMayorIgual: return QStringLiteral(">=");
    case opContiene: return QStringLiteral("contiene");
    case opEmpiezaPor: return QStringLiteral("empieza por");
    case opVacio: return QStringLiteral("vacío");
    case opNoVacio: return QStringLiteral("no vacío");
    }
    return QString();
}

QList<TField*> TZSDBQbe::CamposConsultables() const
{
    // Offers data fields that are not excluded, have a type Convertir() can handle and have a
    // column name fit for the SQL text. That name is written into the text unquoted, so the
    // identifier test must stay here: Reabrir() takes its fields from this list and does not
    // repeat it.
    QList<TField*> fields;
    if (!FDataSet)
        return fields;
    TClientDataSet* cds = ClientDataSet();
    for (TField* f : FDataSet->Fields()) {
        if (f->FieldKind() != fkData || FCamposExcluidos->IndexOf(f->FieldName()) >= 0)
            continue;
        const TFieldType type = f->DataType();
        if (!f->IsText() && !IsInteger(type) && !IsFloat(type) && !IsDate(type))
            continue;
        const QString column = cds && !cds->ColumnOf(f).isEmpty() ? cds->ColumnOf(f) : f->FieldName();
        if (IsIdentifier(column))
            fields << f;
    }
    return fields;
}

QVariant TZSDBQbe::Convertir(const TField* field, TOperador op, const QString& text) const
{
    const TFieldType type = field->DataType();
    const QString label = field->DisplayLabel();
    // A LIKE pattern needs text, so these two operators are refused for other types before the
    // value is looked at.
    if ((op == opContiene || op == opEmpiezaPor) && !field->IsText())
        throw EConvertError(QStringLiteral("El operador «%1» solo se usa con campos de texto, y «%2» no lo es.")
                                .arg(TextoOperador(op), label));
    const QString value = text.trimmed();
    auto refuse = [&] {
        return EConvertError(QStringLiteral("«%1» no es un valor válido para «%2»: se espera %3.")
                                 .arg(text, label, TypeText(type)));
    };
    // Text is returned as typed, with its outer spaces; the other types use the trimmed value.
    if (field->IsText())
        return text;
    if (IsInteger(type)) {
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok);
        // Starts from the 32-bit range and adjusts it by type: 40000 is refused for ftSmallint but
        // accepted for ftWord, which in turn refuses -1.
        qlonglong low = std::numeric_limits<qint32>::min(), high = std::numeric_limits<qint32>::max();
        if (type == ftSmallint)
            low = -32768, high = 32767;
        else if (type == ftWord)
            low = 0, high = 65535;
        else if (type == ftLargeint)
            low = std::numeric_limits<qlonglong>::min(), high = std::numeric_limits<qlonglong>::max();
        if (!ok || n < low || n > high)
            throw refuse();
        return type == ftLargeint ? QVariant(n) : QVariant(int(n));
    }
    if (IsFloat(type)) {
        QString t = value;
        // A comma counts as the decimal sign only when there is no point: "12,5" gives 12.5, while
        // "1,234.5" keeps its comma and fails to convert.
        if (!t.contains(u'.'))
            t.replace(u',', u'.');
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            throw refuse();
        return d;
    }
    if (IsDate(type)) {
        const QString format = FUsarFormatoFecha && !FFormatoFecha.trimmed().isEmpty() ? FFormatoFecha : ShortDateFormat();
        const QDate date = QDate::fromString(value, QtDateFormat(format));
        if (!date.isValid())
            throw EConvertError(QStringLiteral("«%1» no es una fecha válida para «%2»: se espera el formato %3.")
                                    .arg(text, label, format.trimmed().isEmpty() ? QStringLiteral("dd/MM/yyyy") : format));
        // Midnight at the start of the day, the point from which Reabrir() works out day ranges.
        return QDateTime(date, QTime(0, 0));
    }
    throw refuse();
}

void TZSDBQbe::AsignarCriterio(const QString& fieldName, TOperador op, const QString& text)
{
    TField* field = nullptr;
    // Searching only the fields that may be queried keeps an excluded or unsuitable field from
    // becoming a criterion.
    for (TField* f : CamposConsultables())
        if (f->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            field = f;
    if (!field)
        throw EDatabaseError(QStringLiteral("El campo «%1» no se puede usar en la consulta.").arg(fieldName));
    const auto same = [&](const TCriterio& c) { return c.campo.compare(field->FieldName(), Qt::CaseInsensitive) == 0; };
    // A blank value means no criterion for this field; opVacio and opNoVacio go on, since they
    // need no value.
    if (OperadorConValor(op) && text.trimmed().isEmpty()) {
        FCriterios.removeIf(same);
        return;
    }
    TCriterio criterio;
    criterio.campo = field->FieldName();
    criterio.operador = op;
    criterio.texto = text;
    // Convertir() may throw, and it does so before the list is touched, so a refused value leaves
    // the field's earlier criterion in place.
    criterio.valor = OperadorConValor(op) ? Convertir(field, op, text) : QVariant();
    // A field has at most one criterion; a new one replaces the old at the same position.
    for (TCriterio& c : FCriterios)
        if (same(c)) {
            c = criterio;
            return;
        }
    FCriterios << criterio;
}

void TZSDBQbe::Zquery(const QString& text) { Reabrir(text); }

// Builds the whole text from the base each time, then closes, sets text and parameters, and opens.
// Needs a client dataset and throws without one.
void TZSDBQbe::Reabrir(const QString& text)
{
    TClientDataSet* cds = ClientDataSet();
    if (!cds)
        throw EDatabaseError(QStringLiteral("La consulta por ejemplo «%1» no tiene un conjunto de datos cliente asociado.").arg(Name()));
    // Text set by someone else since the last opening is the new base.
    if (cds->CommandText() != FTextoPuesto)
        FTextoBase = cds->CommandText();

    struct Bound {
        QString name;
        TFieldType type;
        QVariant value;
    };
    QList<Bound> bound;
    // Generated names must not clash with the base's own parameters: if it already uses :QBE1, the
    // first criterion gets :QBE2.
    const QStringList taken = ParseParamNames(FTextoBase);
    int next = 1;
    auto param = [&](TFieldType type, const QVariant& value) {
        QString name;
        do
            name = QStringLiteral("QBE%1").arg(next++);
        while (taken.contains(name, Qt::CaseInsensitive));
        bound.append({name, type, value});
        return QStringLiteral(":") + name;
    };

    QStringList conditions;
    const QList<TField*> fields = CamposConsultables();
    for (const TCriterio& c : FCriterios) {
        TField* field = nullptr;
        for (TField* f : fields)
            if (f->FieldName().compare(c.campo, Qt::CaseInsensitive) == 0)
                field = f;
        if (!field) // left out since it was set
            continue;
        const QString column = !cds->ColumnOf(field).isEmpty() ? cds->ColumnOf(field) : field->FieldName();
        const TFieldType type = field->DataType();
        const bool text = field->IsText();
        // UPPER() on the column and toUpper() on the value go together; with only one of them,
        // mixed-case text would not match.
        const bool upper = text && FSQLUpperCase;
        const QString col = upper ? QStringLiteral("UPPER(%1)").arg(column) : column;
        QVariant value = c.valor;
        if (upper)
            value = value.toString().toUpper();
        const TFieldType paramType = text ? ftString : IsDate(type) ? ftDateTime : type == ftLargeint ? ftLargeint : IsInteger(type) ? ftInteger : ftFloat;

        switch (c.operador) {
        // An empty string counts as empty for text fields, along with NULL. These conditions bind
        // no parameter.
        case opVacio:
            conditions << (text ? QStringLiteral("(%1 IS NULL OR %1 = '')").arg(column) : QStringLiteral("%1 IS NULL").arg(column));
            continue;
        case opNoVacio:
            conditions << (text ? QStringLiteral("(%1 IS NOT NULL AND %1 <> '')").arg(column) : QStringLiteral("%1 IS NOT NULL").arg(column));
            continue;
        case opContiene:
            // The wildcards around the value are added after escaping, so they alone act as
            // wildcards: "50%" is bound as "%50!%%".
            conditions << QStringLiteral("%1 LIKE %2 ESCAPE '!'").arg(col, param(ftString, QStringLiteral("%") + LikeEscaped(value.toString()) + QStringLiteral("%")));
            continue;
        case opEmpiezaPor:
            conditions << QStringLiteral("%1 LIKE %2 ESCAPE '!'").arg(col, param(ftString, LikeEscaped(value.toString()) + QStringLiteral("%")));
            continue;
        default:
            break;
        }
        // The column may hold a time, so comparisons use the bounds of the day. For 5 March,
        // opIgual takes from 5 March 00:00 up to but not including 6 March 00:00, and opMayor
        // starts at 6 March 00:00. Fields of type ftDate skip this and use the plain comparison
        // below.
        if (type == ftDateTime) {
            // A date stands for its whole day.
            const QDateTime day = value.toDateTime();
            const QDateTime nextDay = day.addDays(1);
            switch (c.operador) {
            case opIgual:
                conditions << QStringLiteral("(%1 >= %2 AND %1 < %3)").arg(column, param(ftDateTime, day), param(ftDateTime, nextDay));
                break;
            case opDistinto:
                conditions << QStringLiteral("(%1 < %2 OR %1 >= %3)").arg(column, param(ftDateTime, day), param(ftDateTime, nextDay));
                break;
            case opMenor: conditions << QStringLiteral("%1 < %2").arg(column, param(ftDateTime, day)); break;
            case opMenorIgual: conditions << QStringLiteral("%1 < %2").arg(column, param(ftDateTime, nextDay)); break;
            case opMayor: conditions << QStringLiteral("%1 >= %2").arg(column, param(ftDateTime, nextDay)); break;
            case opMayorIgual: conditions << QStringLiteral("%1 >= %2").arg(column, param(ftDateTime, day)); break;
            default: break;
            }
            continue;
        }
        conditions << QStringLiteral("%1 %2 %3").arg(col, TextoOperador(c.operador), param(paramType, value));
    }

    QString sql = FTextoBase;
    // Trailing blanks go first, so that the line breaks added below do not follow empty space.
    while (!sql.isEmpty() && sql.back().isSpace())
        sql.chop(1);
    const qsizetype at = InsertPoint(sql);
    QString head = sql.left(at);
    const QString tail = sql.mid(at);
    while (!head.isEmpty() && head.back().isSpace())
        head.chop(1);
    // With Tag 1 the base has its own WHERE, so even the first condition is joined with AND.
    bool hasWhere = Tag() == 1;
    // For the base "SELECT * FROM t ORDER BY a" and one criterion b = 3, the text becomes "SELECT
    // * FROM t WHERE b = :QBE1 ORDER BY a", with line breaks before WHERE and ORDER.
    for (const QString& condition : conditions) {
        head += hasWhere ? QStringLiteral("\nAND ") : QStringLiteral("\nWHERE ");
        head += condition;
        hasWhere = true;
    }
    QString extra = text.trimmed();
    static const QRegularExpression leadingWhere(QStringLiteral("^WHERE\\b"), QRegularExpression::CaseInsensitiveOption);
    // The conditions have already written a WHERE, so one that opens the extra text turns into
    // AND. Without conditions it is kept.
    if (!conditions.isEmpty() && Tag() != 1)
        extra.replace(leadingWhere, QStringLiteral("AND"));
    if (!extra.isEmpty())
        head += u' ' + extra;
    if (!tail.isEmpty())
        head += u'\n' + tail;

    const QString previousText = cds->CommandText();
    cds->Close();
    cds->SetCommandText(head);
    // Has to follow SetCommandText(): the lookup relies on Params holding the generated names of
    // the new text.
    for (const Bound& b : bound) {
        TParam* p = cds->Params()->FindParam(b.name);
        p->SetDataType(b.type);
        p->SetValue(b.value);
    }
    FTextoPuesto = head;
    cds->setProperty(kTextoPuesto, head);
    cds->setProperty(kTextoBase, FTextoBase);
    try {
        // Runs after the criteria are bound and before opening, the moment for a handler to give
        // values to the base's own parameters.
        OnAsignarParametros(this);
        cds->Open();
    } catch (...) {
        // The dataset keeps the text it had, ready for the next opening.
        cds->SetCommandText(previousText);
        // Must match the restored text, or the next Reabrir() would take it for a text set
        // elsewhere and make it the base, old criteria included.
        FTextoPuesto = previousText;
        cds->setProperty(kTextoPuesto, previousText);
        throw;
    }
}

void TZSDBQbe::Click()
{
    TSpeedButton::Click();
    if (!FDataSet)
        throw EDatabaseError(QStringLiteral("La consulta por ejemplo no tiene un conjunto de datos asociado."));
    if (CamposConsultables().isEmpty())
        throw EDatabaseError(QStringLiteral("No hay campos para consultar en «%1».").arg(FDataSet->Name()));
    // Re-opening would drop a record being edited: it is saved first, and a
    // refused save keeps it as typed, with no criteria asked.
    if (FDataSet->Active() && FDataSet->Editing())
        FDataSet->CheckBrowseMode();
    // A copy, because the dialog changes FCriterios itself.
    const QList<TCriterio> before = FCriterios;
    if (!EjecutarDialogoQbe(this))
        return;
    bool changed = before.size() != FCriterios.size();
    // Compares the converted values, not the typed text: "05" and "5" in an integer field are no
    // change.
    for (qsizetype i = 0; !changed && i < before.size(); ++i)
        changed = before[i].campo != FCriterios[i].campo || before[i].operador != FCriterios[i].operador
            || before[i].valor != FCriterios[i].valor;
    // Refrescar is on by default, so accepting the dialog normally re-opens even with the same
    // criteria.
    if (changed || FRefrescar || !FDataSet->Active())
        Reabrir(QString());
}
