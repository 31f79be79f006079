/*
 * Builds one CSV record of an instrument's settings. Header gives the captions from the string
 * table and Fields gives the values in the same order: 30 instrument columns, then nine per
 * channel 0 to 5, which makes the 84 of Columns. JoinLine quotes the fields that need it. Append
 * converts the lines to the ANSI code page, ends each with CRLF, writes the header only for a file
 * that does not exist yet, and passes the bytes to AppendToFile in one call.
 */
#include "instrument/FactoryRecord.h"

#include <QDir>
#include <QFileInfo>

#include "common/AppendToFile.h"
#include "common/ResourceTexts.h"
#include "common/modGasCommon.h"
#include "common/modHelpers.h"
#include "instrument/clsInstrument.h"
#include "platform/CodePage.h"

namespace FactoryRecord {

namespace {

const QString kDateFormat = QStringLiteral("yyyy/mm/dd hh:nn:ss");
// Fills all nine columns of a disabled channel, so every line keeps the same column count.
const QString kDisabled = QStringLiteral("-----");

QString onOff(qint16 value)
{
    // Only 1 reads ON; any other value, -1 included, gives OFF.
    return value == 1 ? QStringLiteral("ON") : QStringLiteral("OFF");
}

// The text of `code` in `list`; a code outside it gives an empty field, so the line keeps its columns.
QString choice(qint16 code, std::initializer_list<const char*> list)
{
    // For example, BumpTime 2 in {"30","45","60","90"} gives "60", while 4 or -1 gives "".
    if (code < 0 || code >= qint16(list.size()))
        return QString();
    return QString::fromLatin1(*(list.begin() + code));
}

// A point in at least five characters: padded on the left, never cut, so 1000.5 stays 1000.5.
QString valueText(float value, qint16 digits)
{
    // A negative point, such as the -10000 of an unset one, prints as five asterisks.
    if (value < 0)
        return QStringLiteral("*****");
    // Digits outside 1 to 3 fall back to format 0. A decimal comma from the locale becomes a dot
    // so the field cannot split the column, e.g. "1,5" becomes "  1.5".
    QString text = FormatWithDigitFormat(value, DigitFormat(digits >= 1 && digits <= 3 ? digits : 0));
    text.replace(u',', u'.');
    return text.rightJustified(5, u' ');
}

QString dateText(const QDateTime& dt)
{
    return dt.isValid() ? FormatDateTime(dt, kDateFormat) : QString();
}

} // namespace

QString FilePath(const QString& startFolder, const QString& suffix)
{
    // For example, suffix "_2" gives QV-4820_Setting_2.csv inside startFolder.
    return QDir(startFolder).filePath(QStringLiteral("QV-4820_Setting") + suffix + QStringLiteral(".csv"));
}

QStringList Header()
{
    QStringList h;
    // The caption order must match Fields: these four, then ROM and SUM, then 24 more make the 30
    // instrument columns.
    for (int id : {5212, 5213, 5608, 8003})
        h << GetResString(qint16(id));
    h << QStringLiteral("ROM") << QStringLiteral("SUM");
    for (int id : {5609, 5610, 8004, 5655, 8010, 8011, 5223, 8009, 8015, 8022, 8023, 8019, 8020, 8027, 8026,
                   8037, 8028, 8029, 8030, 8032, 8031, 8033, 8034, 8035})
        h << GetResString(qint16(id));
    for (int ch = 0; ch < 6; ++ch)
        for (int id : {5648, 5650, 5651, 5652, 5653, 5654, 9001, 9002, 9003})
            h << GetResString(qint16(id));
    return h;
}

QStringList Fields(const clsInstrument& m, const QDateTime& now)
{
    QStringList f;
    // The second time is `now` moved back by SysDateOffset milliseconds; an invalid date gives an
    // empty field.
    f << dateText(now) << dateText(now.addMSecs(-m.SysDateOffset()));
    f << m.SerialNo() << m.DummySerial();
    // Always five characters: short numbers get leading zeros, long ones keep their last five.
    f << QString::number(m.RomNumber()).rightJustified(5, u'0').right(5);
    f << m.SUM() << m.StationID() << m.UserID();
    f << GetResString(m.AlarmMode() == 1 ? 8006 : 8005);
    f << QString::number(m.CalLimit()) << onOff(m.DispCalLimit());
    switch (m.CalCheck()) {
    case 0: f << GetResString(8012); break;
    case 1: f << GetResString(8013); break;
    case 2: f << GetResString(8014); break;
    // A CalCheck outside 0 to 2 leaves the field empty, so the columns stay in place.
    default: f << QString(); break;
    }
    f << QString::number(m.Intervals()) << onOff(m.LogOverWrite());
    f << GetResString(m.SpecType() == u"0" ? 8016 : 8017);
    // Any AlarmO2 other than 0 is written as L-LL.
    f << (m.AlarmO2() == 0 ? QStringLiteral("H-L") : QStringLiteral("L-LL"));
    f << QString::number(m.LcdBackLight()) << onOff(m.AutoZero()) << onOff(m.DemandZero())
      << onOff(m.autoBackLight()) << QString::number(m.FlowLevel()) << onOff(m.AlarmOnOff())
      << onOff(m.StelTwaOnOff());
    f << choice(m.BumpTime(), {"30", "45", "60", "90"});
    f << choice(m.BumpThreshold(), {"10", "20", "30", "40", "50"});
    f << choice(m.BumpFailCalTime(), {"90", "120"});
    f << onOff(m.BumpFailAfter()) << onOff(m.LcBhMode());
    f << choice(m.BhTime(), {"30", "45", "60"});
    f << onOff(m.LcBuzzer());
    for (int ch = 0; ch < 6; ++ch) {
        if (!m.GasEnabled(ch)) {
            for (int i = 0; i < 9; ++i)
                f << kDisabled;
            continue;
        }
        const qint16 p = m.GasPoint(ch);
        // All five points use the main range's decimals GasPoint, whatever range they are stored
        // in.
        f << m.gasName(ch) << valueText(m.Warning(ch), p) << valueText(m.Alarm(ch), p) << valueText(m.Stel(ch), p)
          << valueText(m.Twa(ch), p) << valueText(m.AutoCalib(ch), p);
        // The latest calibration the link read.
        f << dateText(m.SO_Hi_Date(ch)) << m.SO_Hi_Before(ch) << m.SO_Hi_After(ch);
    }
    return f;
}

QString JoinLine(const QStringList& fields)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString& field : fields) {
        // Quoting follows the usual CSV rule: inner quotes are doubled, so a"b becomes "a""b".
        if (field.contains(u',') || field.contains(u'"') || field.contains(u'\r') || field.contains(u'\n'))
            out << u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
        else
            out << field;
    }
    return out.join(u',');
}

bool Append(const QString& path, const clsInstrument& instrument, const QDateTime& now, QString* problem)
{
    QByteArray bytes;
    // The header goes in only when the file is absent; an existing empty file gets no header.
    if (!QFileInfo::exists(path))
        bytes += CodePage::TextToAnsi(JoinLine(Header())) + "\r\n";
    bytes += CodePage::TextToAnsi(JoinLine(Fields(instrument, now))) + "\r\n";
    // A refused write leaves the record as it was, never with half a line.
    const QString failure = AppendToFile(path, bytes);
    if (failure.isEmpty())
        return true;
    // `problem` is optional; a null pointer just drops the message.
    if (problem)
        *problem = failure;
    return false;
}

} // namespace FactoryRecord
