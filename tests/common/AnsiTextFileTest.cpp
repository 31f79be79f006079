/*
 * Checks WriteAnsiTextFile, which takes lines from a producer callback, encodes them in the loaded
 * ANSI code page with CR LF endings, and returns an empty string on success or the error's text on
 * failure.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/AnsiTextFile.h"
#include "platform/CodePage.h"
#include "platform/VbError.h"

namespace {

QByteArray bytes(const QString& path)
{
    QFile f(path);
    // Gives a marker text when the file cannot be opened, so a missing file fails the compare
    // rather than equalling empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

void writeOld(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write("old"), 3);
    f.close();
}

} // namespace

TEST(AnsiTextFile, LinesInTheLoadedCodePageEndedByCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.csv");
    CodePage::setAnsi(CodePage::Western);
    // With the Western page, é becomes the single byte 0xE9 and a character outside the page
    // becomes ?.
    EXPECT_EQ(WriteAnsiTextFile(path, [](const AnsiLineSink& line) {
                  line(QStringLiteral("1,Caf\u00e9"));
                  line(QStringLiteral("2,\u65e5"));
              }),
              "");
    EXPECT_EQ(bytes(path), QByteArray("1,Caf\xE9\r\n2,?\r\n"));
}

TEST(AnsiTextFile, AFailureWhileProducingKeepsTheOldFileAndLeavesNothingElse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.csv");
    writeOld(path);
    // A throw after the first line returns VbError's standard text, keeps the old file and leaves
    // no temporary or hidden file beside it.
    const QString failure = WriteAnsiTextFile(path, [](const AnsiLineSink& line) {
        line(QStringLiteral("first"));
        throw VbError(VbError::TypeMismatch);
    });
    EXPECT_EQ(failure, VbError::StandardText(VbError::TypeMismatch));
    EXPECT_EQ(bytes(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list.csv"});
}
