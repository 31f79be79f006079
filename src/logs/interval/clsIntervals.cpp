/*
 * Keyed list of interval records kept in insertion order. Keys are unique, numeric indexes count
 * from 1, and the selection is held as a key, so it follows the record rather than a position. Add
 * builds each record with the collection's model name and instrument. Item returns null for an
 * unknown key or index, while Remove and a stale selection raise InvalidProcedureCall.
 */
#include "logs/interval/clsIntervals.h"

#include "platform/VbError.h"

clsIntervals::Record clsIntervals::SelectedItem() const
{
    // No selection gives null; a selected key that is no longer present raises an error instead.
    if (m_selectedKey.isEmpty())
        return nullptr;
    const qsizetype i = indexOf(m_selectedKey);
    if (i < 0)
        throw VbError(VbError::InvalidProcedureCall);
    return m_items[size_t(i)].Item;
}

void clsIntervals::setSelectedItem(const Record& item)
{
    m_selectedKey = item ? item->Key() : QString();
}

void clsIntervals::Clear()
{
    // Walks from the end so that each removal leaves the entries not yet visited in place; an
    // entry with an empty key stays in the list.
    for (qint32 i = Count(); i >= 1; --i) {
        const QString key = m_items[size_t(i - 1)].Item->Key();
        if (!key.isEmpty())
            Remove(key);
    }
}

clsIntervals::Record clsIntervals::Add(const QString& Key, qint32 SeqNos)
{
    if (indexOf(Key) >= 0)
        throw VbError(VbError::KeyAlreadyAssociated);
    auto record = std::make_shared<clsInterval>();
    record->setKey(Key);
    record->setSeqNo(SeqNos);
    record->setModelName(m_modelName);
    record->setError(false);
    if (m_instruments)
        record->setInstrument(m_instruments);
    m_items.push_back({Key, record});
    return record;
}

clsIntervals::Record clsIntervals::Item(const QVariant& vntIndexKey) const
{
    const qsizetype i = indexOf(vntIndexKey);
    return i < 0 ? nullptr : m_items[size_t(i)].Item;
}

void clsIntervals::Remove(const QVariant& vntIndexKey)
{
    const qsizetype i = indexOf(vntIndexKey);
    if (i < 0)
        throw VbError(VbError::InvalidProcedureCall);
    m_items.erase(m_items.begin() + i);
}

qsizetype clsIntervals::indexOf(const QVariant& vntIndexKey) const
{
    // A string is always taken as a key, so "2" names a key, not position 2. Any other value must
    // convert to a number from 1 to Count, which maps to index number - 1; otherwise the result is
    // -1.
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

// Copies the record pointers in list order; the records themselves are shared, not copied.
std::vector<clsIntervals::Record> clsIntervals::Items() const
{
    std::vector<Record> out;
    out.reserve(m_items.size());
    for (const Entry& e : m_items)
        out.push_back(e.Item);
    return out;
}
