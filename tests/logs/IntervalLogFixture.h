#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "common/modMain.h"
#include "common/modSchema.h"
#include "instrument/clsInstrument.h"
#include "logs/interval/clsIntervals.h"
#include "platform/Database.h"
#include "platform/VbDate.h"
#include "support/ImageBuilder.h"
#include "support/IntervalImageBuilder.h"

// A data folder with a fresh data base and trend root, an image to build, and the download's road
// from the image to the data base.
class IntervalLogFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetMainGlobals();
        ASSERT_TRUE(dir.isValid());
        gMain().StartFolder = dir.path();
        gMain().TrendDataFolder = dir.filePath("Data");
        QDir().mkpath(gMain().TrendDataFolder);
        gMain().DataBasePath = dir.filePath("QV-4820.mdb");
        CreateDatabase(gMain().DataBasePath);
        instrument.setRomNumber(4821);
    }
    void TearDown() override { resetMainGlobals(); }

    QString imagePath() const { return dir.filePath("QV4820.DAT"); }

    // Saves the image and decodes it.
    bool read(clsIntervals& logs)
    {
        EXPECT_TRUE(image.save(imagePath()));
        logs.setModelName("QV-4820");
        return logs.ReadBinaryLog(imagePath());
    }

    // What the loader does with every record.
    void store(clsIntervals& logs)
    {
        for (qint32 i = 1; i <= logs.Count(); ++i) {
            auto r = logs.Item(i);
            r->setInstrument(&instrument);
            r->Update();
            EXPECT_FALSE(r->Error()) << i;
        }
    }

    // Decodes and stores the current image; the number of records read.
    int download()
    {
        clsIntervals logs;
        read(logs);
        store(logs);
        return logs.Count();
    }

    int rows(const QString& sql, const QVariantList& values = {})
    {
        Database db(gMain().DataBasePath);
        return db.OpenRecordset(sql, values).RecordCount();
    }

    static QByteArray fileBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // One cell of a trend file: value of gas slot c (0-7) of record n (from 1).
    static float cell(const QByteArray& b, int n, int c)
    {
        return qFromLittleEndian<float>(b.constData() + (n - 1) * 42 + 8 + 4 * c);
    }
    static QDateTime cellTime(const QByteArray& b, int n)
    {
        return VbDate::FromDayNumber(qFromLittleEndian<double>(b.constData() + (n - 1) * 42));
    }
    static quint16 cellFlags(const QByteArray& b, int n)
    {
        return qFromLittleEndian<quint16>(b.constData() + (n - 1) * 42 + 40);
    }

    QTemporaryDir dir;
    ImageBuilder image;
    clsInstrument instrument;
};
