#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "logs/ILogCollection.h"
#include "logs/interval/clsInterval.h"

class clsInstrument;

// The interval trend records that one reading of the memory image produces, in the order of their
// first headers in the ring (oldest first), each under a unique key: the image offset of its first
// header followed by " L". Indexes run from 1 to Count.
class clsIntervals : public ILogCollection
{
public:
    using Record = std::shared_ptr<clsInterval>;

    const QString& ModelName() const { return m_modelName; }
    void setModelName(const QString& v) { m_modelName = v; }
    const QString& FailLine() const { return m_failLine; }
    void setFailLine(const QString& v) { m_failLine = v; }
    clsInstrument* Instruments() const { return m_instruments; }
    void setInstruments(clsInstrument* v) { m_instruments = v; }
    const QString& MessageString() const { return m_messageString; }
    void setMessageString(const QString& v) { m_messageString = v; }

    // The record under the selected key, or none; VbError 5 when that key is gone.
    Record SelectedItem() const;
    void setSelectedItem(const Record& item);

    void Clear();
    // A new record under Key (VbError 457 when the key is taken), with the collection's model name
    // and instrument.
    Record Add(const QString& Key, qint32 SeqNos);
    // By 1-based index (a number) or by key (a text); none when there is no such item.
    Record Item(const QVariant& vntIndexKey) const;
    qint32 Count() const { return qint32(m_items.size()); }
    // VbError 5 for an index or key that is not there.
    void Remove(const QVariant& vntIndexKey);

    // The records in order.
    std::vector<Record> Items() const;

    // Decodes the interval trend area of the image file into records, writing their samples to
    // their trend files. False when the area is empty or absent or the walk failed.
    bool ReadBinaryLog(const QString& fpath) override;

private:
    qsizetype indexOf(const QVariant& vntIndexKey) const;

    // The collection's own keys: a record's Key member is cleared with the record, its entry stays.
    struct Entry
    {
        QString Key;
        Record Item;
    };
    std::vector<Entry> m_items;
    QString m_modelName;
    QString m_failLine;
    QString m_messageString;
    clsInstrument* m_instruments = nullptr;
    QString m_selectedKey;
};
