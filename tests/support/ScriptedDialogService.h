#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/DialogService.h"

// A dialog service for tests: answers come from a queue filled beforehand, every question is
// recorded, and a question with no answer queued (or of another kind than the next answer) fails
// the running test with a clear message. Installed for its lifetime; the one it replaced comes
// back when it goes away, and answers left unused fail the test then.
//
//   ScriptedDialogService dialogs;
//   dialogs.answerMsgBox(Vb::vbYes);
//   dialogs.answerSaveFile("/tmp/x.csv", 2);
//   ... run the code ...
//   EXPECT_EQ(dialogs.asked()[0].prompt, "End ?");
class ScriptedDialogService : public DialogService
{
public:
    enum class Kind { MsgBox, OpenFile, SaveFile, Font, Color, Printer };

    struct Question
    {
        Kind kind = Kind::MsgBox;
        QString prompt; // message box text, or the file dialog's title
        QString title;  // message box title, or the file dialog's filter
        int style = 0;  // message box style
        FileChoice file; // file dialogs: the request as it was made
        FontChoice font; // font dialog: the preset
        quint32 color = 0; // colour dialog: the preset
        QStringList printers; // printer choice: the list offered
        int preselected = -1; // printer choice: the entry shown chosen
    };

    ScriptedDialogService();
    ~ScriptedDialogService() override;
    ScriptedDialogService(const ScriptedDialogService&) = delete;
    ScriptedDialogService& operator=(const ScriptedDialogService&) = delete;

    void answerMsgBox(int answer);
    // An empty path answers Cancel; filterIndex 0 leaves the request's index.
    void answerOpenFile(const QString& path, int filterIndex = 0);
    void answerSaveFile(const QString& path, int filterIndex = 0);
    // No value answers Cancel.
    void answerFont(std::optional<FontChoice> font);
    void answerColor(std::optional<quint32> color);
    // The chosen entry of the printer list; -1 answers Cancel.
    void answerPrinter(int index);

    const QList<Question>& asked() const { return m_asked; }
    int pending() const { return static_cast<int>(m_answers.size()); }
    // Leftover answers are a test failure at destruction unless this is called.
    void allowUnusedAnswers() { m_allowUnused = true; }
    // Runs while a message box is up, as the program's other events would run under a real box.
    void onAsk(std::function<void()> whileShown) { m_whileShown = std::move(whileShown); }

    int MsgBox(const QString& prompt, int style, const QString& title) override;
    QString GetOpenFileName(FileChoice& choice) override;
    QString GetSaveFileName(FileChoice& choice) override;
    bool ChooseFont(FontChoice& font) override;
    bool ChooseColor(quint32& color) override;
    int ChoosePrinter(const QStringList& printers, int preselected) override;

    static QString kindName(Kind kind);

private:
    struct Answer
    {
        Kind kind = Kind::MsgBox;
        int button = 0;
        QString path;
        int filterIndex = 0;
        std::optional<FontChoice> font;
        std::optional<quint32> color;
        int printer = -1;
    };

    // The next answer when it is of the kind asked; otherwise records a test failure.
    std::optional<Answer> take(Kind kind, const QString& what);
    QString chooseFile(Kind kind, FileChoice& choice);

    QList<Answer> m_answers;
    QList<Question> m_asked;
    DialogService* m_previous = nullptr;
    bool m_allowUnused = false;
    std::function<void()> m_whileShown;
};
