#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// The temporary folder of a death test's child. A child started afresh runs the test's fixture
// again, which makes folders of its own in the temporary folder, and it ends with std::_Exit, which
// removes none of them. While this lives, the temporary folder that processes started from here
// use (TMPDIR) is one made here; when it ends, after the child was waited for, that folder goes with
// whatever the child left in it, also when the child ended otherwise than planned.
class ChildTempFolder
{
public:
    ChildTempFolder();
    ~ChildTempFolder();
    ChildTempFolder(const ChildTempFolder&) = delete;
    ChildTempFolder& operator=(const ChildTempFolder&) = delete;

    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};
