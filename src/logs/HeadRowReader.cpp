#include "logs/HeadRowReader.h"

#include "platform/Database.h"
#include "platform/VbDate.h"

bool HeadRowReader::Load(Database& db, qint32 seqNo, const QString& model)
{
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

bool HeadRowReader::LoadWhere(Database& db, const QString& where, const QVariantList& values,
                              const QString& model)
{
    QString sql = QStringLiteral("SELECT * FROM Log_Head WHERE (%1)").arg(where);
    QVariantList bound = values;
    if (!model.isEmpty()) {
        sql += QStringLiteral(" AND Model = ?");
        bound << model;
    }
    m_rs = db.OpenRecordset(sql + QStringLiteral(" ORDER BY SeqNo LIMIT 1;"), bound);
    m_found = m_rs.RecordCount() > 0;
    return m_found;
}

void HeadRowReader::ReadChannel(int gas, ChannelInfo& c, ChannelFields fields, const ChannelDefaults& d) const
{
    const QString p = QStringLiteral("Gas%1").arg(gas);
    auto col = [&](const char* field) { return p + QLatin1String(field); };
    const QDateTime noDate = d.Date.isValid() ? d.Date : VbDate::UnsetDate();
    if (fields & Name) c.Name = text(col("Name"), d.Text);
    if (fields & Full) c.Full = single(col("Full"), d.Single);
    if (fields & Desit) c.Desit = single(col("Desit"), d.Single);
    if (fields & Point) c.Point = integer16(col("Point"), d.Integer);
    if (fields & Unit) c.Unit = text(col("Unit"), d.Text);
    if (fields & Avr) c.Avr = single(col("Avr"), d.Single);
    if (fields & Max) c.Max = single(col("Max"), d.Single);
    if (fields & Min) c.Min = single(col("Min"), d.Single);
    if (fields & MaxDate) c.MaxDate = date(col("MaxDate"), noDate);
    if (fields & MinDate) c.MinDate = date(col("MinDate"), noDate);
    if (fields & Enable) c.Enable = boolean(col("Enable"), d.Enable);
    if (fields & Warning) c.Warning = single(col("Warning"), d.Single);
    if (fields & Alarm) c.Alarm = single(col("Alarm"), d.Single);
    if (fields & AlarmH) c.AlarmH = single(col("AlarmH"), d.Single);
    if (fields & Stel) c.Stel = single(col("Stel"), d.Single);
    if (fields & Twa) c.Twa = single(col("Twa"), d.Single);
    if (fields & Ratio) c.Ratio = single(col("Ratio"), d.Single);
    if (fields & Full_l) c.Full_l = single(col("Full_l"), d.Single);
    if (fields & Desit_l) c.Desit_l = single(col("Desit_l"), d.Single);
    if (fields & Point_l) c.Point_l = integer16(col("Point_l"), d.Integer);
    if (fields & Unit_l) c.Unit_l = text(col("Unit_l"), d.UnitL);
    if (fields & LoFlag) c.LoFlag = integer16(col("LoFlag"), d.Integer);
    if (fields & LowerLimit) c.LowerLimit = single(col("LowerLimit"), d.Single);
}
