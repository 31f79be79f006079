#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "logs/LogChannel.h"
#include "logs/RowValues.h"
#include "platform/Recordset.h"

class Database;

// Reads a stored log's Log_head row back: found by SeqNo (and Model when a model is given), each
// column taken on its own (RowValues), with the caller's default where the column is Null or missing.
class HeadRowReader : public RowValues
{
public:
    HeadRowReader() : RowValues(m_rs) {}
    HeadRowReader(const HeadRowReader&) = delete;
    HeadRowReader& operator=(const HeadRowReader&) = delete;

    // The channel fields a kind reads back from the gas columns "Gas<n><field>".
    enum ChannelField : quint32 {
        Name = 1u << 0, Full = 1u << 1, Desit = 1u << 2, Point = 1u << 3, Unit = 1u << 4, Avr = 1u << 5,
        Max = 1u << 6, Min = 1u << 7, MaxDate = 1u << 8, MinDate = 1u << 9, Enable = 1u << 10,
        Warning = 1u << 11, Alarm = 1u << 12, AlarmH = 1u << 13, Stel = 1u << 14, Twa = 1u << 15,
        Ratio = 1u << 16, Full_l = 1u << 17, Desit_l = 1u << 18, Point_l = 1u << 19, Unit_l = 1u << 20,
        LoFlag = 1u << 21, LowerLimit = 1u << 22,
    };
    using ChannelFields = quint32;
    // The 23 fields the trend logs read for each gas.
    static constexpr ChannelFields TrendFields = (1u << 23) - 1;

    // What a Null column gives, per field type. Dates default to day -10000 (1872-08-13).
    struct ChannelDefaults
    {
        QString Text;                                 // Name, Unit
        float Single = -10000;                        // every single
        qint16 Integer = -10000;                      // Point, Point_l, LoFlag
        QDateTime Date;                               // invalid: day -10000
        bool Enable = true;
        QString UnitL = QStringLiteral("-10000");
    };

    // Reads the row; false (and Found() false) when there is none.
    bool Load(Database& db, qint32 seqNo, const QString& model);
    bool Found() const { return m_found; }

    // Gas group `gas` (1 to 8) into `c`: each field of `fields` from its column, with the default
    // when Null. Other fields keep their values.
    void ReadChannel(int gas, ChannelInfo& c, ChannelFields fields, const ChannelDefaults& defaults) const;
    void ReadChannel(int gas, ChannelInfo& c, ChannelFields fields = TrendFields) const
    {
        ReadChannel(gas, c, fields, ChannelDefaults{});
    }

    // The same on the current row of any record set.
    static void ReadChannel(const RowValues& row, int gas, ChannelInfo& c, ChannelFields fields,
                            const ChannelDefaults& defaults);
    // The fields of `fields` whose column of gas group `gas` is Null or missing.
    static ChannelFields NullFields(const RowValues& row, int gas, ChannelFields fields = TrendFields);

private:
    Recordset m_rs;
    bool m_found = false;
};
