// qvsim: an instrument on a pseudo-terminal, for trying the manager without a detector.
//
//   qvsim [--image FILE] [--fram FILE] [--profile FILE] [--busy N] [--fault SPEC]...
//
// Prints the device to open (set QV4820_PORT to it) and answers until it is stopped.

#include "qvsim/DefaultImage.h"
#include "qvsim/SameSecondLogs.h"
#include "qvsim/SimDatabaseHold.h"
#include "qvsim/SimEngine.h"
#include "qvsim/SimFaults.h"
#include "qvsim/SimPty.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    // process handles --help and ends the program on an unknown option before anything is loaded.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qvsim"));
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("QV-4820 instrument simulator on a pseudo-terminal"));
    cli.addHelpOption();
    const QCommandLineOption image(QStringLiteral("image"), QStringLiteral("1 MiB log memory image (default: built-in logs of every kind)"), QStringLiteral("FILE"));
    const QCommandLineOption fram(QStringLiteral("fram"), QStringLiteral("32 KiB FRAM contents"), QStringLiteral("FILE"));
    const QCommandLineOption profile(QStringLiteral("profile"), QStringLiteral("settings: command<TAB>parameters lines"),
                                     QStringLiteral("FILE"));
    const QCommandLineOption busy(QStringLiteral("busy"), QStringLiteral("busy answers before a clear or store is done"),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption fault(QStringLiteral("fault"),
                                   QStringLiteral("noreply:N badsum:N nak:N split:N:K splitcr:N double:N junk:N "
                                                  "slow:N:MS drop:N holddb:N[:MS] (N counts requests from 1); "
                                                  "lag:MS (every reply), badblock:B (first reply to block B)"),
                                   QStringLiteral("SPEC"));
    const QCommandLineOption holdDb(QStringLiteral("hold-db"),
                                    QStringLiteral("the data base the holddb fault locks as another program would"),
                                    QStringLiteral("FILE"));
    const QCommandLineOption sameSecond(QStringLiteral("same-second"),
                                        QStringLiteral("add a power-off and -on, two setting changes and a leak check "
                                                       "peak and base, each pair within one second"));
    cli.addOptions({image, fram, profile, busy, fault, holdDb, sameSecond});
    cli.process(app);

    QTextStream err(stderr);
    SimEngine engine;
    QString error;
    // Without --image the built-in logs are used; a load error or any bad input below exits with
    // status 2, a failing pseudo-terminal with 1.
    if (!cli.isSet(image)) {
        engine.image() = DefaultImage();
    } else if (!engine.loadImage(cli.value(image), &error)) {
        err << "qvsim: " << error << Qt::endl;
        return 2;
    }
    if (cli.isSet(fram) && !engine.loadFram(cli.value(fram), &error)) {
        err << "qvsim: " << error << Qt::endl;
        return 2;
    }
    // Read after image and FRAM; the file's lines go over the built-in settings.
    if (cli.isSet(profile) && !engine.profile().load(cli.value(profile), &error)) {
        err << "qvsim: " << error << Qt::endl;
        return 2;
    }
    // Applied after the image is chosen, so the same-second logs are added to a loaded image as
    // well as to the built-in one.
    if (cli.isSet(sameSecond))
        engine.image() = WithSameSecondLogs(engine.image());
    // toInt gives 0 for text that is not a number, which means no busy answers.
    engine.setBusyPolls(cli.value(busy).toInt());
    SimFaults faults;
    // Each --fault is parsed on its own; the first bad spec ends the program before the line is
    // opened.
    for (const QString& spec : cli.values(fault)) {
        if (!faults.add(spec, &error)) {
            err << "qvsim: " << error << Qt::endl;
            return 2;
        }
    }
    SimPty pty(engine);
    if (!pty.open(&error)) {
        err << "qvsim: " << error << Qt::endl;
        return 1;
    }
    // Setting the faults also forgets which blocks badblock has already damaged.
    pty.setFaults(faults);
    // The hold exists either way so its address stays valid through the event loop, but the line
    // only uses it when --hold-db is given.
    SimDatabaseHold hold(cli.value(holdDb));
    if (cli.isSet(holdDb))
        pty.setDatabaseHold(&hold);
    // Only the device path goes to stdout, so a script can read it and set QV4820_PORT; errors go
    // to stderr.
    QTextStream(stdout) << pty.slavePath() << Qt::endl;
    // The event loop drives the read notifier, and with it every answer, until the program is
    // stopped.
    return app.exec();
}
