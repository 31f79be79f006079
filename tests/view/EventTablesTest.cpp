/*
 * The fixture adds one Log_head row (SeqNo 4) and Setting_Event pages with RelNo 4. It passes a
 * character-by-character diff, so each expected row of the result can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "common/ResourceTexts.h"
#include "platform/Database.h"
#include "support/LocaleScope.h"
#include "support/NewDatabaseTest.h"
#include "view/EventTables.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QDateTime kFirst(QDate(2024, 3, 15), QTime(9, 0, 0));

class SettingChangesTest : public NewDatabaseTest
{
protected:
    void SetUp() override
    {
        NewDatabaseTest::SetUp();
        LoadResStrings("en");
        Database db(gMain().DataBasePath);
        // Every page addPage inserts uses RelNo 4, matching this SeqNo.
        db.Execute("Insert Into Log_head (SeqNo, Model, Types, Dates) Values (4, 'QV-4820', 14, ?);", {kFirst});
    }

    void addPage(int seq, const QDateTime& when, const QString& page)
    {
        Database db(gMain().DataBasePath);
        db.Execute("Insert Into Setting_Event (SeqNo, RelNo, ChangeDate, Pno, Dates, SettingData) "
                   "Values (?, 4, ?, '1', ?, ?);",
                   {seq, when, when, page});
    }

    // A page comparison that names each differing character: "Pos<i>\t<new character>".
    static QStringList diff(const QString& oldPage, const QString& newPage)
    {
        QStringList lines;
        // Only positions inside the new page are compared; characters missing from it produce no
        // line.
        for (int i = 0; i < newPage.size(); ++i)
            if (i >= oldPage.size() || oldPage[i] != newPage[i])
                lines << QStringLiteral("Pos%1\t%2").arg(i).arg(newPage[i]);
        return lines;
    }

    GridContent build()
    {
        Database db(gMain().DataBasePath);
        return EventTables::BuildSettingChanges(db, "QV-4820", 4, diff);
    }

    static QStringList row(const GridContent& t, int r)
    {
        QStringList texts;
        for (int c = 0; c < t.Cols(); ++c)
            texts << t.TextMatrix(r, c);
        return texts;
    }

    // Pins an English locale so the title row does not depend on the machine's settings.
    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
};

} // namespace

TEST_F(SettingChangesTest, PagesComparedFromAnErasedPageNewestFirstAndRenumbered)
{
    addPage(1, kFirst, "F0F1");
    addPage(2, kFirst.addSecs(3600), "F0F1");  // the same page adds no line
    addPage(3, kFirst.addDays(1), "F0A1");
    const GridContent t = build();
    ASSERT_EQ(t.Cols(), 4);
    ASSERT_EQ(t.Rows(), 4);
    EXPECT_EQ(row(t, 0), QStringList({"No", "Date/Time", "Setting", "Value"}));
    // The expected rows compare the first page with an all-F page: "F0F1" differs at 1 and 3, and
    // "F0A1" differs from "F0F1" at 2 only. The newest page comes first and numbering follows
    // display order.
    EXPECT_EQ(row(t, 1), QStringList({"1", "2024/03/16 09:00:00", "Pos2", "A"}));
    EXPECT_EQ(row(t, 2), QStringList({"2", "2024/03/15 09:00:00", "Pos1", "0"}));
    EXPECT_EQ(row(t, 3), QStringList({"3", "2024/03/15 09:00:00", "Pos3", "1"})) << "one page's lines keep their order";
    EXPECT_EQ(t.ColAlignment(0), GridContent::Centre);
    EXPECT_EQ(t.ColAlignment(2), GridContent::Left);
}

TEST_F(SettingChangesTest, NoPagesOrNoHeadRowGiveTheTitleRowOnly)
{
    // With no pages only the title row is left; after the head row is deleted, a page without its
    // head row also gives only the title.
    EXPECT_EQ(build().Rows(), 1);
    addPage(1, kFirst, "00");
    {
        Database db(gMain().DataBasePath);
        db.Execute("Delete From Log_head;", {});
    }
    EXPECT_EQ(build().Rows(), 1);
}
