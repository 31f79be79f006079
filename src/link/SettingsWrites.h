#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class clsInstrument;

// The write commands of a settings upload, one per group of settings whose change flag is set, in
// the order the instrument takes them, each with its change flags: cleared once it has been accepted,
// raised again when the store that should have kept it failed.
namespace SettingsWrites {

struct Write
{
    QByteArray command;  // without the frame
    std::function<void(clsInstrument&, bool)> setFlags;  // the group's change flags
    void clearFlags(clsInstrument& inst) const { setFlags(inst, false); }
};

std::vector<Write> Pending(const clsInstrument& inst);

// `text` padded with blanks to `width` characters, or cut to its first `width`.
QString PadRight(const QString& text, int width);
// `text` padded with blanks on the left to `width` characters, or cut to its last `width`.
QString PadLeft(const QString& text, int width);

}  // namespace SettingsWrites
