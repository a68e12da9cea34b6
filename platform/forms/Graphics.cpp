/*
 * Resolves TColor values to screen colours and keeps the state of fonts and pictures, converting
 * it to QFont and QImage. A colour passes from SystemColorRole, which looks up a palette role, to
 * ColorToQColor, which reads the palette at each call and so follows a style change without any
 * cache. TFont and TPicture store their values and emit Changed after each store, so owners
 * rebuild or repaint from that one signal. Input that cannot be understood raises an exception
 * before any field is touched. The colour and charset names are registered while static objects
 * are initialised, ahead of any description being read.
 */
#include "Graphics.h"

#include "Descriptions.h"
#include "SysUtils.h"

#include <QApplication>
#include <QFile>
#include <QtEndian>

namespace {

// One row ties the low byte of a system TColor to a palette entry. Rows are found by index and not
// by position, so gaps such as 1 and 25 do no harm; an index without a row makes SystemColorRole
// return false.
struct SystemRole {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Each system colour the style's palette can answer. The rest keep the
// classic fixed values below.
const SystemRole kSystemRoles[] = {
    {0, QPalette::Active, QPalette::Mid},                 // scroll bar
    {2, QPalette::Active, QPalette::Highlight},           // active caption
    {3, QPalette::Inactive, QPalette::Highlight},         // inactive caption
    {4, QPalette::Active, QPalette::Window},              // menu
    {5, QPalette::Active, QPalette::Base},                // window
    {6, QPalette::Active, QPalette::Shadow},              // window frame
    {7, QPalette::Active, QPalette::WindowText},          // menu text
    {8, QPalette::Active, QPalette::Text},                // window text
    {9, QPalette::Active, QPalette::HighlightedText},     // caption text
    {10, QPalette::Active, QPalette::Window},             // active border
    {11, QPalette::Inactive, QPalette::Window},           // inactive border
    {12, QPalette::Active, QPalette::Dark},               // application work space
    {13, QPalette::Active, QPalette::Highlight},          // highlight
    {14, QPalette::Active, QPalette::HighlightedText},    // highlight text
    {15, QPalette::Active, QPalette::Window},             // button face
    {16, QPalette::Active, QPalette::Dark},               // button shadow
    {17, QPalette::Disabled, QPalette::Text},             // grey text
    {18, QPalette::Active, QPalette::ButtonText},         // button text
    {19, QPalette::Inactive, QPalette::HighlightedText},  // inactive caption text
    {20, QPalette::Active, QPalette::Light},              // button highlight
    {21, QPalette::Active, QPalette::Shadow},             // 3D dark shadow
    {22, QPalette::Active, QPalette::Midlight},           // 3D light
    {23, QPalette::Active, QPalette::ToolTipText},        // info text
    {24, QPalette::Active, QPalette::ToolTipBase},        // info background
    {26, QPalette::Active, QPalette::Link},               // hot light
    {27, QPalette::Active, QPalette::Highlight},          // gradient active caption
    {28, QPalette::Inactive, QPalette::Highlight},        // gradient inactive caption
    {29, QPalette::Active, QPalette::Highlight},          // menu highlight
    {30, QPalette::Active, QPalette::Window},             // menu bar
};

// The desktop background has no palette role.
constexpr QRgb kBackground = qRgb(0x3A, 0x6E, 0xA5);

// A name as descriptions spell it, with the integer it stands for. The names must stay Latin-1,
// since registration converts them with fromLatin1.
struct ColorName {
    const char* name;
    TColor value;
};

const ColorName kColorNames[] = {
    {"clScrollBar", clScrollBar}, {"clBackground", clBackground}, {"clActiveCaption", clActiveCaption},
    {"clInactiveCaption", clInactiveCaption}, {"clMenu", clMenu}, {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame}, {"clMenuText", clMenuText}, {"clWindowText", clWindowText},
    {"clCaptionText", clCaptionText}, {"clActiveBorder", clActiveBorder}, {"clInactiveBorder", clInactiveBorder},
    {"clAppWorkSpace", clAppWorkSpace}, {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace}, {"clBtnShadow", clBtnShadow}, {"clGrayText", clGrayText},
    {"clBtnText", clBtnText}, {"clInactiveCaptionText", clInactiveCaptionText},
    {"clBtnHighlight", clBtnHighlight}, {"cl3DDkShadow", cl3DDkShadow}, {"cl3DLight", cl3DLight},
    {"clInfoText", clInfoText}, {"clInfoBk", clInfoBk}, {"clHotLight", clHotLight},
    {"clGradientActiveCaption", clGradientActiveCaption}, {"clGradientInactiveCaption", clGradientInactiveCaption},
    {"clMenuHighlight", clMenuHighlight}, {"clMenuBar", clMenuBar},
    {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
    {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
    {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
    {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen}, {"clSkyBlue", clSkyBlue}, {"clCream", clCream},
    {"clMedGray", clMedGray}, {"clNone", clNone}, {"clDefault", clDefault},
    // Character sets of fonts, as descriptions name them.
    {"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}, {"OEM_CHARSET", 255},
};

// The bool exists only so that its initialiser runs the registration once, during static
// initialisation. No QApplication need exist then, so the loop must not resolve colours to the
// palette; it registers the raw integers.
const bool gColorNamesRegistered = [] {
    for (const ColorName& c : kColorNames)
        RegisterIntegerIdent(QString::fromLatin1(c.name), c.value);
    return true;
}();

// Without a QApplication (a console program, or a call before it is created) the cast yields null
// and a default palette answers, so colours can still be resolved.
QPalette ApplicationPalette()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::palette() : QPalette();
}

} // namespace

// Leaves group and role untouched when it returns false, so callers must test the result before
// using them. For clWindow, 0x80000005, the top byte matches, the index is 5 and the answer is
// Active and Base.
bool SystemColorRole(TColor color, QPalette::ColorGroup& group, QPalette::ColorRole& role)
{
    // The whole top byte must be 0x80, which keeps out clNone (0x1F) and clDefault (0x20). The
    // test is made on unsigned values because a system colour is negative as an int.
    if ((unsigned(color) & 0xFF000000u) != 0x80000000u)
        return false;
    const int index = int(unsigned(color) & 0xFFu);
    for (const SystemRole& r : kSystemRoles)
        if (r.index == index) {
            group = r.group;
            role = r.role;
            return true;
        }
    return false;
}

// The order of the tests matters: clNone and clDefault are plain integers whose low 24 bits would
// otherwise be read as BGR, giving white and black.
QColor ColorToQColor(TColor color)
{
    if (color == clNone)
        return QColor(Qt::transparent);
    if (color == clDefault)
        return QColor();
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    if (SystemColorRole(color, group, role))
        return ApplicationPalette().color(group, role);
    // A system colour without a table row, such as clBackground, ends here. Falling through would
    // read its index as a red value: 0x80000001 would become almost black.
    if ((unsigned(color) & 0xFF000000u) == 0x80000000u)
        return QColor(kBackground);
    // Red is the lowest byte, the reverse of QRgb. clSkyBlue, 0xF0CAA6, gives red 0xA6, green 0xCA
    // and blue 0xF0.
    const unsigned v = unsigned(color) & 0x00FFFFFFu;
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// ---------------------------------------------------------------- TFont

TFont::TFont(QObject* parent) : QObject(parent) {}

// Like the other setters, this emits Changed even when the value is the same, so a directly
// connected handler that sets the font again without a condition would recurse.
void TFont::SetCharset(int charset)
{
    FCharset = charset;
    emit Changed();
}

void TFont::SetColor(TColor color)
{
    FColor = color;
    emit Changed();
}

void TFont::SetHeight(int height)
{
    FHeight = height;
    emit Changed();
}

void TFont::SetName(const QString& name)
{
    FName = name;
    emit Changed();
}

// The sign flips between the two units: a negative height gives a positive size. The default
// height of -11 gives (11 * 72 + 48) / 96 = 8 points, where 48 is half the divisor and does the
// rounding.
int TFont::Size() const
{
    // Points from pixels at 96 dots per inch, rounded.
    const int pixels = FHeight < 0 ? -FHeight : FHeight;
    const int points = (pixels * 72 + 48) / 96;
    return FHeight < 0 ? points : -points;
}

// The inverse of Size: 8 points give (8 * 96 + 36) / 72 = 11 pixels, stored as -11. Only the
// height is kept, and several heights share a size: -14 reads as 11 points, but setting 11 stores
// -15.
void TFont::SetSize(int size)
{
    const int magnitude = size < 0 ? -size : size;
    const int pixels = (magnitude * 96 + 36) / 72;
    FHeight = size < 0 ? pixels : -pixels;
    emit Changed();
}

void TFont::SetStyle(TFontStyles style)
{
    FStyle = style;
    emit Changed();
}

namespace {
// Both directions of the style conversion use this table, so a name written by StyleNames can be
// read back by SetStyleNames. Its order is the order of the names returned.
const struct {
    TFontStyle style;
    const char* name;
} kStyleNames[] = {{fsBold, "fsBold"}, {fsItalic, "fsItalic"}, {fsUnderline, "fsUnderline"}, {fsStrikeOut, "fsStrikeOut"}};
} // namespace

QStringList TFont::StyleNames() const
{
    QStringList names;
    for (const auto& s : kStyleNames)
        if (FStyle & s.style)
            names << QString::fromLatin1(s.name);
    return names;
}

// The set is gathered in a local and stored only at the end, so an unknown name raises with the
// old style intact and no signal sent. Case is ignored, duplicates merge, and an empty list clears
// every style: fsBold with FSITALIC gives 1 | 2 = 3.
void TFont::SetStyleNames(const QStringList& names)
{
    TFontStyles style = 0;
    for (const QString& name : names) {
        bool known = false;
        for (const auto& s : kStyleNames)
            if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0) {
                style |= s.style;
                known = true;
            }
        if (!known)
            throw EConvertError(QStringLiteral("Estilo de letra desconocido: %1").arg(name));
    }
    SetStyle(style);
}

// Copies the fields directly and not through the setters, so listeners get one Changed for the
// whole font and never see a half-copied one. Null or the font itself changes nothing and emits
// nothing.
void TFont::Assign(const TFont* other)
{
    if (!other || other == this)
        return;
    FCharset = other->FCharset;
    FColor = other->FColor;
    FHeight = other->FHeight;
    FName = other->FName;
    FStyle = other->FStyle;
    emit Changed();
}

QFont TFont::ToQFont() const
{
    QFont font(FName);
    // QFont takes only a pixel size above zero, so the sign is dropped and a height of 0 falls
    // back to 11.
    font.setPixelSize(FHeight < 0 ? -FHeight : (FHeight > 0 ? FHeight : 11));
    font.setBold(FStyle & fsBold);
    font.setItalic(FStyle & fsItalic);
    font.setUnderline(FStyle & fsUnderline);
    font.setStrikeOut(FStyle & fsStrikeOut);
    return font;
}

// ---------------------------------------------------------------- TPicture

TPicture::TPicture(QObject* parent) : QObject(parent) {}

namespace {

// The stored form of a picture in a description: a short string naming the
// graphic class, then (for bitmaps and most others) the size of what follows,
// then the image file itself. A bitmap button's glyph has no class name.
QByteArray ImageBytes(const QByteArray& data)
{
    QByteArray bytes = data;
    if (!bytes.isEmpty()) {
        // Read as unsigned because char may be signed, and a first byte of 128 or more would then
        // give a negative length.
        const int nameLength = static_cast<unsigned char>(bytes.at(0));
        // A plain image file must not be mistaken for a prefix. BMP starts with 'B' (66) and PNG
        // with 0x89 (137), both beyond the limit of 64. The size test also keeps the loop's last
        // index, nameLength, inside the array.
        if (nameLength > 1 && nameLength < 64 && bytes.size() > nameLength && bytes.at(1) == 'T') {
            bool name = true;
            for (int i = 1; i <= nameLength && name; ++i)
                name = QChar::fromLatin1(bytes.at(i)).isLetterOrNumber();
            // Drops the length byte and the name: for TBitmap, 7 + 1 = 8 bytes.
            if (name)
                bytes = bytes.mid(nameLength + 1);
        }
    }
    if (bytes.size() >= 4) {
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData());
        // The four bytes count as a size only when they equal exactly what follows, as 1000 does
        // in an array of 1004 bytes. Otherwise they belong to the image and stay.
        if (size == quint32(bytes.size() - 4))
            bytes = bytes.mid(4);
    }
    return bytes;
}

} // namespace

// Decodes into a local image first, so a file that fails to open or decode leaves the previous
// picture in place. The bytes go to Qt as they are, without the prefix handling of LoadFromData.
void TPicture::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("No se puede abrir el archivo de imagen '%1'.").arg(fileName));
    const QByteArray bytes = file.readAll();
    QImage image;
    if (!image.loadFromData(bytes))
        throw Exception(QStringLiteral("El archivo '%1' no contiene una imagen válida.").arg(fileName));
    FData = bytes;
    FImage = image;
    FFileName = fileName;
    emit Changed();
}

void TPicture::LoadFromData(const QByteArray& bytes)
{
    QImage image;
    // Tries the unwrapped bytes, then the bytes as given, in case a plain image happened to look
    // like a prefix. Empty input is no error: it skips decoding and leaves a null image.
    if (!bytes.isEmpty() && !image.loadFromData(ImageBytes(bytes)) && !image.loadFromData(bytes))
        throw Exception(QStringLiteral("Los datos no contienen una imagen válida."));
    // Keeps the bytes as given, prefix included, so Data returns exactly what was set.
    FData = bytes;
    FImage = image;
    FFileName.clear();
    emit Changed();
}

void TPicture::SetData(const QByteArray& data) { LoadFromData(data); }

// The image comes without encoded bytes or a file, so both are cleared: Data is then empty
// although Empty may be false.
void TPicture::Assign(const QImage& image)
{
    FData.clear();
    FFileName.clear();
    FImage = image;
    emit Changed();
}

void TPicture::Clear() { Assign(QImage()); }
