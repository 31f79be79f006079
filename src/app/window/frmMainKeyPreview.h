#pragma once

#include <QObject>

class frmMain;

// The main window sees every key press on it before its controls do, for its logging chords.
class frmMainKeyPreview : public QObject
{
    Q_OBJECT
public:
    explicit frmMainKeyPreview(frmMain* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmMain* m_window;
};
