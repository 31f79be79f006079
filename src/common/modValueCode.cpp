/*
 * Decodes a two-byte instrument word: three doubled high bytes are marks; any other word splits
 * into a 15-bit count and its range bit.
 */
#include "common/modValueCode.h"

void DecodeRawValue(quint8 hi, quint8 lo, qint32& value, qint16& rangeFlag, bool& isMark)
{
    rangeFlag = 0;
    isMark = hi == lo && hi >= 0xFD;
    if (isMark) {
        value = hi == 0xFD ? -10253 : hi == 0xFE ? -10254 : -10000;
        return;
    }
    value = SplitSign((qint32(hi) << 8) | lo, rangeFlag);
}

qint32 SplitSign(qint32 raw, qint16& rangeFlag)
{
    rangeFlag = (raw & 0x8000) ? 1 : 0;
    return raw & 0x7FFF;
}
