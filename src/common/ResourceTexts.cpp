#include "common/ResourceTexts.h"
#include "common/VbDateFormat.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTime>

#include <stdexcept>

#include "platform/CodePage.h"
#include "platform/VbError.h"

namespace {

constexpr int kResourceNotFound = 326;

struct ResTable
{
    QString language;           // "en" or "ja"; empty until loaded
    QHash<qint16, QString> texts;
};

ResTable& table()
{
    static ResTable t;
    return t;
}

QHash<qint16, QString> readTable(const QString& language)
{
    QFile f(QStringLiteral(":/strings/%1.tsv").arg(language));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("string table missing: " + language.toStdString());
    QHash<qint16, QString> texts;
    const QString all = QString::fromUtf8(f.readAll());
    for (QStringView line : QStringView(all).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0)
            continue;
        bool ok = false;
        const int id = line.left(tab).toInt(&ok);
        if (ok)
            texts.insert(qint16(id), line.mid(tab + 1).toString());
    }
    return texts;
}

void ensureLoaded()
{
    if (table().language.isEmpty())
        LoadResStrings(ResLanguageFromLocale());
}

// The ordinary text form of an argument: numbers and dates in the user's locale.
QString argText(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        throw VbError(VbError::TypeMismatch);
    const QLocale loc = QLocale::system();
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Float:
    case QMetaType::Double: {
        QLocale l = loc;
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        const int digits = v.typeId() == QMetaType::Float ? 7 : 15;
        return l.toString(v.toDouble(), 'g', digits);
    }
    case QMetaType::QDate:
        return loc.toString(v.toDate(), VbDateFormat::ShortDateQtPattern(loc));
    case QMetaType::QTime:
        return loc.toString(v.toTime(), QLocale::LongFormat);
    case QMetaType::QDateTime: {
        // "General Date": short date and long time, the time left out at midnight.
        const QDateTime dt = v.toDateTime();
        QString s = loc.toString(dt.date(), VbDateFormat::ShortDateQtPattern(loc));
        if (dt.time() != QTime(0, 0))
            s += u' ' + loc.toString(dt.time(), QLocale::LongFormat);
        return s;
    }
    default:
        return v.toString();
    }
}

}  // namespace

QString ExpandResText(const QString& text, const QVariantList& args)
{
    // Arguments may bring in "~n" again ("~1" as argument 1 would never end), so insertions are capped;
    // past the cap a digit placeholder vanishes like an unknown one and every later step removes a "~".
    constexpr int kMaxInsertions = 1000;
    int insertions = 0;
    QString s = text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = s.indexOf(u'~', from);
        if (p < 0)
            break;
        // Everything before p is free of "~", so going on from p equals starting again at the beginning.
        from = p;
        if (p + 1 >= s.size()) {
            s.truncate(p);  // a final "~" with nothing after it is dropped
            break;
        }
        const QChar c = s.at(p + 1);
        if (c == u'c' || c == u'C') {
            s.replace(p, 2, QStringLiteral("\r\n"));
        } else if (c == u't' || c == u'T') {
            s.replace(p, 2, QStringLiteral("\t"));
        } else if (c >= u'0' && c <= u'9') {
            const int d = c.unicode() - u'0';
            if (d >= 1 && d <= args.size() && insertions < kMaxInsertions) {
                ++insertions;
                s.replace(p, 2, argText(args.at(d - 1)));
            } else {
                s.remove(p, 2);
            }
        } else {
            s.remove(p, 2);
        }
    }
    return s;
}

QString GetResStringList(qint16 id, const QVariantList& args)
{
    ensureLoaded();
    const auto it = table().texts.constFind(id);
    if (it == table().texts.cend())
        throw VbError(kResourceNotFound, QStringLiteral("Resource with identifier '%1' not found").arg(id));
    return ExpandResText(*it, args);
}

QString ResLanguageFromLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray v = qgetenv(name);
        if (!v.isEmpty())
            return v.startsWith("ja") ? QStringLiteral("ja") : QStringLiteral("en");
    }
    return QStringLiteral("en");
}

void LoadResStrings(const QString& language)
{
    const QString lang = language == QLatin1String("ja") ? QStringLiteral("ja") : QStringLiteral("en");
    table().texts = readTable(lang);
    table().language = lang;
    // Instrument and image texts use the code page of the loaded language.
    CodePage::setAnsi(lang == QLatin1String("ja") ? CodePage::Japanese : CodePage::Western);
}

QString LoadedResLanguage()
{
    ensureLoaded();
    return table().language;
}

bool HasResString(qint16 id)
{
    ensureLoaded();
    return table().texts.contains(id);
}
