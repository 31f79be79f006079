#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/data/ExportFiles.h"
#include "app/data/ExportTextSource.h"

namespace {

class OneText : public ExportTextSource
{
public:
    QString MakeExportText(const QString& separator, bool) override { return "a" + separator + "b\r\nc\r\n"; }
    void MakeExportText(const QString& separator, bool, const std::function<void(const QString&)>& line) override
    {
        line("a" + separator + "b");
        line("c");
    }
};

QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

} // namespace

TEST(ExportFiles, BothWaysOfHandingOverGiveTheSameBytes)
{
    QTemporaryDir dir;
    OneText text;
    for (bool lineByLine : {false, true}) {
        const QString path = dir.filePath(lineByLine ? "lines.csv" : "whole.csv");
        EXPECT_EQ(WriteExportTextFile(path, text, ";", false, lineByLine), "");
        EXPECT_EQ(bytes(path), QByteArray("\xEF\xBB\xBF" "a;b\r\nc\r\n")) << lineByLine;
    }
}

TEST(ExportFiles, AGraphWithoutAPictureLeavesTheOldBitmap)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("g.bmp");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    EXPECT_NE(WriteBitmapFile(path, QImage()), "");
    EXPECT_EQ(bytes(path), "old");

    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_EQ(WriteBitmapFile(path, image), "");
    QImage back;
    ASSERT_TRUE(back.load(path, "BMP"));
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
}
