/*
 * Checks how a string list splits and joins text and how often it reports a change.
 */
#include "StringList.h"

#include <gtest/gtest.h>

TEST(StringList, TextEndsEveryLineWithABreak)
{
    TStringList list;
    list.SetText(QStringLiteral("SELECT *\r\nFROM NM_VEMDO\n"));
    EXPECT_EQ(list.Strings(), (QStringList{"SELECT *", "FROM NM_VEMDO"}));
    EXPECT_EQ(list.Text(), QStringLiteral("SELECT *\nFROM NM_VEMDO\n"));
    list.SetText(QStringLiteral("a\n\nb"));
    // The empty line in the middle counts, and so does the last one without a break. IndexOf below
    // ignores case.
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexOf(QStringLiteral("B")), 2);
}

TEST(StringList, EachChangeIsReportedOnceAnUpdateBlockOnce)
{
    TStringList list;
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    list.Add(QStringLiteral("a"));
    list.Put(0, QStringLiteral("b"));
    list.Clear();
    list.Clear(); // already empty: nothing changes
    // One each for Add, Put and the first Clear.
    EXPECT_EQ(changes, 3);
    list.BeginUpdate();
    list.Add(QStringLiteral("x"));
    list.Add(QStringLiteral("y"));
    EXPECT_EQ(changes, 3);
    list.EndUpdate();
    EXPECT_EQ(changes, 4);
    list.setProperty("Strings", QStringList{"p", "q"});
    // Assigning the whole list counts as one change.
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(list.Get(1), QStringLiteral("q"));
}
