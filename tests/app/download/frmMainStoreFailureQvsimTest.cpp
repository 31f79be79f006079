#include <QTimer>

#include "app/window/MainWindowSimFixture.h"
#include "common/modSchema.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "support/ImageBuilder.h"
#include "support/IntervalImageBuilder.h"

// A log that the data base refuses part way through its store, in the automatic mode against the
// simulator: that log alone is undone, the loader's other logs are committed, and the run fails
// without clearing the instrument.

namespace {

class StoreFailureOnSim : public MainWindowSimTest
{
protected:
    StoreFailureOnSim() : MainWindowSimTest(60000) {}
};

// Three interval trend logs, numbered 1 to 3, each with samples and an event.
QByteArray threeIntervalLogs()
{
    using namespace IntervalPages;
    ImageBuilder image;
    RingWriter ring(image, 0xA0000);
    const QDateTime start(QDate(2021, 3, 15), QTime(14, 5, 9));
    for (quint16 n = 1; n <= 3; ++n) {
        Log log;
        log.LogNo = n;
        log.Start = start.addDays(n);
        WriteLog(ring, log, {SampleRun(0x0064, 0, 3), Event(0, 0, 7)}, log.Start.addSecs(3600));
    }
    return image.data();
}

} // namespace

TEST_F(StoreFailureOnSim, RefusedLogIsUndoneAloneAndTheAutomaticRunDoesNotClear)
{
    useNewDataBase();
    engine.image() = threeIntervalLogs();
    {
        // The event rows of log 2 are refused after its head row went in.
        Database db(gMain().DataBasePath);
        db.Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Interval_Event "
                                  "WHEN NEW.RelNo IN (SELECT SeqNo FROM Log_Head WHERE LogNo = 2) "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    ASSERT_TRUE(automaticRunFails());
    expectInstrumentKept();
    const QStringList lines = logLines();
    EXPECT_TRUE(lines.contains("QV-4820 Interval Trend Download Failed.")) << lines.join('|').toStdString();

    // Another connection sees logs 1 and 3 committed with their events, nothing of log 2.
    Database db(gMain().DataBasePath);
    Recordset heads = db.OpenRecordset(QStringLiteral("SELECT LogNo FROM Log_Head WHERE Types = 1 ORDER BY LogNo"));
    QList<int> stored;
    for (; !heads.Eof(); heads.MoveNext())
        stored << heads.Fields(0).toInt();
    EXPECT_EQ(stored, QList<int>({1, 3}));
    for (int logNo : {1, 3})
        EXPECT_GT(db.OpenRecordset(QStringLiteral("SELECT e.SeqNo FROM Interval_Event e JOIN Log_Head h "
                                                  "ON e.RelNo = h.SeqNo WHERE h.LogNo = ?"),
                                   {logNo})
                      .RecordCount(),
                  0)
            << logNo;
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT SeqNo FROM Interval_Event "
                                              "WHERE RelNo NOT IN (SELECT SeqNo FROM Log_Head)"))
                  .RecordCount(),
              0);
}
