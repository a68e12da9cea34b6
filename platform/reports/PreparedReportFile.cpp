// The prepared report's own file: JSON, readable and versioned, pictures as
// base64 PNG in a table of their own that items refer to by number. Every value is checked on reading, so a damaged or foreign file
// gives a message instead of a half report.
#include "ReportExport.h"
#include "ReportWriting.h"

#include "SysUtils.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The mark that tells a prepared report from other JSON files. Saving writes it under "formato"
// and loading refuses a file whose mark differs.
const QString kFormat = QStringLiteral("informe-preparado");
// Loading accepts exactly this number, so raising it makes files written before unreadable unless
// the loader learns to take them too.
constexpr int kVersion = 1;

// In these four tables the position of a word is the value of its enum: saving indexes by the enum
// and Choice casts the position back. Their order must follow the enums, and changing a word shuts
// out files already saved with it.
const char* const kKinds[] = {"texto", "linea", "marco", "imagen"};
const char* const kHAligns[] = {"izquierda", "centro", "derecha", "justificado"};
const char* const kVAligns[] = {"arriba", "centro", "abajo"};
const char* const kPlaces[] = {"cuerpo", "encabezado", "pie"};

// An invalid colour stands for none and becomes JSON null, which ColorOf turns back into an
// invalid QColor. HexArgb keeps the alpha, so opaque black is written as "#ff000000".
QJsonValue ColorValue(const QColor& c) { return c.isValid() ? QJsonValue(c.name(QColor::HexArgb)) : QJsonValue(); }

