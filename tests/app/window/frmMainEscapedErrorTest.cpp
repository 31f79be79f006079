// The last line of defence: an error that no handler caught reaches the event loop.
#include <QTimer>

#include "MainWindowFixture.h"
#include "platform/DbError.h"
#include "platform/EventWait.h"

namespace {

class EscapedError : public MainWindowTest
{
protected:
    ScriptedDialogService dialogs;
};

TEST_F(EscapedError, IsLoggedAndShownOnceAndTheProgramGoesOn)
{
    dialogs.answerMsgBox(Vb::vbOK);
    int fired = 0;
    QTimer failing;
    failing.setInterval(0);
    QObject::connect(&failing, &QTimer::timeout, w.get(), [&] {
        ++fired;
        throw DbError(DbError::DataBaseLocked, QStringLiteral("database is locked"));
    });
    failing.start();
    ASSERT_TRUE(EventWait::WaitUntil([&] { return fired >= 3; }, 10000));
    failing.stop();

    const QString text = GetResString(20511, QStringLiteral("error 3260: database is locked"));
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].prompt, text);
    EXPECT_EQ(serialLog().count(text), 1) << serialLog().join('|').toStdString();
    EXPECT_EQ(logLines().count(text), 1);

    // The program goes on: later events are delivered and the window still works.
    bool later = false;
    QTimer::singleShot(0, w.get(), [&] { later = true; });
    EXPECT_TRUE(EventWait::WaitUntil([&] { return later; }, 10000));
    w->AddInfo(QStringLiteral("still here"), 0);
    EXPECT_EQ(logLines().last(), QStringLiteral("still here"));
}

} // namespace
