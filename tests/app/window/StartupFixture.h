/*
 * Each test runs inside its own empty temporary folder, which is made the current folder, with the
 * main globals, settings, instrument defaults and program-end state reset and English texts
 * loaded. TearDown goes back to the previous folder. The helpers read and write files by bare name
 * inside that folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/window/ProgramEnd.h"
#include "common/IniSettings.h"
#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "instrument/InstrumentDefaults.h"
#include "support/ScriptedDialogService.h"

// A start in an empty temporary folder that is the current folder, with fresh program state.
class StartupFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previousFolder = QDir::currentPath();
        // Files opened by relative name now land in the temporary folder. The validity assert
        // comes first, so a folder that failed to be created stops SetUp before the current folder
        // changes.
        QDir::setCurrent(dir.path());
        resetMainGlobals();
        resetIniSettings();
        resetInstrumentDefaults();
        resetProgramEnd();
        LoadResStrings("en");
    }
    void TearDown() override
    {
        QDir::setCurrent(previousFolder);
        // Reloads English so that a test which switched to "ja" does not carry that language into
        // the next test.
        LoadResStrings("en");
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    bool exists(const QString& name) const { return QFile::exists(path(name)); }
    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        // A missing or unreadable file reads as empty bytes, so an absent file and an empty one
        // look the same to callers.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const QString& name, const QByteArray& text) const
    {
        QFile f(path(name));
        // An ASSERT in a void helper only returns from this helper; the calling test carries on
        // after a failed open.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QTemporaryDir dir;
    QString previousFolder;
    ScriptedDialogService dialogs;
};