QJsonArray RectValue(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// PNG need not come back in the pixel format it was saved from, so the QImage format number
// travels beside the bytes and PictureOf converts back to it.
QJsonObject PictureObject(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QJsonObject{{QStringLiteral("formato"), int(picture.format())},
                       {QStringLiteral("png"), QString::fromLatin1(png.toBase64())}};
}

// Every picture once, however many items show it (a logo on every page).
class TPictureTable {
public:
    // Returns the picture's number in the table, or JSON null for a null image. The key is
    // cacheKey, which copies of one QImage share, so a logo copied into 40 items is encoded once
    // and the other 39 get the same number.
    QJsonValue Add(const QImage& picture)
    {
        if (picture.isNull())
            return {};
        auto found = FIndex.constFind(picture.cacheKey());
        if (found != FIndex.constEnd())
            return *found;
        // Taken before the append, so it is the position the new picture is about to have: the
        // first gets 0. Pictures are only added at the end, which keeps numbers already handed out
        // valid.
        const int index = int(FPictures.size());
        FPictures.append(PictureObject(picture));
        FIndex.insert(picture.cacheKey(), index);
        return index;
    }
    const QJsonArray& Pictures() const { return FPictures; }

private:
    QJsonArray FPictures;
    QHash<qint64, int> FIndex;
};

// Writes an item as ItemOf reads it back. An empty name and the place Body are left out because
// the reader supplies them for a missing key; the keys written unconditionally are required there.
QJsonObject ItemObject(const TReportItem& item, TPictureTable& pictures)
{
    QJsonObject o{{QStringLiteral("tipo"), QLatin1String(kKinds[int(item.Kind)])},
                  {QStringLiteral("rect"), RectValue(item.Rect)}};
    if (!item.Name.isEmpty()) o[QStringLiteral("nombre")] = item.Name;
    if (item.Place != TItemPlace::Body) o[QStringLiteral("lugar")] = QLatin1String(kPlaces[int(item.Place)]);
    // Font, alignment and wrapping go out for text items only, and ItemOf asks for them under the
    // same condition. The two conditions must change together.
    if (item.Kind == TItemKind::Text) {
        o[QStringLiteral("texto")] = item.Text;
        const TReportFont& f = item.Font;
        o[QStringLiteral("fuente")] = QJsonObject{{QStringLiteral("familia"), f.Family},
                                                  {QStringLiteral("puntos"), f.SizePt},
                                                  {QStringLiteral("negrita"), f.Bold},
                                                  {QStringLiteral("cursiva"), f.Italic},
                                                  {QStringLiteral("subrayado"), f.Underline},
                                                  {QStringLiteral("color"), ColorValue(f.Color)}};
        o[QStringLiteral("alineacion")] = QLatin1String(kHAligns[int(item.HAlign)]);
        o[QStringLiteral("vertical")] = QLatin1String(kVAligns[int(item.VAlign)]);
        o[QStringLiteral("ajustar")] = item.WordWrap;
    }
    o[QStringLiteral("lados")] = item.FrameSides;
    o[QStringLiteral("grosor")] = item.LineWidthMm;
    o[QStringLiteral("colorLinea")] = ColorValue(item.LineColor);
    o[QStringLiteral("relleno")] = ColorValue(item.Fill);
    // Adding the picture here is what fills the table, so the table is complete only after every
    // item has been converted.
    if (item.Kind == TItemKind::Image) o[QStringLiteral("imagen")] = pictures.Add(item.Picture);
    return o;
}

// Reading: any value of the wrong shape raises Damaged.
struct Damaged {};

// These readers also catch missing keys: operator[] on a const QJsonObject gives Undefined for
// one, which is not an object, array, number or bool.
QJsonObject Object(const QJsonValue& v) { if (!v.isObject()) throw Damaged{}; return v.toObject(); }
QJsonArray Array(const QJsonValue& v) { if (!v.isArray()) throw Damaged{}; return v.toArray(); }
double Number(const QJsonValue& v) { if (!v.isDouble()) throw Damaged{}; return v.toDouble(); }
// Only a missing key counts as optional and gives an empty string; a null or a number under the
// key is still damage.
QString Text(const QJsonValue& v, bool optional = true)
{
    if (v.isUndefined() && optional) return {};
    if (!v.isString()) throw Damaged{};
    return v.toString();
}
bool Bool(const QJsonValue& v) { if (!v.isBool()) throw Damaged{}; return v.toBool(); }
// Reads a whole number from low to high, both included. JSON numbers arrive as doubles, so 2.5 is
// refused because int(2.5) is 2, and 7 is refused when high is 6.
int Int(const QJsonValue& v, int low, int high)
{
    const double d = Number(v);
    if (d != int(d) || d < low || d > high) throw Damaged{};
    return int(d);
}

// Finds the word's position in one of the tables above; N comes from the array, so a longer table
// needs no change here. With the default fallback of -1 a missing key is damage, while with 0 it
// means the first word. An unknown word is damage in both cases.
template <size_t N> int Choice(const QJsonValue& v, const char* const (&names)[N], int fallback = -1)
{
    if (v.isUndefined() && fallback >= 0) return fallback;
    const QString s = Text(v, false);
    for (size_t i = 0; i < N; ++i)
        if (s == QLatin1String(names[i])) return int(i);
    throw Damaged{};
}

QColor ColorOf(const QJsonValue& v)
{
    // Null and a missing key both mean no colour; a string that names no colour is damage.
    if (v.isNull() || v.isUndefined()) return {};
    const QColor c = QColor::fromString(Text(v, false));
    if (!c.isValid()) throw Damaged{};
    return c;
}

// The order is x, y, width, height, as RectValue writes it.
QRectF RectOf(const QJsonValue& v)
{
    const QJsonArray a = Array(v);
    if (a.size() != 4) throw Damaged{};
    return {Number(a[0]), Number(a[1]), Number(a[2]), Number(a[3])};
}

QImage PictureOf(const QJsonValue& v)
{
    const QJsonObject o = Object(v);
    // The range starts at 1 because 0 is QImage's invalid format, and ends at the last format this
    // Qt knows, so the cast below gets a real enum value.
    const int format = Int(o[QStringLiteral("formato")], 1, QImage::NImageFormats - 1);
    QImage image = QImage::fromData(QByteArray::fromBase64(Text(o[QStringLiteral("png")], false).toLatin1()), "PNG");
    // Text that does not decode to a PNG shows up here, as a null image.
    if (image.isNull()) throw Damaged{};
    return image.convertToFormat(QImage::Format(format));
}

TReportItem ItemOf(const QJsonValue& v, const QList<QImage>& pictures)
{
    const QJsonObject o = Object(v);
    TReportItem item;
    // No fallback, so an item without a kind is damage. The kind comes first because it decides
    // which other keys are read.
    item.Kind = TItemKind(Choice(o[QStringLiteral("tipo")], kKinds));
    item.Rect = RectOf(o[QStringLiteral("rect")]);
    item.Name = Text(o[QStringLiteral("nombre")]);
    // A missing place means position 0 of kPlaces, matching what ItemObject leaves out.
    item.Place = TItemPlace(Choice(o[QStringLiteral("lugar")], kPlaces, 0));
    if (item.Kind == TItemKind::Text) {
        item.Text = Text(o[QStringLiteral("texto")], false);
        const QJsonObject f = Object(o[QStringLiteral("fuente")]);
        item.Font.Family = Text(f[QStringLiteral("familia")], false);
        item.Font.SizePt = Number(f[QStringLiteral("puntos")]);
        item.Font.Bold = Bool(f[QStringLiteral("negrita")]);
        item.Font.Italic = Bool(f[QStringLiteral("cursiva")]);
        item.Font.Underline = Bool(f[QStringLiteral("subrayado")]);
        item.Font.Color = ColorOf(f[QStringLiteral("color")]);
        item.HAlign = THAlign(Choice(o[QStringLiteral("alineacion")], kHAligns));
        item.VAlign = TVAlign(Choice(o[QStringLiteral("vertical")], kVAligns));
        item.WordWrap = Bool(o[QStringLiteral("ajustar")]);
    }
    // The sides are a set of bits stored as one number; the range check keeps out bits beyond
    // fsAll.
    item.FrameSides = Int(o[QStringLiteral("lados")], fsNone, fsAll);
    item.LineWidthMm = Number(o[QStringLiteral("grosor")]);
    item.LineColor = ColorOf(o[QStringLiteral("colorLinea")]);
    item.Fill = ColorOf(o[QStringLiteral("relleno")]);
    const QJsonValue picture = o[QStringLiteral("imagen")];
    // An image item may have no picture: Add wrote null for it, and the item keeps its null
    // QImage.
    if (item.Kind == TItemKind::Image && !picture.isNull() && !picture.isUndefined())
        item.Picture = pictures.value(Int(picture, 0, int(pictures.size()) - 1));
    return item;
}

QString DamagedMessage(const QString& fileName)
{
    return QStringLiteral("El archivo \"%1\" no es un informe preparado o está dañado.").arg(fileName);
}

} // namespace

