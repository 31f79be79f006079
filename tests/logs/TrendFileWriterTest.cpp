#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "logs/TrendFileWriter.h"
#include "platform/VbDate.h"

namespace {

float cell(const QByteArray& b, qint64 n, int gas)
{
    return qFromLittleEndian<float>(b.constData() + (n - 1) * 42 + 8 + 4 * (gas - 1));
}

TEST(TrendFileWriter, AmendsTheFileInMemoryAndPastTheBoundOnDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.Das");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray rec(42, '\0');
        qToLittleEndian(3.5f, rec.data() + 8 + 4); // gas 2 of record 1 written before
        qToLittleEndian(quint16(4), rec.data() + 40);
        f.write(rec);
    }
    const QDateTime t(QDate(2021, 3, 15), QTime(14, 5, 9));
    const qint32 far = TrendFileWriter::MemoryRecords + 2;
    TrendFileWriter w;
    w.Open(path);
    w.Write(1, 1, 0.0f, t, 1);
    w.Write(far, 3, 7.0f, t.addSecs(10), 0);
    w.Close();

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_EQ(b.size(), qint64(far) * 42);
    EXPECT_FLOAT_EQ(cell(b, 1, 1), -20000.0f); // a true zero
    EXPECT_FLOAT_EQ(cell(b, 1, 2), 3.5f);      // kept
    EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + 40), 5);
    EXPECT_EQ(VbDate::FromDayNumber(qFromLittleEndian<double>(b.constData())), t);
    EXPECT_FLOAT_EQ(cell(b, far, 3), 7.0f);
    EXPECT_FLOAT_EQ(cell(b, far - 1, 3), 0.0f);
}

} // namespace
