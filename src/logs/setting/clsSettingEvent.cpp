/*
 * Handles the entries of the setting-change record. The constructor sizes the entry vector, and
 * ClearDatas resets the base record and then the entries. SetData decodes one page into the next
 * free entry and moves DataCount on. getChangeData hands the block comparison to
 * SettingChangeDecoder. Two static helpers convert between numbers and base-2 text.
 */
#include "logs/setting/clsSettingEvent.h"

#include "common/modBinaryDump.h"
#include "logs/setting/SettingChangeDecoder.h"
#include "platform/VbError.h"

// Entries 0 to 512 exist from the start, so Event can take any index in that range.
clsSettingEvent::clsSettingEvent() : m_events(ChangeEntries)
{
    clearEntries();
}

void clsSettingEvent::ClearDatas()
{
    InstrumentEventRecord::ClearDatas();
    clearEntries();
}

void clsSettingEvent::clearEntries()
{
    m_dataCount = 0;
    for (int i = 0; i < ClearedEntries; ++i)
        m_events[size_t(i)] = SettingEventType{};
}

void clsSettingEvent::setDataCount(qint16 v)
{
    // For example, 600 becomes 512, and −3 is kept as it is. A negative count makes the next
    // SetData throw.
    m_dataCount = v < ClearedEntries ? v : ClearedEntries;
}

bool clsSettingEvent::SetData(const QByteArray& vData)
{
    const qint32 n = m_dataCount;
    // Bounds are checked before any write, so a failing page leaves both the entries and DataCount
    // unchanged.
    if (n < 0 || n >= ChangeEntries || vData.size() < SettingChangeDecoder::PageSize)
        throw VbError(VbError::SubscriptOutOfRange);
    SettingEventType& e = m_events[size_t(n)];
    e.ChangeDate = BytesToDate(vData, 0);
    e.Pno = BytesToText(vData, 6, 5);
    // Each byte from BlockOffset to the end of the page becomes two upper-case hex digits.
    e.SettingData = QString::fromLatin1(
        vData.mid(SettingChangeDecoder::BlockOffset, SettingChangeDecoder::PageSize - SettingChangeDecoder::BlockOffset)
            .toHex()
            .toUpper());
    m_dataCount = n + 1;
    return true;
}

void clsSettingEvent::getChangeData(const QString& oDat, const QString& dat, QStringList& chgDat, qint16& cnt) const
{
    chgDat = SettingChangeDecoder::ChangedLines(oDat, dat);
    cnt = qint16(chgDat.size());
    // The placeholder line keeps chgDat non-empty for callers that read its first line, while cnt
    // stays 0.
    if (chgDat.isEmpty())
        chgDat << QString();
}

QString clsSettingEvent::Dec2Bin(qint16 hexNum)
{
    QString text;
    // Digits are produced least significant first and prepended. For example, 6 gives 0, 1, 1,
    // read as "110".
    for (int n = hexNum; n > 0; n /= 2)
        text.prepend(n % 2 ? u'1' : u'0');
    return text;
}

qint16 clsSettingEvent::Bin2Dec(const QString& binStr)
{
    qint16 value = 0;
    for (const QChar c : binStr) {
        // Checked before doubling: from 16384 upward, doubling would pass 32767. Fifteen ones give
        // 32767, and a sixteenth digit throws.
        if (value >= 16384)
            throw VbError(VbError::Overflow);
        value = qint16(value * 2 + (c == u'1' ? 1 : 0));
    }
    return value;
}
