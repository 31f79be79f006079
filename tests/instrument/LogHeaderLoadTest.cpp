/*
 * Checks clsInstrument::LoadDatabase, which reads the Log_head row with a given SeqNo and model
 * and copies its identity, interval and per-gas columns into the instrument. Names and identity
 * texts are trimmed, but units are not. Empty columns get defaults, and channels the row does not
 * hold are cleared. The interval, user, decimal-place and enable change flags stay down. A missing
 * row, a model that matches nothing and a missing database file all leave the instrument as it
 * was.
 */
#include "instrument/clsInstrument.h"

#include "common/modMain.h"
#include "common/modSchema.h"
#include "platform/Database.h"
#include "support/NewDatabaseTest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
class LogHeaderLoadTest : public NewDatabaseTest
{
protected:
    // Stores a Log_head row from column values; the columns not named stay empty.
    void insertHeader(const QVariantMap& columns)
    {
        // Column names and placeholders are built from the map in one pass, so each value lines up
        // with its column and is bound as a parameter.
        Database db(gMain().DataBasePath);
        QStringList names, marks;
        QVariantList values;
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            names << it.key();
            marks << "?";
            values << it.value();
        }
        db.Execute(QStringLiteral("Insert Into Log_head (%1) Values (%2)").arg(names.join(','), marks.join(',')),
                   values);
    }

    // A full gas group of gas n.
    static void addGas(QVariantMap& row, int n, const QString& name, float full, const QString& unit)
    {
        // Every field but the name, unit and full scale is fixed, so tests can check them the same
        // way on each channel; Enable is false.
        const QString g = QStringLiteral("Gas%1").arg(n);
        row[g + "Name"] = name;
        row[g + "Desit"] = 0.5;
        row[g + "Point"] = 1;
        row[g + "Unit"] = unit;
        row[g + "Full"] = full;
        row[g + "Enable"] = false;
        row[g + "Max"] = 12.5;
        row[g + "Min"] = 0.5;
        row[g + "Avr"] = 3.0;
        row[g + "MaxDate"] = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0));
        row[g + "MinDate"] = QDateTime(QDate(2024, 5, 1), QTime(9, 0, 0));
    }
};
} // namespace

TEST_F(LogHeaderLoadTest, CopiesIdentityAndEveryChannelTheRowHolds)
{
    // The user has blanks around it and the station has an apostrophe, to check trimming and that
    // quoted text comes back whole.
    QVariantMap row{{"SeqNo", 7},        {"Model", "QV-4820"}, {"UserID", " Ann "},
                    {"StationID", "St'1"}, {"SerialNo", "4820001"}, {"Interval", 60}};
    for (int n = 1; n <= 7; ++n)
        addGas(row, n, QStringLiteral(" Gas%1 ").arg(n), 100.0f * n, "ppm ");
    row["Gas1Max"] = -10254;
    insertHeader(row);

    clsInstrument inst;
    // The flags are cleared first so the checks after loading show that LoadDatabase raised none
    // of them.
    inst.ClearChangeFlags();
    inst.LoadDatabase(7, "QV-4820");

    EXPECT_EQ(inst.UserID(), "Ann");
    EXPECT_EQ(inst.StationID(), "St'1");
    EXPECT_EQ(inst.SerialNo(), "4820001");
    EXPECT_EQ(inst.Intervals(), 60);
    EXPECT_FALSE(inst.Change_Interval());
    EXPECT_FALSE(inst.Change_UserID());
    for (qint16 ch = 0; ch <= 6; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(inst.gasName(ch), QStringLiteral("Gas%1").arg(ch + 1));
        EXPECT_EQ(inst.GasUnit(ch), "ppm "); // not trimmed
        EXPECT_EQ(inst.GasFullScale(ch), 100.0f * (ch + 1));
        EXPECT_EQ(inst.GasDesit(ch), 0.5f);
        EXPECT_EQ(inst.GasPoint(ch), 1);
        EXPECT_FALSE(inst.GasEnabled(ch));
        EXPECT_EQ(inst.LogMin(ch), 0.5f);
        EXPECT_EQ(inst.LogAvr(ch), 3.0f);
        EXPECT_EQ(inst.LogMaxDate(ch), QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)));
        EXPECT_FALSE(inst.Change_GasPoint(ch));
        EXPECT_FALSE(inst.Change_GasEnable(ch));
    }
    EXPECT_EQ(inst.LogMax(0), -10254.0f); // a status code is copied as it is
    EXPECT_EQ(inst.LogMax(1), 12.5f);
}

