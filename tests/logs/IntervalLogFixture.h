#pragma once

#include <QDir>
#include <QFile>
#include <QtEndian>

#include "ImageLogFixture.h"
#include "logs/interval/clsIntervals.h"
#include "platform/VbDate.h"
#include "support/IntervalImageBuilder.h"

// A data folder with a fresh data base and trend root, an image to build, and the download's road
// from the image to the data base.
class IntervalLogFixture : public ImageLogFixture
{
protected:
    void SetUp() override
    {
        ImageLogFixture::SetUp();
        gMain().TrendDataFolder = dir.filePath("Data");
        QDir().mkpath(gMain().TrendDataFolder);
    }

    // Saves the image and decodes it.
    bool read(clsIntervals& logs) { return readImage(logs); }

    // What the loader does with every record.
    void store(clsIntervals& logs) { storeEach(logs); }

    // Decodes and stores the current image; the number of records read.
    int download()
    {
        clsIntervals logs;
        read(logs);
        store(logs);
        return logs.Count();
    }

    // The rows `sql` selects.
    int rows(const QString& sql, const QVariantList& values = {}) { return query(sql, values).RecordCount(); }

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
};
