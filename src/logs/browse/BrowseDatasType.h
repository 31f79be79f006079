#pragma once

#include <QString>

#include <array>
#include <memory>

#include "logs/alarm/clsAlarm.h"
#include "logs/browse/NodeCondition.h"

class clsInterval;
class clsHistory;
class clsAlarmEvent;
class clsTroubleEvent;
class clsPowerEvent;
class clsSnapShot;
class clsLeak;
class clsSettingEvent;

// The current selection of the log browser: kind, number and model of the log last chosen, and one
// record object per kind that the data view loads that log into. Each record object is made on
// first use and kept for the holder's life.
//
// The record accessors are templates so that only the code that opens a log (and so includes the
// record's class) needs the class: `BrowseDatas.Interval().ReLoad()`.
class BrowseDatasType
{
public:
    qint32 Types = 0;  // Log_head.Types of the selected log; 0 = nothing selected
    qint32 SeqNo = 0;  // Log_head.SeqNo of the selected log
    QString Keys;      // key of the selected leak check list item
    NodeCondition Sql; // the listed node's condition when a leak check item was selected

    const QString& ModelName() const { return m_ModelName; }
    // Also the model name of the alarm trend record, which runs queries of its own.
    void setModelName(const QString& value);

    clsAlarm& Alarm();

    template <typename T = clsInterval> T& Interval() { return slot<T>(SlotInterval); }
    template <typename T = clsHistory> T& History() { return slot<T>(SlotHistory); }
    template <typename T = clsAlarmEvent> T& AlarmEvent() { return slot<T>(SlotAlarmEvent); }
    template <typename T = clsTroubleEvent> T& Trouble() { return slot<T>(SlotTrouble); }
    template <typename T = clsPowerEvent> T& Power() { return slot<T>(SlotPower); }
    template <typename T = clsSnapShot> T& Snap() { return slot<T>(SlotSnap); }
    template <typename T = clsLeak> T& Leak() { return slot<T>(SlotLeak); }
    template <typename T = clsSettingEvent> T& Setting() { return slot<T>(SlotSetting); }
    template <typename T = clsSnapShot> T& Benzene() { return slot<T>(SlotBenzene); }

    // Whether a record object has been made yet (for tests).
    bool HasAlarm() const { return m_alarm != nullptr; }

private:
    enum Slot { SlotInterval, SlotHistory, SlotAlarmEvent, SlotTrouble, SlotPower, SlotSnap, SlotLeak, SlotSetting,
                SlotBenzene, SlotCount };

    template <typename T>
    T& slot(Slot s)
    {
        auto& p = m_records[static_cast<size_t>(s)];
        if (!p)
            p = std::make_shared<T>();
        return *static_cast<T*>(p.get());
    }

    QString m_ModelName;
    std::unique_ptr<clsAlarm> m_alarm;
    std::array<std::shared_ptr<void>, SlotCount> m_records{};
};
