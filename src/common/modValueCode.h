#pragma once

#include <QtGlobal>

// The instrument's 16-bit value code (high byte first). FD FD, FE FE and FF FF are marks that decode
// to -10253, -10254 and -10000; any other word is a count of 0 to 32767 whose bit 15 says the
// second measuring range.
void DecodeRawValue(quint8 hi, quint8 lo, qint32& value, qint16& rangeFlag, bool& isMark);

// `raw` without bit 15; `rangeFlag` 1 when bit 15 was set, else 0.
qint32 SplitSign(qint32 raw, qint16& rangeFlag);
