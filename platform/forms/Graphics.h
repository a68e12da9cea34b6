#pragma once
// Colours, fonts and pictures of the platform.
//
// A TColor is a 32-bit value: a fixed colour in BGR order ($00BBGGRR, so
// $000000FF is red), or a system colour (high bit set, low byte the Windows
// system-colour index), which follows the running style's palette.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPalette>
#include <QStringList>

using TColor = int;

constexpr TColor SystemColor(int index) { return static_cast<TColor>(0x80000000u | unsigned(index)); }

constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clInactiveCaption = SystemColor(3);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clInactiveBorder = SystemColor(11);
constexpr TColor clAppWorkSpace = SystemColor(12);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clInactiveCaptionText = SystemColor(19);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);
constexpr TColor cl3DLight = SystemColor(22);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clInfoBk = SystemColor(24);
constexpr TColor clHotLight = SystemColor(26);
constexpr TColor clGradientActiveCaption = SystemColor(27);
constexpr TColor clGradientInactiveCaption = SystemColor(28);
constexpr TColor clMenuHighlight = SystemColor(29);
constexpr TColor clMenuBar = SystemColor(30);

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// A fixed colour from its red, green and blue parts.
constexpr TColor RGB(int r, int g, int b) { return TColor((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16)); }

// The colour on screen: system colours through the application's palette,
// fixed colours from their BGR parts; clNone is transparent, clDefault invalid.
QColor ColorToQColor(TColor color);
// The palette role and group a system colour stands for; false for fixed colours
// and for system colours without a role (those have a fixed value).
bool SystemColorRole(TColor color, QPalette::ColorGroup& group, QPalette::ColorRole& role);

// Font styles as a set.
enum TFontStyle : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = int;

// A control's font. Height is in pixels (negative: character height, as the
// platform stored it), Size in points at 96 dots per inch; setting one sets
// the other.
class TFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Charset READ Charset WRITE SetCharset)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Size READ Size WRITE SetSize)
    Q_PROPERTY(QStringList Style READ StyleNames WRITE SetStyleNames)

public:
    explicit TFont(QObject* parent = nullptr);

    int Charset() const { return FCharset; }
    void SetCharset(int charset);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    int Height() const { return FHeight; }
    void SetHeight(int height);
    QString Name() const { return FName; }
    void SetName(const QString& name);
    int Size() const;
    void SetSize(int size);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);
    QStringList StyleNames() const;
    void SetStyleNames(const QStringList& names);

    void Assign(const TFont* other);
    QFont ToQFont() const;

signals:
    void Changed();

private:
    int FCharset = 1;
    TColor FColor = clWindowText;
    int FHeight = -11;
    QString FName = QStringLiteral("MS Sans Serif");
    TFontStyles FStyle = 0;
};

// A picture read from a file (any format Qt reads) or from bytes: the stored
// form of a description (class name prefix and size before the image file)
// or a plain image file.
class TPicture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QByteArray Data READ Data WRITE SetData)
    // A description may name an image file instead, such as a resource
    // (":/glyphs/Lupa.png"), so one picture serves many controls.
    Q_PROPERTY(QString FileName READ FileName WRITE LoadFromFile)

public:
    explicit TPicture(QObject* parent = nullptr);

    // Raises Exception with a clear message when the file is not an image.
    void LoadFromFile(const QString& fileName);
    void LoadFromData(const QByteArray& bytes);
    void Assign(const QImage& image);
    void Clear();

    QByteArray Data() const { return FData; }
    void SetData(const QByteArray& data);
    // The file last loaded; empty for a picture set otherwise.
    QString FileName() const { return FFileName; }

    const QImage& Image() const { return FImage; }
    bool Empty() const { return FImage.isNull(); }
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }

signals:
    void Changed();

private:
    QByteArray FData;
    QImage FImage;
    QString FFileName;
};
