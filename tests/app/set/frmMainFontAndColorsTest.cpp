#include <QPushButton>

#include "app/window/StartupFixture.h"
#include "app/window/frmMain.h"
#include "common/IniSettings.h"
#include "platform/gui/QtDialogService.h"
#include "view/uclTrendGraph.h"

// The Set page's font and colour buttons, as the operator uses them: the dialogs they open, what a
// choice or a Cancel leaves on the buttons and in the settings, and what the next start shows.

namespace {

class FontAndColors : public StartupFixture
{
protected:
    quint32 colorOf(frmMain& w, int i) const
    {
        return QtDialogService::FromQColor(w.cmdOptionDisp[size_t(i)]->palette().color(QPalette::Button));
    }
    // Ends the program as the operator does, which writes the settings file.
    void end(frmMain& w)
    {
        dialogs.answerMsgBox(Vb::vbYes);
        ASSERT_TRUE(w.close());
    }
    QString settingsLine(const QString& key) const
    {
        for (const QByteArray& line : read("QV-4820.ini").split('\n'))
            if (line.startsWith(key.toUtf8() + '\t'))
                return QString::fromLatin1(line).trimmed();
        return {};
    }
};

const FontChoice kSerif{"Liberation Serif", 10.5, true, false, true};

}  // namespace

TEST_F(FontAndColors, ChoicesReachTheSettingsFileAndTheNextStart)
{
    {
        frmMain w;
        ASSERT_TRUE(w.Form_Load());
        w.show();
        EXPECT_EQ(w.cmdOptionDisp[0]->text(), "Liberation Sans(9)");

        dialogs.answerFont(kSerif);
        w.cmdOptionDisp[0]->click();
        ASSERT_EQ(dialogs.asked().size(), 1);
        EXPECT_EQ(dialogs.asked()[0].kind, ScriptedDialogService::Kind::Font);
        EXPECT_EQ(dialogs.asked()[0].font.Name, "Liberation Sans");
        EXPECT_EQ(dialogs.asked()[0].font.Size, 9);
        EXPECT_EQ(w.cmdOptionDisp[0]->text(), "Liberation Serif(10.5)");
        EXPECT_EQ(w.cmdOptionDisp[0]->font().family(), "Liberation Serif");
        EXPECT_TRUE(w.cmdOptionDisp[0]->font().bold());
        EXPECT_TRUE(w.cmdOptionDisp[0]->font().underline());
        EXPECT_EQ(gIniSettings().ProgramFont, kSerif);
        EXPECT_FALSE(w.cmdDown[0]->font().bold());  // other controls take it at the next start

        // Button 2 holds gas channel 1; a trend on screen shows it as series 1.
        w.trendGraph->AddSample("CH4", 1, "%LEL", "0.0", 100, "", 0);
        w.trendGraph->AddSample("O2", 2, "vol%", "0.0", 25, "", 0);
        w.trendGraph->AddSample("H2S", 3, "ppm", "0.0", 30, "", 0);
        dialogs.answerColor(255);
        w.cmdOptionDisp[2]->click();
        ASSERT_EQ(dialogs.asked().size(), 2);
        EXPECT_EQ(dialogs.asked()[1].kind, ScriptedDialogService::Kind::Color);
        EXPECT_EQ(dialogs.asked()[1].color, 0x0080FFu);  // the default of gas channel 1
        EXPECT_EQ(colorOf(w, 2), 255u);
        EXPECT_EQ(gIniSettings().GraphColor[1], 255);
        EXPECT_EQ(w.trendGraph->ValueColor(0), 1);
        EXPECT_EQ(w.trendGraph->ValueColor(1), 255);
        EXPECT_EQ(w.trendGraph->ValueColor(2), 3);

        dialogs.answerColor(0x123456);
        w.cmdOptionDisp[6]->click();  // no series 5 on screen: the graph is left alone
        EXPECT_EQ(gIniSettings().GraphColor[5], 0x123456);
        end(w);
    }
    EXPECT_EQ(settingsLine("Font"), "Font\t'Liberation Serif'\t10.5\tTrue\tFalse\tTrue");
    EXPECT_TRUE(settingsLine("Graph Color").endsWith("\t255\t65280\t16711935\t" + QString::number(0x123456)))
        << settingsLine("Graph Color").toStdString();
    const QStringList colours = settingsLine("Graph Color").split('\t');
    ASSERT_EQ(colours.size(), 10);
    EXPECT_EQ(colours[5], "255");  // Gas2

    resetIniSettings();
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    EXPECT_EQ(gIniSettings().ProgramFont, kSerif);
    EXPECT_EQ(w.cmdOptionDisp[0]->text(), "Liberation Serif(10.5)");
    EXPECT_EQ(w.cmdDown[0]->font().family(), "Liberation Serif");
    EXPECT_EQ(w.cmdDown[0]->font().pointSizeF(), 10.5);
    EXPECT_EQ(colorOf(w, 2), 255u);
    EXPECT_EQ(colorOf(w, 6), 0x123456u);
}

TEST_F(FontAndColors, CancelOrAnUnkeepableNameChangesNothing)
{
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    const FontChoice before = gIniSettings().ProgramFont;
    const QFont buttonFont = w.cmdOptionDisp[0]->font();
    const quint32 colour = colorOf(w, 3);

    dialogs.answerFont(std::nullopt);
    w.cmdOptionDisp[0]->click();
    dialogs.answerFont(FontChoice{"Odd;Name", 12});
    dialogs.answerMsgBox(Vb::vbOK);
    w.cmdOptionDisp[0]->click();
    dialogs.answerColor(std::nullopt);
    w.cmdOptionDisp[3]->click();

    ASSERT_EQ(dialogs.asked().size(), 4);
    EXPECT_EQ(dialogs.asked()[2].kind, ScriptedDialogService::Kind::MsgBox);
    EXPECT_EQ(dialogs.asked()[2].style & Vb::IconMask, Vb::vbExclamation);
    EXPECT_EQ(gIniSettings().ProgramFont, before);
    EXPECT_EQ(w.cmdOptionDisp[0]->font(), buttonFont);
    EXPECT_EQ(w.cmdOptionDisp[0]->text(), "Liberation Sans(9)");
    EXPECT_EQ(colorOf(w, 3), colour);
    EXPECT_EQ(gIniSettings().GraphColor[2], static_cast<qint32>(colour));
}

// A face this machine lacks is drawn in the program's face and still written back as it was.
TEST_F(FontAndColors, AFaceThisMachineLacksIsKept)
{
    write("QV-4820.ini", "Font\t'No Such Face QV'\t11\tFalse\tTrue\tFalse\r\n");
    {
        frmMain w;
        ASSERT_TRUE(w.Form_Load());
        EXPECT_EQ(w.cmdOptionDisp[0]->text(), "Liberation Sans(11)");
        EXPECT_TRUE(w.cmdOptionDisp[0]->font().italic());
        end(w);
    }
    EXPECT_EQ(settingsLine("Font"), "Font\t'No Such Face QV'\t11\tFalse\tTrue\tFalse");
}
