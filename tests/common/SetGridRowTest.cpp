/*
 * Tests SetGridRow and VariantText. SetGridRow writes a list of values into one FlexGrid row from
 * a first column onward. It stops at the last column, and with fill set it repeats the last value,
 * or "" for an empty list, up to the end. Grid errors reach the caller as VbError numbers.
 * VariantText gives each value's plain text under the current locale.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include "common/VariantText.h"
#include "common/gui/SetGridRow.h"
#include "platform/VbError.h"
#include "platform/gui/FlexGrid.h"
#include "support/ErrorNumber.h"
#include "support/LocaleScope.h"

namespace {

// Collects one row's cell texts from left to right.
QStringList rowOf(const FlexGrid& g, int row)
{
    QStringList texts;
    for (int c = 0; c < g.Cols(); ++c)
        texts << g.TextMatrix(row, c);
    return texts;
}

struct RowCase
{
    const char* name;
    int cols;
    qint16 firstCol;
    bool fill;
    QVariantList values;
    QStringList want; // the row afterwards; every cell held "old" before
};

TEST(SetGridRow, WritesClipsAndFills)
{
    const QString o = QStringLiteral("old");
    // For example, "fill from column 1" writes X and Y into columns 1 and 2, and then fill copies
    // Y into columns 3 and 4. A first column at or past the column count changes nothing and
    // raises no error.
    const QList<RowCase> cases{
        {"three texts into two columns", 2, 0, false, {"A", "B", "C"}, {"A", "B"}},
        {"fill from column 1", 5, 1, true, {"X", "Y"}, {o, "X", "Y", "Y", "Y"}},
        {"no fill", 5, 1, false, {"X", "Y"}, {o, "X", "Y", o, o}},
        {"empty list filled", 4, 2, true, {}, {o, o, "", ""}},
        {"empty list not filled", 4, 2, false, {}, {o, o, o, o}},
        {"first column at the end", 3, 3, true, {"Z"}, {o, o, o}},
        {"first column beyond", 3, 7, false, {"Z"}, {o, o, o}},
        {"ends at the last column", 3, 1, true, {"P", "Q"}, {o, "P", "Q"}},
    };
    for (const RowCase& c : cases) {
        FlexGrid g;
        g.setRows(2);
        g.setCols(c.cols);
        for (int col = 0; col < c.cols; ++col)
            g.setTextMatrix(1, col, o);
        SetGridRow(g, 1, c.firstCol, c.fill, c.values);
        EXPECT_EQ(rowOf(g, 1), c.want) << c.name;
        // Row 0 is checked too, to show that only the named row is written.
        EXPECT_EQ(rowOf(g, 0), QStringList(c.cols, QString())) << c.name;
    }
}

TEST(SetGridRow, GridErrorsReachTheCaller)
{
    FlexGrid g;
    g.setRows(1);
    g.setCols(3);
    // A row past the last row or a negative first column gives SubscriptOutOfRange. A first column
    // of 32767 with two values gives Overflow, because the next column would pass qint16's range.
    // The final check shows that nothing was written before the errors.
    EXPECT_EQ(ErrorNumber([&] { SetGridRow(g, 1, 0, false, {"A"}); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { SetGridRow(g, 0, -1, false, {"A", "B"}); }), VbError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { SetGridRow(g, 0, 32767, false, {"A", "B"}); }), VbError::Overflow);
    EXPECT_EQ(rowOf(g, 0), (QStringList{"", "", ""}));
}

TEST(SetGridRow, ValuesBecomeTheirPlainTexts)
{
    // German puts a comma in decimals and writes dates as dd.MM.yyyy.
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime noon(QDate(2021, 3, 4), QTime(12, 30, 5));
    const QDateTime midnight(QDate(2021, 3, 4), QTime(0, 0));
    const struct
    {
        QVariant value;
        QString want;
    } cases[] = {
        {QStringLiteral(" text  "), QStringLiteral(" text  ")},
        {QVariant(qint16(-12)), "-12"},
        {QVariant(qint32(1234567)), "1234567"},
        {QVariant(qint64(25)), "25"},
        {QVariant(25.0), "25"},
        {QVariant(2.5), "2,5"},
        {QVariant(0.1 + 0.2), "0,3"},
        {QVariant(1.0 / 3.0), "0,333333333333333"},
        {QVariant(1.0f / 3.0f), "0,3333333"},
        {QVariant(12345678.0f), "1,234568E+07"},
        {QVariant(0.00001), "1E-05"},
        {QVariant(true), "True"},
        {QVariant(), ""},
        {noon, "04.03.2021 12:30:05"},
        {midnight, "04.03.2021"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VariantText(c.value), c.want) << c.value.toString().toStdString();
}

} // namespace
