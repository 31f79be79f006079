#pragma once

class clsInstrument;

// The detail settings dialog's copies between the caller's instrument and its work copy. The full copy
// (changedOnly false) brings in every item the dialog shows or keeps; the changed-only copy takes back
// each item whose change flag is set in `source`. Both assign through the target's setters, so every
// copied item carries its change flag in `target`.
void CopyDetailSettings(clsInstrument& target, const clsInstrument& source, bool changedOnly);
