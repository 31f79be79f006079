#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>

// A printed PDF as poppler's tools read it: its pages, their size and their text.
struct PdfFile
{
    QString Path;

    QString run(const QString& tool, QStringList args) const
    {
        QProcess p;
        args << Path;
        if (tool == QLatin1String("pdftotext"))
            args << QStringLiteral("-");
        p.start(tool, args);
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    int Pages() const
    {
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {}));
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    // Points; wider than high on a landscape page.
    QSizeF PageSize() const
    {
        const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"))
                           .match(run(QStringLiteral("pdfinfo"), {}));
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
    }
    // The text of page `page` (from 1), or of every page.
    QString Text(int page = 0) const
    {
        QStringList args{QStringLiteral("-layout")};
        if (page > 0)
            args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
        return run(QStringLiteral("pdftotext"), args);
    }
};
