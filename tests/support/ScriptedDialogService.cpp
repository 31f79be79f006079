/*
 * Each answer method appends to a first-in, first-out queue. Each dialog override first records a
 * Question in the asked list and then takes the front answer through take. take reports a test
 * failure when the queue is empty or the front answer is of another kind. Construction installs
 * this object as the dialog service and keeps the one it replaced. Destruction puts that one back
 * and fails the test for any answers left over, unless allowUnusedAnswers was called.
 */
#include "ScriptedDialogService.h"

#include <gtest/gtest.h>

ScriptedDialogService::ScriptedDialogService()
{
    // setDialogService hands back the service it replaced. With nested instances, each predecessor
    // comes back only when they are destroyed in reverse order of creation.
    m_previous = setDialogService(this);
}

ScriptedDialogService::~ScriptedDialogService()
{
    setDialogService(m_previous);
    // Leftovers are named by kind in queue order, e.g. "message box, save file choice".
    if (!m_allowUnused && !m_answers.isEmpty()) {
        QStringList kinds;
        for (const Answer& a : m_answers)
            kinds.append(kindName(a.kind));
        ADD_FAILURE() << "Scripted dialog answers never asked for: " << kinds.join(", ").toStdString();
    }
}

QString ScriptedDialogService::kindName(Kind kind)
{
    switch (kind) {
    case Kind::MsgBox: return QStringLiteral("message box");
    case Kind::OpenFile: return QStringLiteral("open file choice");
    case Kind::SaveFile: return QStringLiteral("save file choice");
    case Kind::Font: return QStringLiteral("font choice");
    case Kind::Color: return QStringLiteral("colour choice");
    case Kind::Printer: return QStringLiteral("printer choice");
    }
    // Reached only for a value outside the listed kinds, which gets an empty name.
    return {};
}

void ScriptedDialogService::answerMsgBox(int answer)
{
    Answer a;
    a.kind = Kind::MsgBox;
    a.button = answer;
    m_answers.append(a);
}

void ScriptedDialogService::answerOpenFile(const QString& path, int filterIndex)
{
    Answer a;
    a.kind = Kind::OpenFile;
    a.path = path;
    a.filterIndex = filterIndex;
    m_answers.append(a);
}

void ScriptedDialogService::answerSaveFile(const QString& path, int filterIndex)
{
    Answer a;
    a.kind = Kind::SaveFile;
    a.path = path;
    a.filterIndex = filterIndex;
    m_answers.append(a);
}

void ScriptedDialogService::answerFont(std::optional<FontChoice> font)
{
    Answer a;
    a.kind = Kind::Font;
    a.font = std::move(font);
    m_answers.append(a);
}

void ScriptedDialogService::answerColor(std::optional<quint32> color)
{
    Answer a;
    a.kind = Kind::Color;
    a.color = color;
    m_answers.append(a);
}

void ScriptedDialogService::answerPrinter(int index)
{
    Answer a;
    a.kind = Kind::Printer;
    a.printer = index;
    m_answers.append(a);
}

std::optional<ScriptedDialogService::Answer> ScriptedDialogService::take(Kind kind, const QString& what)
{
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "Unscripted " << kindName(kind).toStdString() << " asked: \"" << what.toStdString()
                      << "\" (no answer queued)";
        return std::nullopt;
    }
    // A mismatch leaves the queue untouched, so the misplaced answer stays at the front and is
    // reported again at destruction unless unused answers are allowed.
    if (m_answers.front().kind != kind) {
        ADD_FAILURE() << "Unscripted " << kindName(kind).toStdString() << " asked: \"" << what.toStdString()
                      << "\" (the next scripted answer is for a " << kindName(m_answers.front().kind).toStdString()
                      << ")";
        return std::nullopt;
    }
    return m_answers.takeFirst();
}

int ScriptedDialogService::MsgBox(const QString& prompt, int style, const QString& title)
{
    Question q;
    q.kind = Kind::MsgBox;
    q.prompt = prompt;
    q.title = title;
    q.style = style;
    m_asked.append(q);
    // The callback runs after the question is recorded but before the answer is taken, so any
    // dialog it raises takes from the queue ahead of this box.
    if (m_whileShown)
        m_whileShown();
    if (const auto a = take(Kind::MsgBox, prompt))
        return a->button;
    // Unscripted: answer as a user closing the box would.
    switch (style & Vb::ButtonsMask) {
    case Vb::vbOKOnly: return Vb::vbOK;
    case Vb::vbYesNo: return Vb::vbNo;
    case Vb::vbAbortRetryIgnore: return Vb::vbAbort;
    default: return Vb::vbCancel;
    }
}

QString ScriptedDialogService::chooseFile(Kind kind, FileChoice& choice)
{
    Question q;
    q.kind = kind;
    q.prompt = choice.Title;
    q.title = choice.Filter;
    q.file = choice;
    m_asked.append(q);
    // The failure message names the dialog by its title, or by the preset file name when it has
    // none.
    const auto a = take(kind, choice.Title.isEmpty() ? choice.FileName : choice.Title);
    // An empty scripted path means Cancel: choice stays unchanged and an empty string is returned.
    if (!a || a->path.isEmpty())
        return {};
    choice.FileName = a->path;
    // Index 0 keeps the request's own filter index; answerSaveFile(path, 2) sets FilterIndex to 2.
    if (a->filterIndex > 0)
        choice.FilterIndex = a->filterIndex;
    return a->path;
}

QString ScriptedDialogService::GetOpenFileName(FileChoice& choice)
{
    return chooseFile(Kind::OpenFile, choice);
}

QString ScriptedDialogService::GetSaveFileName(FileChoice& choice)
{
    return chooseFile(Kind::SaveFile, choice);
}

bool ScriptedDialogService::ChooseFont(FontChoice& font)
{
    Question q;
    q.kind = Kind::Font;
    q.font = font;
    m_asked.append(q);
    const auto a = take(Kind::Font, font.Name);
    // A missing answer, a wrong kind or an empty optional leaves the preset font as it was and
    // reports Cancel.
    if (!a || !a->font)
        return false;
    font = *a->font;
    return true;
}

bool ScriptedDialogService::ChooseColor(quint32& color)
{
    Question q;
    q.kind = Kind::Color;
    q.color = color;
    m_asked.append(q);
    // The preset colour in hex names the question in any failure message.
    const auto a = take(Kind::Color, QString::number(color, 16));
    if (!a || !a->color)
        return false;
    color = *a->color;
    return true;
}

int ScriptedDialogService::ChoosePrinter(const QStringList& printers, int preselected)
{
    Question q;
    q.kind = Kind::Printer;
    q.prompt = QStringLiteral("Printer List");
    q.printers = printers;
    q.preselected = preselected;
    m_asked.append(q);
    const auto a = take(Kind::Printer, printers.join(u','));
    // A missing answer or an index at or past the list's size gives -1; a scripted -1 passes
    // through as Cancel.
    return a && a->printer < printers.size() ? a->printer : -1;
}
