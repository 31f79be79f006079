// Settings read and write of the link: the command table walk and the flagged writes with the store.

#include "link/uclQvif.h"

#include "common/VbDateFormat.h"
#include "instrument/clsInstrument.h"
#include "link/LinkFrame.h"
#include "link/LinkLogText.h"
#include "link/SettingsWrites.h"
#include "platform/EventWait.h"

#include <QDateTime>
#include <QTime>

using namespace LinkFrame;

bool uclQvif::readCommand(clsInstrument& iObj, const QByteArray& command, void (uclQvif::*relay)(const QString&))
{
    m_status = kSequence;
    DataSend(MakeFrame(command), true);
    EventWait::WaitUntil(
        [&] {
            if (!iObj.MessageString().isEmpty()) {
                const QString message = iObj.MessageString();
                iObj.setMessageString(QString());
                (this->*relay)(message);
            }
            return m_status != kSequence;
        },
        -1);
    return m_status == kDone;
}

bool uclQvif::readRomSlots(clsInstrument& iObj, int lastSlot)
{
    for (int slot = 0; slot <= lastSlot; ++slot) {
        const CommandTable::Slot& s = m_commands[slot];
        if (!s.command.isEmpty() && !readCommand(iObj, s.command, &uclQvif::InstMessage))
            return false;
    }
    return true;
}

bool uclQvif::GetRomNo(clsInstrument* iObj)
{
    if (!iObj)
        return false;
    BusyScope busy(*this);
    m_cancel = false;
    m_commandSucceeded = true;
    setInstrument(iObj);
    iObj->setFailLine(QString());
    return readRomSlots(*iObj, 4);
}

// Each gas-factor list is read entry by entry until the instrument names no list any more; an
// unanswered entry ends only its own list.
void uclQvif::readGasFactorLists(clsInstrument& iObj, const QByteArray& command, bool& result)
{
    for (int g = 0; g <= 6; ++g) {
        m_endOfList = false;
        iObj.setFGasSize(qint16(g), 0);
        for (int j = 0; j <= 255; ++j) {
            const bool answered =
                readCommand(iObj, command + CommandTable::Hex2(g) + ',' + CommandTable::Hex2(j), &uclQvif::InstMessage);
            if (m_endOfList)
                break;
            if (!answered) {
                result = false;
                break;
            }
        }
    }
}

bool uclQvif::GetInstrument(clsInstrument* iObj)
{
    if (!iObj)
        return false;
    BusyScope busy(*this);
    m_cancel = false;
    bool result = true;
    m_commandSucceeded = true;
    setInstrument(iObj);
    iObj->ClearDatas();
    iObj->setFailLine(QString());
    for (int slot = 0; slot <= CommandTable::kLastWalked; ++slot) {
        const CommandTable::Slot& s = m_commands[slot];
        if (s.command.isEmpty())
            continue;
        if (s.parameter == "0~6") {
            for (int k = 0; k <= 6; ++k)
                if (!readCommand(*iObj, s.command + QByteArray::number(k), &uclQvif::InstMessage)) {
                    result = false;
                    break;
                }
        } else if (s.parameter == "00~06") {
            readGasFactorLists(*iObj, s.command, result);
        } else if (!readCommand(*iObj, s.command, &uclQvif::InstMessage)) {
            result = false;
            break;
        }
    }
    return result;
}

bool uclQvif::SetInstrument(clsInstrument* iObj, bool& Done)
{
    if (!iObj) {
        WriteSerialLog(LinkLogText(5538, QDateTime::currentDateTime()));
        Done = false;
        return false;
    }
    BusyScope busy(*this);
    m_cancel = false;
    m_commandSucceeded = true;
    m_storeUnconfirmed = false;
    bool ok = true;
    bool changed = false;
    setInstrument(iObj);
    const QDateTime start = QDateTime::currentDateTime();
    WriteSerialLog(LinkLogText(5536, start));

    for (const SettingsWrites::Write& w : SettingsWrites::Pending(*iObj)) {
        SendAndWait(ok, changed, MakeFrame(w.command));
        if (!ok)
            break;  // the flags of this and every later write stay set
        w.clearFlags(*iObj);
    }

    if (changed) {
        SendAndWait(ok, changed, MakeFrame("DW,W,"));
        // The instrument stores for a few seconds; it is asked again every five until it says done.
        // One that keeps answering busy never stored the settings: when the poll time runs out the
        // upload has failed, however well the writes went.
        if (ok) {
            ok = pollAcknowledged("DW,C,", kSingle, [this](int left) { return waitClockSeconds(5, left); });
            m_storeUnconfirmed = !ok;
        }
    }

    if (ok) {
        const qint64 secs = start.secsTo(QDateTime::currentDateTime());
        const QString elapsed = QTime(0, 0).addSecs(int(secs % 86400)).toString(QStringLiteral("HH:mm:ss"));
        WriteSerialLog(LinkLogText(5537, QDateTime::currentDateTime(), elapsed));
    } else {
        WriteSerialLog(LinkLogText(5538, QDateTime::currentDateTime()));
    }
    Done = changed;
    return ok;
}