void SavePreparedReport(const TPreparedReport& report, const QString& fileName)
{
    QJsonArray pages;
    // One table for the whole report, so pages share their pictures.
    TPictureTable pictures;
    for (const TReportPage& page : report.Pages) {
        QJsonArray items;
        for (const TReportItem& item : page.Items)
            items.append(ItemObject(item, pictures));
        pages.append(QJsonObject{{QStringLiteral("ancho"), page.SizeMm.width()},
                                 {QStringLiteral("alto"), page.SizeMm.height()},
                                 {QStringLiteral("elementos"), items}});
    }
    QJsonArray outline;
    for (const TOutlineEntry& e : report.Outline)
        outline.append(QJsonObject{{QStringLiteral("titulo"), e.Caption},
                                   {QStringLiteral("pagina"), e.Page},
                                   {QStringLiteral("arriba"), e.TopMm},
                                   {QStringLiteral("nivel"), e.Level}});
    // Built after the page loop, since Pictures() holds only what the items have added by then.
    const QJsonObject root{{QStringLiteral("formato"), kFormat},
                           {QStringLiteral("version"), kVersion},
                           {QStringLiteral("titulo"), report.Title},
                           {QStringLiteral("autor"), report.Author},
                           {QStringLiteral("asunto"), report.Subject},
                           {QStringLiteral("creador"), report.Creator},
                           {QStringLiteral("imagenes"), pictures.Pictures()},
                           {QStringLiteral("paginas"), pages},
                           {QStringLiteral("indice"), outline}};
    // The file is touched only once the whole document stands in memory, and Commit comes last,
    // after the full text has been written.
    TReportFileWriter file(fileName);
    file.Write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    file.Commit();
}

TPreparedReport LoadPreparedReport(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("No se pudo abrir el archivo \"%1\".").arg(fileName));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Harmless before the checks: a document that failed to parse gives an empty object. It is
    // const so that looking up a missing key yields Undefined.
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        root[QStringLiteral("formato")].toString() != kFormat)
        throw EReadError(DamagedMessage(fileName));
    // Checked before any content is read, so a file of another version gets a message naming both
    // versions instead of being called damaged. A version that is not a number shows as "?".
    const QJsonValue version = root[QStringLiteral("version")];
    if (!version.isDouble() || version.toDouble() != kVersion)
        throw EReadError(QStringLiteral("El archivo \"%1\" es un informe preparado de la versión %2, que este "
                                        "programa no sabe leer (lee la versión %3).")
                             .arg(fileName, version.isDouble() ? QString::number(version.toDouble()) : QStringLiteral("?"))
                             .arg(kVersion));
    // The readers throw Damaged from any depth without knowing the file; the catch below turns it
    // into the one message with the file name. The half-filled report is local and goes with it,
    // so the caller gets a whole report or an exception.
    try {
        TPreparedReport report;
        report.Title = Text(root[QStringLiteral("titulo")]);
        report.Author = Text(root[QStringLiteral("autor")]);
        report.Subject = Text(root[QStringLiteral("asunto")]);
        report.Creator = Text(root[QStringLiteral("creador")]);
        // Pictures are read before the pages because items look their numbers up in this list.
        QList<QImage> pictures;
        for (const QJsonValue& p : Array(root[QStringLiteral("imagenes")]))
            pictures.append(PictureOf(p));
        for (const QJsonValue& p : Array(root[QStringLiteral("paginas")])) {
            const QJsonObject o = Object(p);
            TReportPage page;
            page.SizeMm = QSizeF(Number(o[QStringLiteral("ancho")]), Number(o[QStringLiteral("alto")]));
            // A page without area is damage; zero counts as well as negative.
            if (page.SizeMm.width() <= 0 || page.SizeMm.height() <= 0) throw Damaged{};
            for (const QJsonValue& i : Array(o[QStringLiteral("elementos")]))
                page.Items.append(ItemOf(i, pictures));
            report.Pages.append(page);
        }
        for (const QJsonValue& v : Array(root[QStringLiteral("indice")])) {
            const QJsonObject o = Object(v);
            TOutlineEntry e;
            e.Caption = Text(o[QStringLiteral("titulo")], false);
            // Needs the pages already read. With five pages 0 to 4 pass; with no pages the bound
            // stays at 0, so an entry pointing to page 0 is still accepted.
            e.Page = Int(o[QStringLiteral("pagina")], 0, std::max(int(report.Pages.size()) - 1, 0));
            e.TopMm = Number(o[QStringLiteral("arriba")]);
            e.Level = Int(o[QStringLiteral("nivel")], 0, 1000);
            report.Outline.append(e);
        }
        return report;
    } catch (const Damaged&) {
        throw EReadError(DamagedMessage(fileName));
    }
}
