#include "logs/browse/AlarmMoment.h"

#include <QFile>
#include <QFileInfo>

#include "common/modTrendFile.h"
#include "logs/RowValues.h"
#include "logs/browse/LogHeadQuery.h"
#include "platform/Database.h"
#include "platform/DbError.h"
#include "platform/VbError.h"

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "mm/yy": the only form the stores write.
bool isFolderId(const QString& id)
{
    return id.size() == 5 && isDigit(id[0]) && isDigit(id[1]) && id[2] == u'/' && isDigit(id[3]) && isDigit(id[4]);
}

QString trendFileOf(Database& db, qint32 seqNo, const QString& model, const QString& trendRoot)
{
    Recordset head = OpenLogHeadRow(db, model, seqNo);
    if (head.RecordCount() < 1)
        return {};
    const RowValues row(head);
    const QString folderId = row.text(QStringLiteral("FolderID"), {});
    const QString names = row.text(QStringLiteral("Names"), {});
    head.Close();
    if (!isFolderId(folderId))
        return {};
    return TrendFileInside(trendRoot, folderId, names);
}

} // namespace

AlarmMoment LoadAlarmMoment(Database& db, qint32 seqNo, const QString& model, const QString& trendRoot)
{
    AlarmMoment moment;
    QString path;
    try {
        path = trendFileOf(db, seqNo, model, trendRoot);
    } catch (const DbError&) {
        return moment;  // no data, as for a missing file: the sheet shows the log without its readings
    }
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return moment;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return moment;
    // Whole records only: a file cut short inside record 361 holds no reading of it.
    if (file.size() / TrendFile::RecordSize < AlarmMoment::Record)
        return moment;
    AlarmMoment read;
    try {
        for (int i = 0; i < AlarmMoment::Channels; ++i) {
            bool second = false;
            ReadTrendValue(AlarmMoment::Record, file, qint16(i + 1), read.Values[size_t(i)], second);
            read.Ranges[size_t(i)] = second ? 1 : 0;
        }
    } catch (const VbError&) {
        return moment;  // a record that cannot be read gives no data for any channel
    }
    return read;
}
