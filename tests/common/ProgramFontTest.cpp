#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>

#include "common/IniSettings.h"
#include "common/gui/ProgramFont.h"

// The program font's face: the settings' face when the machine has it, else the default face; the
// Japanese face draws what the face lacks.

namespace {

class ProgramFontTest : public ::testing::Test
{
protected:
    ProgramFontTest() { resetIniSettings(); }
    ~ProgramFontTest() override { resetIniSettings(); }
};

TEST_F(ProgramFontTest, BothDefaultFacesAreInstalled)
{
    EXPECT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(kDefaultFontFace)));
    EXPECT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(kJapaneseFontFace)));
}

TEST_F(ProgramFontTest, FaceByTheSettings)
{
    const struct { const char* named; const char* drawn; } cases[] = {
        {"", "Liberation Sans"},             // no "Font" line
        {"  ", "Liberation Sans"},           // a blank name
        {"MS Sans Serif", "Liberation Sans"},  // a face this machine lacks
        {"DejaVu Sans", "DejaVu Sans"},      // a face it has
    };
    for (const auto& c : cases) {
        gIniSettings().ProgramFont = FontChoice{QString::fromLatin1(c.named), 11, true, false, true, false};
        const QFont font = ProgramQFont();
        EXPECT_EQ(ProgramFontFace(), c.drawn) << c.named;
        EXPECT_EQ(QFontInfo(font).family(), c.drawn) << c.named;
        EXPECT_EQ(font.families(), (QStringList{c.drawn, "IPAPGothic"})) << c.named;
        EXPECT_EQ(font.pointSizeF(), 11.0);
        EXPECT_TRUE(font.bold());
        EXPECT_TRUE(font.underline());
    }
    // The settings keep the name they were given; the settings file is written with it.
    EXPECT_EQ(gIniSettings().ProgramFont.Name, "DejaVu Sans");
}

TEST_F(ProgramFontTest, JapaneseTextTakesTheJapaneseFacesLineHeight)
{
    QLabel label;
    ApplyProgramFont(&label);
    QFont japanese(QString::fromLatin1(kJapaneseFontFace));
    japanese.setPointSizeF(label.font().pointSizeF());
    // The line is no taller than the taller of the two faces' lines.
    const int line = qMax(QFontMetrics(label.font()).height(), QFontMetrics(japanese).height());
    EXPECT_LE(label.fontMetrics().size(0, QStringLiteral("ｼﾘｱﾙ番号(20文字)")).height(), line);
    EXPECT_EQ(label.fontMetrics().horizontalAdvance(QStringLiteral("番号")),
              QFontMetrics(japanese).horizontalAdvance(QStringLiteral("番号")));
}

}  // namespace
