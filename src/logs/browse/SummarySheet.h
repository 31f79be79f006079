#pragma once

#include <QList>
#include <QString>

#include <array>

#include "logs/ChannelTable.h"
#include "platform/Recordset.h"

class Database;
class RowValues;

// A summary sheet of the log browser as its texts and the grid steps that finish it. The texts
// are a channel table: row 0 the heading, rows 1 to 5 the log's identity, rows 6 and 7 fillers,
// row 8 the channel titles and the readings, statistics or records below. The steps here are the
// ones every sheet shares; each sheet reads its own rows with them.
namespace SummarySheet {

constexpr int TitleRow = ChannelTable::TitleRow;
const QString NoData = QStringLiteral("-----");
const QString NoDate = QStringLiteral("*****");
// The title of a channel not in use.
const QString NotInUse = QStringLiteral("----(---)");

// How the grid shows the texts.
enum class Layout {
    Property, // heading merged, shading, centring and hiding as the flags below say
    Records,  // a table of records: every column centred but the first two, nothing merged
};

struct Sheet
{
    ChannelTable::Table Table;
    Layout Form = Layout::Property;
    // False: the grid keeps the texts and the merged heading only (an interval log without its head row).
    bool Finished = true;
    // Rows 1 to 7 merged and the rows below not.
    bool Merged = false;
    // Hide each column whose title is "----(---)" or blank.
    bool HideUntitled = true;
    // Widen the grid to this many columns once the texts are written (0: keep).
    int WidenTo = 0;
    QList<int> HiddenRows;
    // Rows left-aligned over their whole width.
    QList<int> LeftRows;
};

// Row 0: "Property", then "Value" in every value column of the table.
void AddHeading(ChannelTable::Table& t);
// A sheet of `cols` columns and `rows` rows with its heading row.
Sheet Shaped(int cols, int rows);

constexpr int MaxChannels = 7;
using Channels = std::array<ChannelTable::Channel, MaxChannels>;

// A snapshot-like sheet after its first steps.
struct Frame
{
    Sheet S;
    Recordset Head;     // the head row, read in full: it holds no statement open
    bool Found = false; // there was a head row
    qint32 LogNumber = 0; // the RelNo of its detail rows
    Channels Set;       // the set-up of the channels read
};
// The shape, the heading, the head row with its identity and filler rows, and the set-up of
// channels 1 to `channels`.
Frame Begin(Database& db, const QString& model, qint32 number, int cols, int rows, int channels);

// The head row step on a record set from OpenLogHeadRow: with a row, the identity rows 1 to 5 and
// the filler rows 6 and 7; without, seven empty rows. Returns whether there was a row.
bool AddHeadRows(ChannelTable::Table& t, Recordset& head);
// Rows 1 to 5 from a head row. A Null value shows "-----" (name), "*****" (date) or the dashes of
// DispText (identity).
void AddIdentityRows(ChannelTable::Table& t, const RowValues& head);
// Empty rows until the table has `rows` rows.
void PadRows(ChannelTable::Table& t, int rows);

// A head row date as the general date, "*****" when Null or no date.
QString DateText(const RowValues& row, const QString& column);
// A stored value as text, "-----" when Null.
QString ValueText(const RowValues& row, const QString& column);

// Channel n's set-up from the head row: enable flag, second range and lower limit; without a head
// row a disabled channel with 0, "", 0 and 0.
void ReadSetUp(const RowValues& head, bool found, int n, ChannelTable::Channel& c);
// Channel n's first-range scale (name, unit, full scale, decimals) from a detail row, and its title.
void ReadScale(const RowValues& detail, int n, ChannelTable::Channel& c);
// A detail row's reading `Gas<n>val` by the value text rule, in the second range when `secondRange`;
// "-----" for a disabled channel or a Null reading.
QString ReadingText(const ChannelTable::Channel& c, const RowValues& detail, int n, bool secondRange);

// The newest `count` rows of a detail table (a program constant) whose RelNo is `relNo`.
Recordset OpenNewest(Database& db, const QString& table, qint32 relNo, int count = 1);

} // namespace SummarySheet
