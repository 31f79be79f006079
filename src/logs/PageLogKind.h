#pragma once

#include <QtGlobal>
#include <optional>

// What tells the page log kinds apart in their shared record: the values ClearDatas gives channel
// records 0 to 5 where the kinds differ, and the GasListInfo codes each reads and writes.
struct PageLogKind
{
    static constexpr int CodeCount = 27;

    float Desit = -10000;                // Desit after ClearDatas
    std::optional<float> AlarmH;         // kept when empty
    bool ClearSecondRange = false;       // Full_l and Point_l -10000, Unit_l "-10000"
    float Desit_l = -10000;              // with ClearSecondRange
    quint32 ReadableCodes = 0;           // bit n: code n reads its field, else Null
    quint32 WritableCodes = 0;           // bit n: code n writes its field, else nothing
};
