#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// Golden export files under tests/app/data/export-golden/. With QV_UPDATE_GOLDEN=1 in the
// environment a comparison writes the file instead (to be read through before it is committed).
// "<Last Download>" in a golden file stands for the time a download stored the log, which
// changes from run to run.
namespace ExportGolden {

inline QString path(const QString& name)
{
    return QStringLiteral(QV_SOURCE_DIR "/tests/app/data/export-golden/") + name;
}

inline QByteArray read(const QString& fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares `actual` with the golden file `name`, after putting `lastDownload` in its placeholder.
inline void expectSame(const QString& name, const QByteArray& actual, const QString& lastDownload = {})
{
    const QByteArray placeholder("<Last Download>");
    if (qEnvironmentVariableIntValue("QV_UPDATE_GOLDEN") == 1) {
        QByteArray stored = actual;
        if (!lastDownload.isEmpty())
            stored.replace(lastDownload.toUtf8(), placeholder);
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write(stored);
        return;
    }
    QByteArray expected = read(path(name));
    ASSERT_FALSE(expected.isEmpty()) << "no golden file " << name.toStdString();
    if (!lastDownload.isEmpty())
        expected.replace(placeholder, lastDownload.toUtf8());
    EXPECT_EQ(QString::fromUtf8(actual).toStdString(), QString::fromUtf8(expected).toStdString()) << name.toStdString();
}

} // namespace ExportGolden
