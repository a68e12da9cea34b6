/*
 * Checks the small runtime helpers by comparing their results with fixed values: trimming, number
 * conversion, comma-separated lists, ASCII upper case, counted strings and the mapping of drive
 * paths. The tests are independent of each other. Only the path test changes shared state, the
 * root folder that LocalPath reads, and it sets that root again at its end.
 */
#include "ComStr.h"
#include "SysUtils.h"
#include "WinPaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Trim, RemovesBlanksAndControlCharactersAtBothEndsOnly)
{
    // The tab between the letters stays, while the blanks, line breaks and the 0x01 character at
    // the ends go.
    EXPECT_EQ(Trim(QStringLiteral(" \t\r\n a\tb \x01")), QStringLiteral("a\tb"));
    EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
    // A no-break space is above the space character and stays.
    EXPECT_EQ(Trim(QString(QChar(0xA0)) + u'x'), QString(QChar(0xA0)) + u'x');
}

TEST(StrToInt, ConvertsDecimalTextOrRaisesTheConversionError)
{
    struct Case { const char* text; bool ok; int value; };
    // Blanks are accepted before the number but not after it. The lowest value is written as a
    // subtraction because 2147483648 alone does not fit an int.
    const Case cases[] = {
        {"800", true, 800}, {"-12", true, -12}, {"+7", true, 7}, {"  42", true, 42},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0}, {"abc", false, 0}, {"", false, 0}, {"12 ", false, 0}, {"1.5", false, 0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        if (c.ok) {
            EXPECT_EQ(StrToInt(text), c.value) << c.text;
        } else {
            try {
                StrToInt(text);
                // Reached only when StrToInt returns; without it a missing exception would pass
                // unnoticed.
                ADD_FAILURE() << "no error for '" << c.text << "'";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
            }
        }
    }
}

TEST(CommaText, QuotesWhatNeedsItAndReadsItBack)
{
    const QStringList list = {QStringLiteral("a"), QStringLiteral("b c"), QStringLiteral("d,e"),
                              QStringLiteral("say \"hi\""), QString()};
    const QString text = CommaText(list);
    // Inner quotes are doubled, and the empty last item is written as a quoted empty text so that
    // reading back still finds five items.
    EXPECT_EQ(text, QStringLiteral("a,\"b c\",\"d,e\",\"say \"\"hi\"\"\",\"\""));
    EXPECT_EQ(FromCommaText(text), list);
    // Blanks separate items as commas do, when unquoted.
    EXPECT_EQ(FromCommaText(QStringLiteral("x y,z")), (QStringList{"x", "y", "z"}));
    EXPECT_EQ(FromCommaText(QString()), QStringList());
}

TEST(UpperCaseAscii, TouchesOnlyTheLettersAToZ)
{
    EXPECT_EQ(UpperCaseAscii(QStringLiteral("año ñandú q1")), QStringLiteral("AñO ñANDú Q1"));
}

TEST(ComStr, AllocatesCountedTextsThatTheCallerFrees)
{
    const QString text = QStringLiteral("ZNmVemdoBD.ZNmVemdo");
    BSTR s = BstrFromQString(text);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SysStringLen(s), uint32_t(text.size()));
    // A terminating zero follows the text but is not part of the length.
    EXPECT_EQ(s[text.size()], 0);
    EXPECT_EQ(QStringFromBstr(s), text);
    SysFreeString(s);
    // Null is the empty text, and freeing it is harmless.
    EXPECT_EQ(QStringFromBstr(nullptr), QString());
    SysFreeString(nullptr);
    // An embedded null is part of a counted text.
    const char16_t raw[] = {u'a', 0, u'b'};
    BSTR t = SysAllocStringLen(raw, 3);
    EXPECT_EQ(SysStringLen(t), 3u);
    EXPECT_EQ(QStringFromBstr(t).size(), 3);
    SysFreeString(t);
}

TEST(WinPaths, MapsDriveLetterPathsUnderTheRoot)
{
    QTemporaryDir dir;
    SetZelmorRoot(dir.path());
    // The drive letter becomes an upper-case folder under the root, so C: and c: lead to the same
    // place.
    EXPECT_EQ(LocalPath(QStringLiteral("C:\\Zelmor\\Tolp\\nm\\wrk\\ZNmVemdo.Err")),
              dir.path() + QStringLiteral("/C/Zelmor/Tolp/nm/wrk/ZNmVemdo.Err"));
    EXPECT_EQ(LocalPath(QStringLiteral("c:\\Zelmor\\Tolp\\nm\\wrk\\")), dir.path() + QStringLiteral("/C/Zelmor/Tolp/nm/wrk/"));
    EXPECT_EQ(LocalPath(QStringLiteral("/tmp/x")), QStringLiteral("/tmp/x"));
    // Two steps up from Zelmor would climb above the folder of the drive, so the path is refused.
    EXPECT_THROW(LocalPath(QStringLiteral("C:\\Zelmor\\..\\..\\etc\\passwd")), EInOutError);
    // A NUL or another control character never reaches the system, where a
    // NUL would end the path early ("Z:.\.\.." and the root folder).
    for (const QString& path : {QStringLiteral("Z:.\\.\\..") + QChar(0), QStringLiteral("C:\\a") + QChar(0) + QStringLiteral("\\..\\..\\b"),
                                QStringLiteral("C:\\Zelmor\\nm\nwrk"), QStringLiteral("C:\\Zelmor\tx"), QStringLiteral("C:\\x\x7f"),
                                QStringLiteral("/tmp/x") + QChar(0) + QStringLiteral("/../y")}) {
        try {
            LocalPath(path);
            ADD_FAILURE() << "not refused: " << path.toStdString();
        } catch (const EInOutError& e) {
            // The wording shows that the control character was the reason, since some of these
            // paths also climb with "..".
            EXPECT_TRUE(e.Message().contains(QStringLiteral("caracteres de control"))) << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains(QChar(0)));
        }
    }
    SetZelmorRoot(QString());
}
