/*
 * Keeps up to 100 instrument identity texts in slots that fill from the front, so a log reader can
 * tell the first page of each identity from later ones. Note builds the 32-character identity from
 * serial number, station ID and user ID, looks it up and, only in debug mode and only for an
 * identity not yet held, sets the message and stores the identity.
 */
#include "logs/KnownInstruments.h"

#include "common/ResourceTexts.h"
#include "common/modMain.h"

namespace {

QString fixedWidth(const QString& text, int width)
{
    // The text is padded with width - 1 blanks and then cut to width, e.g. "AB" at width 4 becomes
    // "AB" plus three blanks, cut to "AB" plus two.
    return (text + QString(width - 1, QLatin1Char(' '))).left(width);
}

} // namespace

QString KnownInstruments::InstrumentIdentity(const QString& serialNo, const QString& stationId,
                                             const QString& userId)
{
    return fixedWidth(serialNo, 12) + fixedWidth(stationId, 10) + fixedWidth(userId, 10);
}

bool KnownInstruments::IsKnownInstrument(const QString& identity) const
{
    // Slots fill from the front and are emptied only all together by Clear, so an empty first slot
    // means nothing has been stored.
    if (m_slots[0].isEmpty())
        return false;
    const QString wanted = identity.trimmed();
    for (int i = 0; i < Slots; ++i)
        if (!m_slots[size_t(i)].isEmpty() && m_slots[size_t(i)].trimmed() == wanted)
            return true;
    return false;
}

void KnownInstruments::AddKnownInstrument(const QString& identity)
{
    for (int i = 0; i < Slots; ++i) {
        if (m_slots[size_t(i)].isEmpty()) {
            // The first empty slot takes the identity; when all 100 are full it is dropped.
            m_slots[size_t(i)] = identity;
            return;
        }
    }
}

void KnownInstruments::Clear()
{
    for (int i = 0; i < Slots; ++i)
        m_slots[size_t(i)].clear();
}

int KnownInstruments::Count() const
{
    int n = 0;
    for (int i = 0; i < Slots; ++i)
        n += m_slots[size_t(i)].isEmpty() ? 0 : 1;
    return n;
}

void KnownInstruments::Note(const QString& serialNo, const QString& stationId, const QString& userId,
                            const QString& kindText, QString& message)
{
    const QString identity = InstrumentIdentity(serialNo, stationId, userId);
    // A known identity, or any identity outside debug mode, leaves message unchanged.
    if (IsKnownInstrument(identity) || !gMain().DebugMode)
        return;
    message = GetResString(2001, kindText);
    AddKnownInstrument(identity);
}
