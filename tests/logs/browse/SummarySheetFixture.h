#pragma once

#include "logs/browse/PropertySheetFixture.h"

#include <QVariantMap>

// Stored logs for the summary sheets: head rows with their gas columns and detail rows, and checks
// of the grid cell by cell.
class SummarySheetFixture : public PropertySheetFixture
{
protected:
    // The gas columns of one channel of a head row; an invalid value stores Null. "CH" names
    // channel n "CH<n>".
    struct HeadGas
    {
        QVariant Name = QStringLiteral("CH");
        QVariant Unit = QStringLiteral("%LEL");
        QVariant Full = 100.0;
        QVariant Point = 1;
        QVariant UnitL = QStringLiteral("vol%");
        QVariant FullL = 5.0;
        QVariant PointL = 2;
        QVariant Enable = 1;
        QVariant LowerLimit = 0.0;
        QVariant LoFlag = 0;
        QVariant Avr = 12.5, Max = 50.0, Min = 0.0;
        QVariant MaxDate = QDateTime(QDate(2021, 1, 15), QTime(10, 30)), MinDate = QDateTime(QDate(2021, 1, 15), QTime(11, 0));
        QVariant Warning = 10.0, Alarm = 20.0, AlarmH = 30.0, Stel = 40.0, Twa = 50.0;
    };
    static HeadGas notInUse()
    {
        HeadGas g;
        g.Name = QString();
        g.Enable = 0;
        return g;
    }

    void setColumn(const QString& table, qint32 seq, const QString& column, const QVariant& value)
    {
        t.db().Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE SeqNo = ?").arg(table, column), {value, seq});
    }

    // A head row of kind `types`; gases past the list are not in use.
    qint32 addHead(qint32 types, const QList<HeadGas>& gases, const BrowseTestDb::Log& identity = {},
                   const QVariantMap& columns = {}, int channels = 6)
    {
        BrowseTestDb::Log log = identity;
        log.Types = types;
        const qint32 seq = t.addLog(log);
        for (auto it = columns.begin(); it != columns.end(); ++it)
            setColumn("Log_head", seq, it.key(), it.value());
        for (int n = 1; n <= channels; ++n) {
            HeadGas g = n <= gases.size() ? gases[n - 1] : notInUse();
            if (g.Name.toString() == u"CH")
                g.Name = QStringLiteral("CH%1").arg(n);
            const QList<std::pair<const char*, QVariant>> values = {
                {"Name", g.Name},       {"Unit", g.Unit},       {"Full", g.Full},     {"Point", g.Point},
                {"Unit_l", g.UnitL},    {"Full_l", g.FullL},    {"Point_l", g.PointL}, {"Enable", g.Enable},
                {"LowerLimit", g.LowerLimit}, {"LoFlag", g.LoFlag}, {"Avr", g.Avr},   {"Max", g.Max},
                {"Min", g.Min},         {"MaxDate", g.MaxDate}, {"MinDate", g.MinDate}, {"Warning", g.Warning},
                {"Alarm", g.Alarm},     {"AlarmH", g.AlarmH},   {"STEL", g.Stel},     {"TWA", g.Twa}};
            for (const auto& [field, v] : values)
                setColumn("Log_head", seq, QStringLiteral("Gas%1%2").arg(n).arg(QLatin1String(field)), v);
        }
        return seq;
    }

    // The gas columns of one channel of a SnapShot or Leak row.
    struct DetailGas
    {
        QVariant Name = QStringLiteral("CH");
        QVariant Unit = QStringLiteral("ppm");
        QVariant Full = 500.0;
        QVariant Point = 0;
        QVariant Val = 25.0;
        QVariant Enable = 1;
        QVariant Sts = 0;
    };
    // A detail row of `table` for the log `relNo`; channels past the list have no name.
    qint32 addDetail(const QString& table, qint32 relNo, const QDateTime& dates, const QList<DetailGas>& gases,
                     const QVariant& loFlag = 0, const QVariantMap& columns = {})
    {
        QVariantMap row = columns;
        row["RelNo"] = relNo;
        row["Dates"] = dates;
        row["LoFlag"] = loFlag;
        for (int n = 1; n <= 7; ++n) {
            DetailGas g = n <= gases.size() ? gases[n - 1] : DetailGas{.Name = QString(), .Val = -10000.0, .Enable = 0};
            if (g.Name.toString() == u"CH")
                g.Name = QStringLiteral("CH%1").arg(n);
            const QString p = QStringLiteral("Gas%1").arg(n);
            row[p + "Name"] = g.Name;
            row[p + "Unit"] = g.Unit;
            row[p + "Full"] = g.Full;
            row[p + "Point"] = g.Point;
            row[p + "val"] = g.Val;
            row[p + "Enable"] = g.Enable;
            row[p + "sts"] = g.Sts;
        }
        return t.addRow(table, row);
    }

    void expectRows(const QList<QStringList>& want)
    {
        ASSERT_EQ(grid().Rows(), want.size());
        for (int r = 0; r < want.size(); ++r)
            EXPECT_EQ(row(r), want[r]) << "row " << r;
    }
    void expectHiddenColumns(const QList<int>& hidden)
    {
        for (int c = 0; c < grid().Cols(); ++c)
            EXPECT_EQ(grid().ColHidden(c), hidden.contains(c)) << "column " << c;
    }
    void expectHiddenRows(const QList<int>& hidden)
    {
        for (int r = 0; r < grid().Rows(); ++r)
            EXPECT_EQ(grid().RowHidden(r), hidden.contains(r)) << "row " << r;
    }
    void expectMergedRows(const QList<int>& merged)
    {
        for (int r = 0; r < grid().Rows(); ++r)
            EXPECT_EQ(grid().MergeRow(r), merged.contains(r)) << "row " << r;
    }
    // Row 8 shaded from column 1; the heading and the channel cells from row 8 down centred, the
    // rows in `leftRows` and every other cell left.
    void expectPropertyLook(const QList<int>& leftRows = {})
    {
        for (int c = 0; c < grid().Cols(); ++c)
            EXPECT_EQ(grid().CellBackColor(8, c), c == 0 ? 0 : 0xE0E0E0) << c;
        for (int r = 0; r < grid().Rows(); ++r)
            for (int c = 0; c < grid().Cols(); ++c) {
                const bool centred = !leftRows.contains(r) && (r == 0 || (r >= 8 && c >= 1));
                EXPECT_EQ(grid().ShownAlignment(r, c), centred ? Centre : Left) << r << "," << c;
            }
    }

    static QStringList repeated(const QString& label, const QString& value, int cols = 7)
    {
        return QStringList{label} + QStringList(cols - 1, value);
    }
    static QStringList cells(const QString& label, const QStringList& values) { return QStringList{label} + values; }

    // A sheet that hides every column and merges rows 0 to 7 before the sheet under test.
    void showSheetThatHidesEveryColumn()
    {
        const qint32 seq = addHead(11, {});
        browser->ShowLogProperty(QString::number(seq) + " c", "QV-4820");
        for (int c = 0; c < grid().Cols(); ++c)
            ASSERT_TRUE(grid().ColHidden(c));
        grid().setMergeRow(1, true);
        grid().setRowHidden(1, true);
    }

    static QString general(const QDateTime& dt) { return FormatDateTime(dt, "General Date"); }
};
