/*
 * Checks that SimFaults parses fault texts and hands back the faults that apply to a request, and
 * that SimDatabaseHold refuses every statement on a data base file from take until release.
 */
#include "platform/Database.h"
#include "platform/DbError.h"
#include "qvsim/SimDatabaseHold.h"
#include "qvsim/SimFaults.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The simulator's faults of the whole line and the data base held by "another program".

namespace {

QList<SimFaults::Kind> kindsOf(const QList<SimFaults::Fault>& faults)
{
    QList<SimFaults::Kind> out;
    for (const SimFaults::Fault& f : faults)
        out.append(f.kind);
    return out;
}

}  // namespace

TEST(QvsimFaultSwitches, LineFaultsAreTakenFromTheirTexts)
{
    struct Case
    {
        const char* text;
        bool ok;
    };
    // holddb:0 is refused while holddb:2:5 is accepted, so holddb takes a request number of at
    // least 1 and an optional second number.
    const Case cases[] = {
        {"lag:1500", true},  {"badblock:1280", true}, {"holddb:3", true},  {"lag", false},
        {"lag:1:2", false},  {"badblock:x", false},   {"holddb:0", false}, {"holddb:2:5", true}, {"holddb:2:x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SimFaults faults;
        QString error;
        EXPECT_EQ(faults.add(QString::fromLatin1(c.text), &error), c.ok);
        // An error text is set exactly when add refuses.
        EXPECT_EQ(error.isEmpty(), c.ok);
    }

    SimFaults faults;
    for (const char* text : {"lag:700", "badblock:5", "holddb:3"})
        ASSERT_TRUE(faults.add(QString::fromLatin1(text), nullptr));
    using K = SimFaults::Kind;
    // lag and badblock apply to request 1 and request 3, while holddb:3 applies only to request 3;
    // faults come back in the order added.
    EXPECT_EQ(kindsOf(faults.forRequest(1)), (QList<K>{K::Lag, K::BadBlock}));
    EXPECT_EQ(kindsOf(faults.forRequest(3)), (QList<K>{K::Lag, K::BadBlock, K::HoldDb}));
    EXPECT_EQ(faults.forRequest(1).first().value, 700);
}

TEST(QvsimFaultSwitches, HeldDataBaseRefusesEveryStatementUntilReleased)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QV-4820.mdb"));
    {
        Database db;
        db.Create(path);
        db.Execute(QStringLiteral("CREATE TABLE Log_Head (SeqNo INTEGER)"));
    }
    SimDatabaseHold hold(path);
    QString error;
    ASSERT_TRUE(hold.take(&error)) << error.toStdString();
    EXPECT_TRUE(hold.held());
    {
        Database db(path);
        // A connection opened while the hold is taken throws DbError on an insert.
        EXPECT_THROW(db.Execute(QStringLiteral("INSERT INTO Log_Head VALUES (?)"), {1}), DbError);
    }
    hold.release();
    EXPECT_FALSE(hold.held());
    Database db(path);
    // After release a fresh connection's insert succeeds.
    EXPECT_NO_THROW(db.Execute(QStringLiteral("INSERT INTO Log_Head VALUES (?)"), {1}));
}
