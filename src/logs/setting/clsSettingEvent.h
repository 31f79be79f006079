#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "logs/InstrumentEventRecord.h"

class Database;

// The setting-change log: per used page of the setting-change area one change of the instrument's
// settings, its time, its five-character Pno and the whole setting block as 1,002 upper-case hex
// digits. Filled by the page walk (SetData) or from a stored log (ReLoad); stored under the
// connected instrument's "Setting Events" head row.
class clsSettingEvent : public InstrumentEventRecord
{
public:
    static constexpr int ChangeEntries = 513;
    static constexpr int ClearedEntries = 512;
    static constexpr qint32 HeadTypes = 14; // Log_head.Types of the log

    struct SettingEventType
    {
        qint32 SeqNo = 0;
        QDateTime ChangeDate = VbDate::EmptyDate();
        QString Pno;
        QString SettingData;
    };

    clsSettingEvent();

    // Header, channel records 0 to 5, Error, SeqNo, DataCount and change entries 0 to 511.
    void ClearDatas() override;

    qint16 DataCount() const { return qint16(m_dataCount); }
    // 512 or more is taken as 512; anything below as it is.
    void setDataCount(qint16 v);

    // Change entry i (0 to 512); the entries from DataCount on are not part of the record.
    const SettingEventType& Event(qint32 i) const { return m_events[size_t(i)]; }

    // Decodes a setting-change page (date, Pno, setting block) into change entry DataCount; VbError 9
    // when the entries are full or the page is shorter than 512 bytes.
    bool SetData(const QByteArray& vData);

    // Stores the change entries under the connected instrument's head row, skipping change times
    // stored already: under a savepoint of the store session, or in a transaction of its own. A
    // failed head row step sets Error; nothing of the record is written and the failure is raised.
    void Update();
    // Reads the stored log SeqNo of ModelName back: its head row into the header and channel records
    // 0 to 5, its change rows in SeqNo order into the change entries. Nothing is cleared first.
    void ReLoad();

    // One line "label TAB value" per parameter that differs between the setting blocks oDat and
    // dat, in page order, values from dat; cnt the number of lines. With no change chgDat holds one
    // empty text and cnt is 0.
    void getChangeData(const QString& oDat, const QString& dat, QStringList& chgDat, qint16& cnt) const;

    // A number's base-2 digits, most significant first; empty for 0 and below.
    static QString Dec2Bin(qint16 hexNum);
    // The value of a text of base-2 digits (any character but "1" counts as 0); VbError 6 past 32767.
    static qint16 Bin2Dec(const QString& binStr);

private:
    void clearEntries();
    void storeInto(StoreSession::Record& record);
    void reloadRows(Database& db);

    qint32 m_dataCount = 0;
    std::vector<SettingEventType> m_events;
};
