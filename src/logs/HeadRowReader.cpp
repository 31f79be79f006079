/*
 * Reads one stored Log_head row and copies its gas group columns into channel records. Load opens
 * the record set by SeqNo, and also by Model when one is given, and remembers whether a row
 * matched. The reader then serves as the RowValues that the member ReadChannel passes on to the
 * static one. NullFields reports which requested gas columns came back without a value, walking a
 * column table whose index matches each field bit.
 */
#include "logs/HeadRowReader.h"

#include "platform/Database.h"
#include "platform/VbDate.h"

#include <iterator>

bool HeadRowReader::Load(Database& db, qint32 seqNo, const QString& model)
{
    // Every value is bound; an empty model leaves Model out of the filter, so a row of any model
    // with that SeqNo matches.
    QString sql = QStringLiteral("SELECT * FROM Log_Head WHERE SeqNo = ?");
    QVariantList values = {seqNo};
    if (!model.isEmpty()) {
        sql += QStringLiteral(" AND Model = ?");
        values << model;
    }
    m_rs = db.OpenRecordset(sql + QLatin1Char(';'), values);
    m_found = m_rs.RecordCount() > 0;
    return m_found;
}

namespace {

// Gas group columns by field, in the order of the field bits.
constexpr const char* kFieldColumns[] = {
    "Name", "Full", "Desit", "Point", "Unit", "Avr", "Max", "Min", "MaxDate", "MinDate", "Enable", "Warning",
    "Alarm", "AlarmH", "Stel", "Twa", "Ratio", "Full_l", "Desit_l", "Point_l", "Unit_l", "LoFlag", "LowerLimit",
};

} // namespace

void HeadRowReader::ReadChannel(int gas, ChannelInfo& c, ChannelFields fields, const ChannelDefaults& d) const
{
    // The reader is itself the row, so this runs the static overload on the loaded record set.
    ReadChannel(*this, gas, c, fields, d);
}

HeadRowReader::ChannelFields HeadRowReader::NullFields(const RowValues& row, int gas, ChannelFields fields)
{
    ChannelFields nulls = 0;
    // Index i of kFieldColumns names the column of bit i, so the table must keep the enum's order;
    // for gas 2 and fields Name|Full with Gas2Full Null, the result is Full (2).
    for (quint32 i = 0; i < std::size(kFieldColumns); ++i) {
        const quint32 bit = 1u << i;
        if ((fields & bit) && !row.value(QStringLiteral("Gas%1%2").arg(gas).arg(QLatin1String(kFieldColumns[i])))
                                   .isValid())
            nulls |= bit;
    }
    return nulls;
}

void HeadRowReader::ReadChannel(const RowValues& row, int gas, ChannelInfo& c, ChannelFields fields,
                                const ChannelDefaults& d)
{
    const QString p = QStringLiteral("Gas%1").arg(gas);
    auto col = [&](const char* field) { return p + QLatin1String(field); };
    auto text = [&](const char* field, const QString& def) { return row.text(col(field), def); };
    auto single = [&](const char* field, float def) { return row.single(col(field), def); };
    auto integer16 = [&](const char* field, qint16 def) { return row.integer16(col(field), def); };
    auto date = [&](const char* field, const QDateTime& def) { return row.date(col(field), def); };
    auto boolean = [&](const char* field, bool def) { return row.boolean(col(field), def); };
    // When `d` has no valid date, a Null MaxDate or MinDate takes VbDate::UnsetDate() instead.
    const QDateTime noDate = d.Date.isValid() ? d.Date : VbDate::UnsetDate();
    if (fields & Name) c.Name = text("Name", d.Text);
    if (fields & Full) c.Full = single("Full", d.Single);
    if (fields & Desit) c.Desit = single("Desit", d.Single);
    if (fields & Point) c.Point = integer16("Point", d.Integer);
    if (fields & Unit) c.Unit = text("Unit", d.Text);
    if (fields & Avr) c.Avr = single("Avr", d.Single);
    if (fields & Max) c.Max = single("Max", d.Single);
    if (fields & Min) c.Min = single("Min", d.Single);
    if (fields & MaxDate) c.MaxDate = date("MaxDate", noDate);
    if (fields & MinDate) c.MinDate = date("MinDate", noDate);
    if (fields & Enable) c.Enable = boolean("Enable", d.Enable);
    if (fields & Warning) c.Warning = single("Warning", d.Single);
    if (fields & Alarm) c.Alarm = single("Alarm", d.Single);
    if (fields & AlarmH) c.AlarmH = single("AlarmH", d.Single);
    if (fields & Stel) c.Stel = single("Stel", d.Single);
    if (fields & Twa) c.Twa = single("Twa", d.Single);
    if (fields & Ratio) c.Ratio = single("Ratio", d.Single);
    if (fields & Full_l) c.Full_l = single("Full_l", d.Single);
    if (fields & Desit_l) c.Desit_l = single("Desit_l", d.Single);
    if (fields & Point_l) c.Point_l = integer16("Point_l", d.Integer);
    // Unit_l has its own default text, separate from the one that Name and Unit use.
    if (fields & Unit_l) c.Unit_l = text("Unit_l", d.UnitL);
    if (fields & LoFlag) c.LoFlag = integer16("LoFlag", d.Integer);
    if (fields & LowerLimit) c.LowerLimit = single("LowerLimit", d.Single);
}
