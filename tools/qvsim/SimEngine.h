#pragma once

#include "qvsim/SimProfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The simulated instrument without a line: one request frame in, the reply bytes out. It answers
// the connection probe, every settings read from its profile, the writes (which change the profile),
// the clock, the live readings, the clear, store, default, power-off and calibration commands, the
// memory image blocks ("EP,R,") and the FRAM dump ("EF,R,").
class SimEngine
{
public:
    static constexpr int kImageSize = 0x100000;
    static constexpr int kFramSize = 0x8000;

    SimEngine();

    SimProfile& profile() { return m_profile; }
    // The 1 MiB log memory; erased (0xFF) unless set.
    QByteArray& image() { return m_image; }
    QByteArray& fram() { return m_fram; }
    // Loads a 1 MiB image file; false with an error text when it is missing or of another size.
    bool loadImage(const QString& path, QString* error);
    bool loadFram(const QString& path, QString* error);

    // How many "C" polls of the clear, store and default commands answer NAK (busy) first.
    void setBusyPolls(int polls) { m_busyPolls = polls; }
    // Requests whose command starts with `command` get no reply at all (an instrument that ignores it).
    void mute(const QByteArray& command) { m_muted.append(command); }
    // The instrument's clock runs this far from the PC's (set by "HC,W,").
    qint64 clockOffsetSeconds() const { return m_clockOffset; }
    bool poweredOff() const { return m_poweredOff; }

    // The reply to one request frame (STX ... EOT); empty when the frame is not one.
    QByteArray answer(const QByteArray& frame);

    // A reply frame: STX "0000" code "," ack parameters ETX check digits EOT.
    static QByteArray reply(const QByteArray& code, const QByteArray& parameters, char ack = 6);

private:
    QByteArray read(const QByteArray& command, const QByteArray& code);
    QByteArray write(const QByteArray& command, const QByteArray& code, const QByteArray& args);
    QByteArray poll(const QByteArray& code, int& polls);
    QByteArray block(const QByteArray& args);
    QByteArray framBlock(const QByteArray& args);
    QByteArray liveReadings();

    SimProfile m_profile;
    QByteArray m_image;
    QByteArray m_fram;
    int m_busyPolls = 0;
    int m_clearPolls = 0;
    int m_storePolls = 0;
    int m_defaultPolls = 0;
    int m_dataPolls = 0;
    int m_zeroPolls = 0;
    int m_readingsSent = 0;
    qint64 m_clockOffset = 0;
    bool m_poweredOff = false;
    QList<QByteArray> m_muted;
};
