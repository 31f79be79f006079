/*
 * Tests the string tables. ExpandResText fills ~ placeholders. LoadResStrings switches between the
 * "en" and "ja" tables, which GetResString, GetResStringEx and HasResString then read, and
 * ResLanguageFromLocale picks the language from the locale variables. Further tests check that the
 * raw .tsv tables agree with each other and cover every id the sources request with a literal
 * number. Tests that load a table use the ResTexts fixture, so later tests see the locale's table
 * again.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include "platform/CodePage.h"
#include "platform/VbError.h"

#include "common/modMain.h"
#include "support/ErrorNumber.h"

namespace {

// Loads a language for one test and the locale's table again afterwards.
class ResTexts : public ::testing::Test
{
protected:
    // Reloading after each test keeps a language loaded by one test from leaking into the next.
    void TearDown() override { LoadResStrings(ResLanguageFromLocale()); }
};

struct ExpandCase
{
    const char* text;
    QVariantList args;
    const char* expected;
};

// Splits each non-empty line of ":/strings/<language>.tsv" at its first tab into an integer id and
// a text. Ids must be unique. A bad line is reported with EXPECT, so reading goes on and returns
// whatever rows it did parse.
QMap<int, QString> readRawTable(const QString& language)
{
    QFile f(QStringLiteral(":/strings/%1.tsv").arg(language));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << language.toStdString();
    QMap<int, QString> rows;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        EXPECT_GT(tab, 0) << line.toStdString();
        bool ok = false;
        const int id = line.left(tab).toInt(&ok);
        EXPECT_TRUE(ok) << line.toStdString();
        EXPECT_FALSE(rows.contains(id)) << "duplicate id " << id << " in " << language.toStdString();
        rows.insert(id, line.mid(tab + 1));
    }
    return rows;
}

// Returns the ~1 to ~9 tokens of a text, sorted, so that texts whose translations reorder them
// still compare equal. For example, "~2 on ~1" gives ["~1", "~2"].
QStringList placeholders(const QString& text)
{
    QStringList found;
    static const QRegularExpression re(QStringLiteral("~[1-9]"));
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

}  // namespace

TEST(ExpandResText, FollowsThePlaceholderRules)
{
    // ~1 to ~9 take arguments by position, while ~0 or a missing argument gives nothing. ~c and ~C
    // become CR LF, and ~t and ~T become a tab. Any other character after ~ is dropped together
    // with the ~, and so is a trailing ~. Argument texts are expanded in turn, so "a~cb" inside ~1
    // breaks the line.
    const ExpandCase cases[] = {
        {"plain text", {QStringLiteral("x")}, "plain text"},
        {"~1~t~2~t~3~t~4~t ... FAIL.", {"CH4", "0", "50", "48"}, "CH4\t0\t50\t48\t ... FAIL."},
        {"a~cb", {}, "a\r\nb"},
        {"a~Cb~Tc", {}, "a\r\nb\tc"},
        {"x~2y", {"one"}, "xy"},
        {"x~0y", {"one"}, "xy"},
        {"100~%", {}, "100"},
        {"a~~b", {}, "ab"},
        {"a~ b", {}, "ab"},
        {"[~1]", {"a~cb"}, "[a\r\nb]"},
        {"[~1]", {"a~xb"}, "[ab]"},
        {"[~1]", {"end~"}, "[end"},
        {"~1", {"end~"}, "end"},
        {"~2 on ~1", {"host", "user"}, "user on host"},
        {"~1~1", {"ab"}, "abab"},
        {"~9", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "9"},
    };
    for (const ExpandCase& c : cases)
        EXPECT_EQ(ExpandResText(QString::fromUtf8(c.text), c.args), QString::fromUtf8(c.expected)) << c.text;
}

TEST(ExpandResText, SelfReferringArgumentEnds)
{
    // An argument that refers back to ~1 must still end. Only the brackets and the absence of any
    // ~ are checked, not the exact text.
    const QString out = ExpandResText(QStringLiteral("<~1>"), {QStringLiteral("~1~1")});
    EXPECT_TRUE(out.startsWith(u'<'));
    EXPECT_TRUE(out.endsWith(u'>'));
    EXPECT_FALSE(out.contains(u'~'));
}

TEST(ExpandResText, ConvertsNumbersAndRejectsNull)
{
    // Numbers become their digits and true becomes "True". A null argument that a placeholder uses
    // raises VbError::TypeMismatch.
    EXPECT_EQ(ExpandResText(QStringLiteral("~1/~2"), {42, true}), QStringLiteral("42/True"));
    EXPECT_EQ(ErrorNumber([] { ExpandResText(QStringLiteral("~1"), {QVariant()}); }), VbError::TypeMismatch);
    // An unused null argument is never converted.
    EXPECT_EQ(ExpandResText(QStringLiteral("none"), {QVariant()}), QStringLiteral("none"));
}

TEST_F(ResTexts, LanguageTextAndArgumentOrder)
{
    // Id 101 holds each table's language mark. In id 300, PC1 fills ~1 and bob fills ~2.
    LoadResStrings(QStringLiteral("en"));
    EXPECT_EQ(GetResString(101), QStringLiteral("EN"));
    EXPECT_EQ(GetResString(300, "PC1", "bob"), QStringLiteral("A data base is being used for bob on PC1."));
    EXPECT_EQ(GetResStringEx(6028, "QV-4820", "CH4", "0", "50", "48"), QStringLiteral("CH4\t0\t50\t48\t ... FAIL."));

    // Loading a table also switches CodePage::Ansi: Western with "en", Japanese with "ja".
    EXPECT_EQ(CodePage::Ansi(), CodePage::Western);

    LoadResStrings(QStringLiteral("ja"));
    EXPECT_EQ(LoadedResLanguage(), QStringLiteral("ja"));
    EXPECT_EQ(CodePage::Ansi(), CodePage::Japanese);
    EXPECT_EQ(GetResString(101), QStringLiteral("JP"));
    const QString ja = GetResString(300, "PC1", "bob");
    // The Japanese text of id 300 also puts ~1's host before ~2's user.
    EXPECT_LT(ja.indexOf(QStringLiteral("PC1")), ja.indexOf(QStringLiteral("bob")));
}

TEST_F(ResTexts, DateArgumentAndLineBreak)
{
    LoadResStrings(QStringLiteral("en"));
    // Id 5511 takes a date argument and ends with a line break.
    const QString s = GetResString(5511, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_TRUE(s.startsWith(QStringLiteral("---Automatic Mode Failed Finished---. Date = ")));
    EXPECT_TRUE(s.endsWith(QStringLiteral("\r\n")));
}

TEST_F(ResTexts, MissingIdThrows)
{
    LoadResStrings(QStringLiteral("en"));
    // Asking for an id the loaded table lacks raises error 326. Id 9100 exists only in the
    // Japanese table.
    EXPECT_EQ(ErrorNumber([] { GetResString(12345); }), 326);
    EXPECT_FALSE(HasResString(9100));
    LoadResStrings(QStringLiteral("ja"));
    EXPECT_TRUE(HasResString(9100));
}

TEST(ResLanguage, ChosenByLocaleVariables)
{
    // The real variables are saved first because qputenv changes them for the whole test process.
    const QByteArray saved[3] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
    struct Case
    {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // The first non-empty variable wins, in the order LC_ALL, LC_MESSAGES, LANG. "C" in LC_ALL
    // therefore gives "en" even with Japanese below it. Any value starting with "ja", even "jam",
    // gives "ja", and everything else, including all empty, gives "en".
    const Case cases[] = {
        {"", "", "", "en"},
        {"", "", "ja_JP.UTF-8", "ja"},
        {"", "ja_JP.UTF-8", "en_US.UTF-8", "ja"},
        {"C", "ja_JP.UTF-8", "ja_JP.UTF-8", "en"},
        {"ja_JP.eucJP", "", "en_US.UTF-8", "ja"},
        {"", "", "de_DE.UTF-8", "en"},
        {"", "", "jam", "ja"},
    };
    for (const Case& c : cases) {
        qputenv("LC_ALL", c.lcAll);
        qputenv("LC_MESSAGES", c.lcMessages);
        qputenv("LANG", c.lang);
        EXPECT_EQ(ResLanguageFromLocale(), QString::fromLatin1(c.expected)) << c.lcAll << "|" << c.lcMessages
                                                                            << "|" << c.lang;
    }
    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i) {
        // A variable that was unset before is unset again rather than left set to an empty value.
        if (saved[i].isNull())
            qunsetenv(names[i]);
        else
            qputenv(names[i], saved[i]);
    }
}

TEST(StringTables, SameIdsAndPlaceholders)
{
    const QMap<int, QString> en = readRawTable(QStringLiteral("en"));
    const QMap<int, QString> ja = readRawTable(QStringLiteral("ja"));
    EXPECT_EQ(en.value(101), QStringLiteral("EN"));
    EXPECT_EQ(ja.value(101), QStringLiteral("JP"));
    EXPECT_TRUE(ja.contains(9100));
    // Apart from 9100, neither table may hold an id the other lacks. Each shared id must carry the
    // same placeholders in both languages.
    for (auto it = ja.cbegin(); it != ja.cend(); ++it) {
        if (it.key() != 9100) {
            EXPECT_TRUE(en.contains(it.key())) << "only in ja: " << it.key();
        }
    }
    for (auto it = en.cbegin(); it != en.cend(); ++it) {
        EXPECT_TRUE(ja.contains(it.key())) << "only in en: " << it.key();
        EXPECT_EQ(placeholders(it.value()), placeholders(ja.value(it.key()))) << "placeholders of " << it.key();
    }
    // Ids must fit a qint16, the type HasResString takes. Texts must be non-empty, must not end in
    // a bare ~ and must hold no tab, since the tab separates the columns.
    for (const auto* table : {&en, &ja})
        for (auto it = table->cbegin(); it != table->cend(); ++it) {
            EXPECT_GE(it.key(), -32768);
            EXPECT_LE(it.key(), 32767);
            EXPECT_FALSE(it.value().isEmpty()) << it.key();
            EXPECT_FALSE(it.value().endsWith(u'~')) << it.key();
            EXPECT_FALSE(it.value().contains(u'\t')) << it.key();
        }
}

// Every id the code asks for by number stands in both tables.
TEST_F(ResTexts, EveryIdTheCodeUsesExists)
{
    // Captures the first argument when it is a number literal. Calls whose id is a variable or
    // constant are not seen by this scan.
    static const QRegularExpression call(QStringLiteral(R"(\bGetResString(?:Ex|List)?\s*\(\s*(-?\d+))"));
    QSet<int> used;
    QDirIterator files(QStringLiteral(QV_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString code = QString::fromUtf8(f.readAll());
        for (auto it = call.globalMatch(code); it.hasNext();)
            used.insert(it.next().captured(1).toInt());
    }
    // A known id guards against the scan silently finding nothing.
    EXPECT_TRUE(used.contains(5001));
    for (const char* lang : {"en", "ja"}) {
        LoadResStrings(QString::fromLatin1(lang));
        for (int id : used)
            EXPECT_TRUE(HasResString(qint16(id))) << "text " << id << " missing in " << lang;
    }
}
