#pragma once

#include <QLockFile>
#include <QString>

// One running copy of the program per user: a lock file in the user's runtime folder, held while the
// program runs. A lock left behind by a copy that crashed is taken over.
class SingleInstance
{
public:
    // `folder` empty: the user's runtime folder.
    explicit SingleInstance(const QString& folder = {});

    // True when this copy now holds the lock (or already held it); false when another copy does.
    bool TryAcquire();
    bool Held() const { return m_lock.isLocked(); }

    static QString DefaultFolder();

private:
    QLockFile m_lock;
};
