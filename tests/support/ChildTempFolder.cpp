/*
 * Saves TMPDIR and whether it was set, points it at a fresh temporary folder when that folder is
 * valid, and on destruction restores or unsets it.
 */
#include "support/ChildTempFolder.h"

#include <QDir>

ChildTempFolder::ChildTempFolder()
    : m_previous(qgetenv("TMPDIR"))
    , m_hadPrevious(qEnvironmentVariableIsSet("TMPDIR"))
{
    if (m_dir.isValid())
        qputenv("TMPDIR", QDir::toNativeSeparators(m_dir.path()).toLocal8Bit());
}

ChildTempFolder::~ChildTempFolder()
{
    if (m_hadPrevious)
        qputenv("TMPDIR", m_previous);
    else
        qunsetenv("TMPDIR");
}
