#pragma once

#include <QString>
#include <QStringList>

// The switches the program takes on its command line. The system hands the arguments over already
// split, so each switch is one argument, compared in upper case: "-DEBUG", "-4820" and "-D:<folder>".
// A folder that merely contains "-DEBUG" or "-4820" turns nothing on.
struct CommandLineSwitches
{
    bool DebugMode = false;
    bool ModelSwitch = false;
    QString DataFolderArg;  // the folder after the first "-D:", as typed; "" without one
};

// `args` are the arguments after the program's name. "-D:" followed by nothing takes the next argument
// as the folder. A folder that starts with a double quote ends at the next one; without a closing
// quote the folder is "". Blanks around the folder are dropped.
CommandLineSwitches ParseCommandLine(const QStringList& args);
