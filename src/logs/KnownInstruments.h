#pragma once

#include <QString>
#include <array>

// The instrument identities a log collection has met while reading an image in debug mode, so the
// first page of each identity can announce new data. Slots 0 to 99 are used; a full list takes no
// more and never finds an identity that did not fit.
class KnownInstruments
{
public:
    static constexpr int Slots = 100;

    // Serial number (12 characters), station ID (10) and user ID (10), each blank-padded and cut.
    static QString InstrumentIdentity(const QString& serialNo, const QString& stationId, const QString& userId);

    // Compared with leading and trailing blanks trimmed, case significant.
    bool IsKnownInstrument(const QString& identity) const;
    void AddKnownInstrument(const QString& identity);
    void Clear();
    int Count() const;

    // In debug mode, a record identity not met before is added and `message` becomes text 2001 with
    // the log kind's text; otherwise nothing happens.
    void Note(const QString& serialNo, const QString& stationId, const QString& userId, const QString& kindText,
              QString& message);

private:
    std::array<QString, Slots + 1> m_slots;
};
