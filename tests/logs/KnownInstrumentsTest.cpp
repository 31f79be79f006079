/*
 * Tests KnownInstruments: the 32-character identity built from serial, station and user, the cap
 * of 100 entries, and Note, which records and announces a new instrument only in debug mode.
 */
#include <gtest/gtest.h>

#include "common/ResourceTexts.h"
#include "common/modMain.h"
#include "logs/KnownInstruments.h"

TEST(KnownInstruments, IdentityIsSerialStationUserCutToWidth)
{
    // The serial is cut to 12 characters, and the station and user are each padded to 10: 12 + 10
    // + 10 = 32.
    const QString id = KnownInstruments::InstrumentIdentity("ABCDEFGHIJKLMNOP", "S", "U");
    EXPECT_EQ(id.size(), 32);
    EXPECT_EQ(id, "ABCDEFGHIJKL" + QString("S") + QString(9, ' ') + "U" + QString(9, ' '));
}

TEST(KnownInstruments, NoteAnnouncesEachIdentityOnceInDebugMode)
{
    // After the reset DebugMode is off, so Note neither sets the message nor adds to the list.
    resetMainGlobals();
    QString message;
    KnownInstruments list;
    list.Note("SN1", "ST", "US", "Alarm Events", message);
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(list.Count(), 0);

    gMain().DebugMode = true;
    for (int i = 0; i < 10; ++i)
        list.Note("SN1", "ST", "US", "Alarm Events", message);
    // Serial numbers alike in their first twelve characters are one instrument.
    list.Note("SERIAL-00001-A", "ST", "US", "Alarm Events", message);
    list.Note("SERIAL-00001-B", "ST", "US", "Alarm Events", message);
    // Ten repeats of SN1 count once, and the two SERIAL serials share their first twelve
    // characters, which gives 2 in all.
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(message, GetResString(2001, QStringLiteral("Alarm Events")));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.IsKnownInstrument(KnownInstruments::InstrumentIdentity("SN1", "ST", "US")));
    resetMainGlobals();
}

TEST(KnownInstruments, AFullListTakesNoMore)
{
    KnownInstruments list;
    for (int i = 0; i < 101; ++i)
        list.AddKnownInstrument(QString::number(i));
    EXPECT_EQ(list.Count(), 100);
    EXPECT_TRUE(list.IsKnownInstrument("99"));
    EXPECT_FALSE(list.IsKnownInstrument("100"));
}