TEST_F(LogHeaderLoadTest, EmptyColumnsTakeTheirDefaults)
{
    // An empty UserID, an all-blank SerialNo and a missing StationID all load as dashes: 16 for
    // user and station, 20 for the serial. The missing Interval loads as 0 over the 30 set before.
    QVariantMap row{{"SeqNo", 3}, {"Model", "QV-4820"}, {"UserID", ""}, {"SerialNo", "    "}};
    addGas(row, 2, "CO", 500, "ppm");
    // Gas 2 has no unit and no name, and these load as one blank and one star.
    row.remove("Gas2Unit");
    row.remove("Gas2Name");
    addGas(row, 3, "H2S", 30, "ppm");
    row["Gas3Enable"] = QVariant(); // explicitly empty: a Yes/No column left out reads No
    // Gas 3 loads as enabled, its missing Max as -10000 and its missing MinDate as the unset date.
    row.remove("Gas3Max");
    row.remove("Gas3MinDate");
    insertHeader(row);

    clsInstrument inst;
    inst.setIntervals(30);
    inst.LoadDatabase(3, "QV-4820");

    EXPECT_EQ(inst.UserID(), QString(16, '-'));
    EXPECT_EQ(inst.StationID(), QString(16, '-'));
    EXPECT_EQ(inst.SerialNo(), QString(20, '-'));
    EXPECT_EQ(inst.Intervals(), 0);
    EXPECT_EQ(inst.GasUnit(1), " ");
    EXPECT_EQ(inst.gasName(1), "*");
    EXPECT_TRUE(inst.GasEnabled(2));
    EXPECT_EQ(inst.LogMax(2), -10000.0f);
    EXPECT_EQ(inst.LogMinDate(2), VbDate::UnsetDate());
}

TEST_F(LogHeaderLoadTest, ChannelsTheRowDoesNotHoldAreCleared)
{
    // A five-gas log loaded over a record that held six channels: channel 5 must not keep its gas.
    QVariantMap row{{"SeqNo", 1}, {"Model", "QV-4820"}};
    for (int n = 1; n <= 5; ++n)
        addGas(row, n, "G", 10, "ppm");
    insertHeader(row);

    clsInstrument inst;
    // Channels 0 to 5 start filled, but the row only holds gases 1 to 5. So channel 5 gets an
    // empty name, is disabled, and gets -10000 for full scale and log max, and channel 7 stays
    // empty.
    for (qint16 ch = 0; ch <= 5; ++ch) {
        inst.setGasName(ch, "Old");
        inst.setGasEnabled(ch, true);
        inst.setGasFullScale(ch, 99);
        inst.setLogMax(ch, 5);
    }
    inst.LoadDatabase(1, "QV-4820");

    EXPECT_EQ(inst.gasName(4), "G");
    EXPECT_EQ(inst.gasName(5), "");
    EXPECT_FALSE(inst.GasEnabled(5));
    EXPECT_EQ(inst.GasFullScale(5), -10000.0f);
    EXPECT_EQ(inst.LogMax(5), -10000.0f);
    EXPECT_EQ(inst.gasName(7), "");
}

TEST_F(LogHeaderLoadTest, NothingChangesWithoutTheRowOrTheFile)
{
    QVariantMap row{{"SeqNo", 1}, {"Model", "QV-4820"}, {"UserID", "Bob"}};
    insertHeader(row);

    clsInstrument inst;
    inst.setUserID("Keep");
    // A model containing a quote matches no row, and SeqNo 2 has no row either, so neither load
    // changes the user set above.
    inst.LoadDatabase(1, "QV-4820' Or '1'='1");
    inst.LoadDatabase(2, "QV-4820");
    EXPECT_EQ(inst.UserID(), "Keep");

    // With the path pointing at a missing file, loading changes nothing and does not create the
    // file.
    gMain().DataBasePath = dir.filePath("missing.mdb");
    inst.LoadDatabase(1, "QV-4820");
    EXPECT_EQ(inst.UserID(), "Keep");
    EXPECT_FALSE(QFileInfo::exists(gMain().DataBasePath));
}
