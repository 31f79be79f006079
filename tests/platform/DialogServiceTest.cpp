#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "support/ScriptedDialogService.h"

namespace {

using Kind = ScriptedDialogService::Kind;

TEST(ScriptedDialogService, AnswersInOrderAndRecordsQuestions)
{
    ScriptedDialogService dialogs;
    dialogs.answerMsgBox(Vb::vbYes);
    dialogs.answerSaveFile("/tmp/out.csv", 2);
    // An empty answer stands for a cancelled file dialog: an empty name is returned and the
    // FileChoice keeps its old FileName.
    dialogs.answerOpenFile({});
    dialogs.answerFont(FontChoice{"DejaVu Sans", 12, true});
    // std::nullopt cancels the colour choice, so ChooseColor returns false and leaves the colour
    // as it was.
    dialogs.answerColor(std::nullopt);

    EXPECT_EQ(&Dialogs(), &dialogs);
    EXPECT_EQ(Dialogs().MsgBox("End ?", Vb::vbYesNo + Vb::vbQuestion, "QV-4820"), Vb::vbYes);

    // An accepted file answer writes the chosen path and filter index back into the FileChoice.
    FileChoice save{"Save", "Comma csv (*.csv)|*.csv|Tab csv (*.csv)|*.csv", 1, "Sample.csv"};
    EXPECT_EQ(Dialogs().GetSaveFileName(save), "/tmp/out.csv");
    EXPECT_EQ(save.FileName, "/tmp/out.csv");
    EXPECT_EQ(save.FilterIndex, 2);

    FileChoice open{"Open", "All files (*.*)|*.*", 1, "User.csv"};
    EXPECT_EQ(Dialogs().GetOpenFileName(open), ""); // cancelled
    EXPECT_EQ(open.FileName, "User.csv");

    FontChoice font{"Sans", 9};
    EXPECT_TRUE(Dialogs().ChooseFont(font));
    EXPECT_EQ(font, (FontChoice{"DejaVu Sans", 12, true}));

    quint32 colour = 0x0000FF;
    EXPECT_FALSE(Dialogs().ChooseColor(colour));
    EXPECT_EQ(colour, 0x0000FFu);

    // Each record keeps the inputs as they were before answering. For example,
    // asked()[1].file.FileName is "Sample.csv", not the path that was returned.
    ASSERT_EQ(dialogs.asked().size(), 5);
    EXPECT_EQ(dialogs.asked()[0].kind, Kind::MsgBox);
    EXPECT_EQ(dialogs.asked()[0].prompt, "End ?");
    EXPECT_EQ(dialogs.asked()[0].title, "QV-4820");
    EXPECT_EQ(dialogs.asked()[0].style, Vb::vbYesNo + Vb::vbQuestion);
    EXPECT_EQ(dialogs.asked()[1].file.FileName, "Sample.csv");
    EXPECT_EQ(dialogs.asked()[3].font.Name, "Sans");
    EXPECT_EQ(dialogs.asked()[4].color, 0x0000FFu);
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST(ScriptedDialogService, UnscriptedQuestionsFailTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogService dialogs;
            EXPECT_EQ(Dialogs().MsgBox("Overwrite?", Vb::vbYesNo), Vb::vbNo);
        },
        "Unscripted message box asked: \"Overwrite?\"");
    // allowUnusedAnswers stops the leftover check at destruction, so the only failure here is the
    // kind mismatch.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogService dialogs;
            dialogs.answerMsgBox(Vb::vbOK);
            dialogs.allowUnusedAnswers();
            FileChoice c;
            c.Title = "Export";
            EXPECT_EQ(Dialogs().GetSaveFileName(c), "");
        },
        "the next scripted answer is for a message box");
    // The unused colour answer is reported when the service is destroyed at the end of the block.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogService dialogs;
            dialogs.answerColor(0xFF);
        },
        "never asked for: colour choice");
}

TEST(ScriptedDialogService, RestoresTheServiceItReplaced)
{
    DialogService* outer = &Dialogs();
    {
        ScriptedDialogService dialogs;
        EXPECT_EQ(&Dialogs(), &dialogs);
    }
    EXPECT_EQ(&Dialogs(), outer);
}

} // namespace
