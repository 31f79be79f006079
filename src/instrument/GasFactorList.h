#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// The gas-factor library of one channel: the gases the channel can be set to, each with the ppm value
// of 100 %LEL under three standards. A list that was never sized has no last index, and every access
// to it is a subscript error until it is sized.
class GasFactorList
{
public:
    struct Entry
    {
        QString GasName;
        qint32 RatioISO = 0, RatioIEC = 0, RatioSTN = 0;
        quint8 BaseGasFlag = 0;
    };

    bool isSized() const { return m_sized; }
    // The last index; a subscript error while the list was never sized.
    qint32 lastIndex() const;
    // Keeps the entries up to `last` and adds empty ones up to it.
    void resize(qint32 last);

    // The entry at `index`; a subscript error outside 0 to the last index.
    const Entry& at(qint16 index) const;
    // The entry at `index`, growing the list to end there when it is shorter.
    Entry& grow(qint16 index);

private:
    std::vector<Entry> m_entries;
    bool m_sized = false;
};
