/*
 * Builds alarm and trouble event pages into the image, saves it to the fixture's image path and
 * reads it back with a collection's ReadBinaryLog. Each decoded record is then bound to the
 * fixture's instrument and stored through Update, the same way the download's loaders store it.
 * header() supplies a two-channel log that the event builders start from. downloadAlarms and
 * downloadTroubles only choose the collection type.
 */
#pragma once

#include "IntervalLogFixture.h"
#include "logs/events/clsAlarmEvents.h"
#include "logs/events/clsTroubleEvents.h"
#include "platform/Recordset.h"
#include "support/EventImageBuilder.h"

// Alarm and trouble event pages in a built image, decoded and stored as the download's loaders do.
class EventLogFixture : public IntervalLogFixture
{
protected:
    // Sets full scale 100, a count of 1 for the main range and 10 for the second range, and
    // second-range point unit 0x20. Only the main point unit can be chosen.
    static IntervalPages::Channel channel(quint8 code, const char* name, quint8 pointUnit = 0x10)
    {
        IntervalPages::Channel c;
        c.Code = code;
        c.Name = QString::fromLatin1(name);
        c.Full = 100;
        c.DesitCount = 1;
        c.DesitCountL = 10;
        c.PointUnit = pointUnit;
        c.PointUnitL = 0x20;
        return c;
    }
    // An instrument with CH4 (100 %LEL, 1 per count) and H2S (100 ppm, 0.1 per count).
    static IntervalPages::Log header(const QDateTime& at = QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9)))
    {
        IntervalPages::Log log;
        log.LogNo = 3;
        log.UserID = "Alice";
        log.StationID = "North";
        log.SerialNo = "SN-0042";
        log.Channels = {channel(0x02, "CH4"), channel(0x03, "H2S", 0x21)};
        log.Start = at;
        log.Interval = 60;
        return log;
    }

    // Works with any collection that offers setModelName, ReadBinaryLog, Count and 1-based Item.
    template <class Collection>
    int download(Collection& logs, int* failed = nullptr)
    {
        EXPECT_TRUE(image.save(imagePath()));
        logs.setModelName("QV-4820");
        EXPECT_TRUE(logs.ReadBinaryLog(imagePath()));
        int failures = 0;
        for (qint32 i = 1; i <= logs.Count(); ++i) {
            auto r = logs.Item(i);
            r->setInstrument(&instrument);
            // An exception from Update is counted as a failure instead of ending the test, so the
            // records after it are still stored.
            try {
                r->Update();
                failures += r->Error() ? 1 : 0;
            } catch (const std::exception&) {
                ++failures;
            }
        }
        if (failed)
            *failed = failures;
        // Returns the number of decoded records, including those that failed to store; the
        // failures are reported only through failed.
        return logs.Count();
    }
    int downloadAlarms(int* failed = nullptr)
    {
        clsAlarmEvents logs;
        return download(logs, failed);
    }
    int downloadTroubles(int* failed = nullptr)
    {
        clsTroubleEvents logs;
        return download(logs, failed);
    }
};
