#pragma once

#include <QString>
#include <QtGlobal>

// What the progress dialog reaches when the user cancels: the link control of the main window and
// the main window's message log. The main window implements it.
class UploadHost
{
public:
    virtual ~UploadHost() = default;

    // The link's Cancel flag, which ends the link's current wait.
    virtual void setLinkCancel(bool on) = 0;
    // One line of the link's communication log.
    virtual void LinkAddLog(const QString& text) = 0;
    // One coloured line of the main window's message log (colour 0x00BBGGRR).
    virtual void AddInfo(const QString& Info, qint32 Colors) = 0;
};
