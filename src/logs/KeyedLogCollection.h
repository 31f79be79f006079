#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/VbError.h"

class clsInstrument;

// The key of a log record in its collection: the image offset of its first header or unit in
// decimal, a blank and "L".
inline QString LogItemKey(qint64 offset)
{
    return QString::number(offset) + QStringLiteral(" L");
}

// The records one reading of the memory image produces, in walk order, each under a unique key.
// Indexes run from 1 to Count. A record type needs Key()/setKey(); Add also hands it the seq no,
// the collection's model name and instrument and a cleared error where the record has them.
template <class T>
class KeyedLogCollection
{
public:
    using Record = std::shared_ptr<T>;

    virtual ~KeyedLogCollection() = default;

    const QString& ModelName() const { return m_modelName; }
    void setModelName(const QString& v) { m_modelName = v; }
    const QString& FailLine() const { return m_failLine; }
    void setFailLine(const QString& v) { m_failLine = v; }
    clsInstrument* Instruments() const { return m_instruments; }
    void setInstruments(clsInstrument* v) { m_instruments = v; }
    const QString& MessageString() const { return m_messageString; }
    void setMessageString(const QString& v) { m_messageString = v; }

    // The record under the selected key, or none; VbError 5 when that key is gone.
    Record SelectedItem() const
    {
        if (m_selectedKey.isEmpty())
            return nullptr;
        const qsizetype i = indexOf(m_selectedKey);
        if (i < 0)
            throw VbError(VbError::InvalidProcedureCall);
        return m_items[size_t(i)].Item;
    }
    void setSelectedItem(const Record& item) { m_selectedKey = item ? item->Key() : QString(); }

    // Removes every record that still carries its key (a record cleared of its key stays).
    void Clear()
    {
        for (qint32 i = Count(); i >= 1; --i) {
            const QString key = m_items[size_t(i - 1)].Item->Key();
            if (!key.isEmpty())
                Remove(key);
        }
    }

    // A new record under Key; VbError 457 when the key is taken.
    Record Add(const QString& Key, qint32 SeqNos = 0)
    {
        auto record = std::make_shared<T>();
        record->setKey(Key);
        if constexpr (requires(T& t) { t.setSeqNo(SeqNos); })
            record->setSeqNo(SeqNos);
        if constexpr (requires(T& t) { t.setModelName(m_modelName); })
            record->setModelName(m_modelName);
        if constexpr (requires(T& t) { t.setError(false); })
            record->setError(false);
        if constexpr (requires(T& t) { t.setInstrument(m_instruments); }) {
            if (m_instruments)
                record->setInstrument(m_instruments);
        }
        return Insert(Key, record);
    }

    // Puts a record made elsewhere under Key; VbError 457 when the key is taken.
    Record Insert(const QString& Key, const Record& record)
    {
        if (indexOf(Key) >= 0)
            throw VbError(VbError::KeyAlreadyAssociated);
        m_items.push_back({Key, record});
        return record;
    }

    // By 1-based index (a number) or by key (a text); none when there is no such item.
    Record Item(const QVariant& vntIndexKey) const
    {
        const qsizetype i = indexOf(vntIndexKey);
        return i < 0 ? nullptr : m_items[size_t(i)].Item;
    }
    // The record under Key, a new one (as Add makes it) when there is none.
    Record ItemOrAdd(const QString& Key)
    {
        Record record = Item(Key);
        return record ? record : Add(Key, 0);
    }
    qint32 Count() const { return qint32(m_items.size()); }
    // VbError 5 for an index or key that is not there.
    void Remove(const QVariant& vntIndexKey)
    {
        const qsizetype i = indexOf(vntIndexKey);
        if (i < 0)
            throw VbError(VbError::InvalidProcedureCall);
        m_items.erase(m_items.begin() + i);
    }

    // The keys the records were added under, in order (a record's own Key may have been cleared).
    QStringList Keys() const
    {
        QStringList out;
        for (const Entry& e : m_items)
            out << e.Key;
        return out;
    }

    // The records in order.
    std::vector<Record> Items() const
    {
        std::vector<Record> out;
        out.reserve(m_items.size());
        for (const Entry& e : m_items)
            out.push_back(e.Item);
        return out;
    }

private:
    qsizetype indexOf(const QVariant& vntIndexKey) const
    {
        if (vntIndexKey.typeId() == QMetaType::QString) {
            const QString key = vntIndexKey.toString();
            for (size_t i = 0; i < m_items.size(); ++i)
                if (m_items[i].Key == key)
                    return qsizetype(i);
            return -1;
        }
        bool ok = false;
        const qlonglong index = vntIndexKey.toLongLong(&ok);
        if (!ok || index < 1 || index > Count())
            return -1;
        return qsizetype(index - 1);
    }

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
