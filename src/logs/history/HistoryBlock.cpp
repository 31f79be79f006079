/*
 * Decodes a 512-byte history block through clsHistory's header and result decoders. It stops at a
 * refused header, an FF code or a record cut short by the block's end.
 */
#include "logs/history/HistoryBlock.h"

#include "common/modBinaryDump.h"
#include "logs/history/clsHistory.h"

namespace HistoryBlock {

bool Read(clsHistory& item, const QByteArray& block)
{
    item.ClearDatas();
    qint16 st = 0;
    if (!item.SetHeaderA(block, st))
        return false;
    if (st < 0 || st >= block.size() || !FindNextMark(block, st))
        return true;
    if (!item.SetHeaderB(block, st))
        return false;
    st = qint16(st + 2);
    while (st < block.size() && static_cast<quint8>(block[st]) != 0xFF) {
        if (!item.SetData(block, st))
            break;
    }
    return true;
}

} // namespace HistoryBlock
