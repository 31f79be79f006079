/*
 * Table test for ParseCommandLine: each case gives the arguments and the DebugMode, ModelSwitch
 * and data folder expected from them.
 */
#include <gtest/gtest.h>

#include "common/CommandLine.h"

namespace {

struct Case
{
    QStringList args;
    bool debug;
    bool model;
    QString folder;
};

TEST(CommandLine, Switches)
{
    // Switches match without regard to case, and only as whole arguments. -D: takes the rest of
    // its argument trimmed of blanks, or the next argument when nothing follows the colon. Quotes
    // are stripped only when closed; an unclosed quote or nothing at all gives no folder. The
    // first -D: wins, and the folder keeps its case.
    const Case cases[] = {
        {{}, false, false, ""},
        {{"-debug"}, true, false, ""},
        {{"-4820", "-DEBUG"}, true, true, ""},
        {{"-D:/srv/Data"}, false, false, "/srv/Data"},
        {{"-d:/srv/Data"}, false, false, "/srv/Data"},
        {{"-D:", "/srv/Data"}, false, false, "/srv/Data"},     // a blank after the colon
        {{"-D: /srv/Data "}, false, false, "/srv/Data"},
        {{"-D:/srv/My Data"}, false, false, "/srv/My Data"},   // quoted by the shell: one argument
        {{"-D:\"/srv/My Data\""}, false, false, "/srv/My Data"},
        {{"-D:\"/srv/My Data"}, false, false, ""},             // no closing quote
        {{"-D:"}, false, false, ""},                           // nothing after the colon
        {{"-D:/srv/Data", "-DEBUG"}, true, false, "/srv/Data"},
        {{"-D:/srv/One", "-D:/srv/Two"}, false, false, "/srv/One"},
        {{"-D:/srv/Mixed/CaSe"}, false, false, "/srv/Mixed/CaSe"},
        // A folder whose name holds a switch turns nothing on.
        {{"-D:/srv/run-debug-4820"}, false, false, "/srv/run-debug-4820"},
        {{"x-DEBUG", "-48201"}, false, false, ""},
    };
    for (const Case& c : cases) {
        const CommandLineSwitches s = ParseCommandLine(c.args);
        const QString what = c.args.join(' ');
        EXPECT_EQ(s.DebugMode, c.debug) << what.toStdString();
        EXPECT_EQ(s.ModelSwitch, c.model) << what.toStdString();
        EXPECT_EQ(s.DataFolderArg, c.folder) << what.toStdString();
    }
}

}  // namespace
