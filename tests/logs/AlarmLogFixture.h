#pragma once

#include "IntervalLogFixture.h"

#include "logs/alarm/clsAlarms.h"
#include "support/AlarmImageBuilder.h"

// The alarm trend road on the interval fixture's data folder: build sectors, decode, store.
class AlarmLogFixture : public IntervalLogFixture
{
protected:
    bool read(clsAlarms& logs)
    {
        EXPECT_TRUE(image.save(imagePath()));
        logs.setModelName("QV-4820");
        return logs.ReadBinaryLog(imagePath());
    }

    // What the loader does with every record; the number of records whose store reported an error.
    int store(clsAlarms& logs)
    {
        int errors = 0;
        for (qint32 i = 1; i <= logs.Count(); ++i) {
            auto r = logs.Item(i);
            r->setInstrument(&instrument);
            r->Update();
            errors += r->Error() ? 1 : 0;
        }
        return errors;
    }

    // Decodes and stores the current image; the keys of the records read.
    QStringList download()
    {
        clsAlarms logs;
        read(logs);
        EXPECT_EQ(store(logs), 0);
        return logs.Keys();
    }

    static QString key(qint32 offset) { return QString::number(offset) + " L"; }

    QString trendPath(const QString& yy, const QString& mm, const QString& name) const
    {
        return QDir(gMain().TrendDataFolder).filePath(yy + "/" + mm + "/" + name + ".Das");
    }

    const QDateTime Alarm = QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9));
};
