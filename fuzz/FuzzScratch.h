#pragma once

// The scratch folder every fuzz target works in: an application object, the image file and the
// trend root, and the check that a run wrote nothing anywhere else.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "common/modMain.h"

struct FuzzScratch
{
    explicit FuzzScratch(const char* program)
    {
        static int argc = 1;
        static char* argv[] = {const_cast<char*>(program), nullptr};
        app = new QCoreApplication(argc, argv);
        if (!dir.isValid())
            std::abort();
        imagePath = dir.filePath("QV4820.DAT");
        trendRoot = dir.filePath("Data");
    }

    void writeImage(const QByteArray& image) const
    {
        QFile f(imagePath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(image) != image.size())
            std::abort();
    }

    // Fresh globals pointing into the scratch folder, and an empty trend root.
    void resetGlobals() const
    {
        resetMainGlobals();
        gMain().TrendDataFolder = trendRoot;
        gMain().StartFolder = dir.path();
        QDir().mkpath(trendRoot);
    }

    // Everything in the scratch folder must be the image or lie under the trend root; then the
    // trend root is emptied for the next run.
    void checkNothingOutside() const
    {
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            if (p != imagePath && p != trendRoot && !p.startsWith(trendRoot + QLatin1Char('/'))) {
                std::fprintf(stderr, "written outside the trend folder: %s\n", qPrintable(p));
                std::abort();
            }
        }
        QDir(trendRoot).removeRecursively();
    }

    QCoreApplication* app = nullptr;
    QTemporaryDir dir;
    QString imagePath;
    QString trendRoot;
};
