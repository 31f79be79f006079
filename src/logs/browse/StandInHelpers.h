/*
 * Small inline helpers for padded identity texts, blank-separated node keys, locale dates and
 * trend data paths, plus a measuring-period look-up that returns the given date as both ends. None
 * of them keeps state; TrendFilePath and DeleteFolder read the trend folder from gMain().
 */
#pragma once

// Temporary: the shared helpers this browser uses, until the shared services land on main.
// Same names and behaviour; removed when they arrive.

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QString>

#include "common/modMain.h"
#include "platform/VbError.h"

namespace standin {

enum DispKind : int { DispUserId = 0, DispStationId = 1, DispSerialNo = 2, DispSerialNo2 = 3 };

inline QString trimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.mid(b, e - b);
}

// Kinds 0 and 1 give 16 dashes for a blank, 2 and 3 give 20, and any other kind gives "*". For
// example, "  AB " gives "AB", and "   " with kind 2 gives 20 dashes.
inline QString DispText(const QString& text, int kind)
{
    const QString t = trimBlanks(text);
    if (!t.isEmpty())
        return t;
    if (kind == 0 || kind == 1)
        return QString(16, u'-');
    if (kind == 2 || kind == 3)
        return QString(20, u'-');
    return QStringLiteral("*");
}

inline QString CutTail2(const QString& text)
{
    // Drops the last two characters; texts shorter than three give empty, so "ABC" gives "A" and
    // "AB" gives "".
    return text.size() < 3 ? QString() : text.left(text.size() - 2);
}

inline QString LastWord(const QString& text)
{
    QString t = text;
    qsizetype blank;
    // Each pass drops everything up to the first blank and trims, so "1.AB S" gives "S", while a
    // trailing blank as in "AB " leaves an empty text.
    while ((blank = t.indexOf(u' ')) >= 0)
        t = trimBlanks(t.mid(blank + 1));
    return t;
}

inline qint32 LeadingNumber(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const qsizetype blank = text.indexOf(u' ');
    bool ok = false;
    // Reads the number before the first blank, so "5 c" gives 5. A non-numeric prefix or a text
    // without a blank throws TypeMismatch; only an empty text gives 0.
    const qint32 v = blank < 0 ? 0 : trimBlanks(text.left(blank)).toInt(&ok);
    if (!ok)
        throw VbError(VbError::TypeMismatch);
    return v;
}

inline QString GeneralDate(const QDateTime& dt)
{
    const QLocale l;
    // Midnight shows the short date alone, while FormatGeneralDate always adds the long time.
    if (dt.time().msecsSinceStartOfDay() == 0)
        return l.toString(dt.date(), QLocale::ShortFormat);
    return l.toString(dt.date(), QLocale::ShortFormat) + u' ' + l.toString(dt.time(), QLocale::LongFormat);
}

inline QString FormatGeneralDate(const QDateTime& dt)
{
    const QLocale l;
    return l.toString(dt.date(), QLocale::ShortFormat) + u' ' + l.toString(dt.time(), QLocale::LongFormat);
}

inline QString TrendFilePath(const QString& folderId, const QString& names)
{
    QString safe = names;
    // Wildcards, path separators, quotes and code units below 20 become "_".
    for (QChar& c : safe)
        if (QStringLiteral("*<>:\\/?|\"").contains(c) || c.unicode() < 20)
            c = u'_';
    // The folder id is split in reverse, so "ABCD" gives "<trend folder>/CD/AB/<name>.Das".
    return gMain().TrendDataFolder + u'/' + folderId.right(2) + u'/' + folderId.left(2) + u'/' + safe
           + QStringLiteral(".Das");
}

inline void DeleteFolder(const QString& path)
{
    // Only a path that equals the trend data folder itself after cleaning is removed; empty and
    // other paths are left alone.
    if (!path.isEmpty() && QDir::cleanPath(path) == QDir::cleanPath(gMain().TrendDataFolder))
        QDir(path).removeRecursively();
}

// Stand-in: no period found, both ends are the date itself.
inline void GetLogPeriod(const QString&, const QString&, const QDateTime& dt, QDateTime& fromDate, QDateTime& toDate,
                         bool)
{
    fromDate = dt;
    toDate = dt;
}

} // namespace standin
