/*
 * Guards the indexing of the gas-factor list. Until resize has run once, every access throws a
 * subscript error. at() reads only existing entries, and grow() extends the list so that a new
 * index exists.
 */
#include "instrument/GasFactorList.h"

#include "platform/VbError.h"

qint32 GasFactorList::lastIndex() const
{
    if (!m_sized)
        throw VbError(VbError::SubscriptOutOfRange);
    return qint32(m_entries.size()) - 1;
}

void GasFactorList::resize(qint32 last)
{
    if (last < 0)
        throw VbError(VbError::SubscriptOutOfRange);
    m_entries.resize(size_t(last) + 1);
    m_sized = true;
}

const GasFactorList::Entry& GasFactorList::at(qint16 index) const
{
    if (index < 0 || index > lastIndex())
        throw VbError(VbError::SubscriptOutOfRange);
    return m_entries[size_t(index)];
}

GasFactorList::Entry& GasFactorList::grow(qint16 index)
{
    if (index < 0 || !m_sized)
        throw VbError(VbError::SubscriptOutOfRange);
    // Growing to index 5 on a list whose last index is 2 adds empty entries 3 to 5.
    if (index > lastIndex())
        resize(index);
    return m_entries[size_t(index)];
}
