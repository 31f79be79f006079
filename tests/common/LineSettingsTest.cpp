/*
 * Checks that ParseLineSettings reads "speed,parity,data bits,stop bits" text. Text it accepts
 * yields all four fields. Anything else yields an empty optional and never partial settings.
 */
#include "common/LineSettings.h"

#include <gtest/gtest.h>

TEST(LineSettings, TakesWhatASerialPortCanBeGiven)
{
    using P = LineSettings::Parity;
    using S = LineSettings::StopBits;
    struct Case
    {
        const char* text;
        qint32 baud;
        P parity;
        int bits;
        S stop;
    };
    // Parity letters are taken in either case, blanks around the parts are ignored, and 1.5 stop
    // bits are allowed. The speed may go up to the largest qint32.
    const Case cases[] = {
        {"921600,n,8,1", 921600, P::None, 8, S::One},
        {"9600,E,7,2", 9600, P::Even, 7, S::Two},
        {"19200,o,8,1.5", 19200, P::Odd, 8, S::OneAndHalf},
        {" 300 , m , 5 , 1 ", 300, P::Mark, 5, S::One},
        {"2147483647,s,6,2", 2147483647, P::Space, 6, S::Two},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<LineSettings> s = ParseLineSettings(QString::fromLatin1(c.text));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->baud, c.baud);
        EXPECT_EQ(s->parity, c.parity);
        EXPECT_EQ(s->dataBits, c.bits);
        EXPECT_EQ(s->stopBits, c.stop);
    }
}

TEST(LineSettings, RefusesTextThatIsNoSpeedParityDataBitsAndStopBits)
{
    // The speed must be a positive whole number that fits 32 bits. Parity must be one of n, e, o,
    // m or s, data bits 5 to 8, and stop bits 1, 1.5 or 2. There must be exactly four
    // comma-separated parts.
    for (const char* text : {
             "fast,x,99,7",           // nothing of it
             "99999999999,n,8,1",     // a speed past 32 bits
             "0,n,8,1",               // no speed
             "-9600,n,8,1",
             "9600.5,n,8,1",
             "fast,n,8,1",
             "9600,x,8,1",            // parity
             "9600,none,8,1",
             "9600,n,9,1",            // data bits
             "9600,n,4,1",
             "9600,n,8,3",            // stop bits
             "9600,n,8,0",
             "921600,n,8",            // too few or too many parts
             "921600,n,8,1,1",
             "921600;n;8;1",
             "",
         }) {
        EXPECT_FALSE(ParseLineSettings(QString::fromLatin1(text))) << text;
    }
}
