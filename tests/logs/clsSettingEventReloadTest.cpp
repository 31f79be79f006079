// Reading a stored setting-change log back: the head row as the power event log's, then the
// change rows in SeqNo order.
#include "SettingLogFixture.h"

namespace {

using namespace SettingPages;

class SettingEventReload : public SettingLogFixture
{
protected:
    // Change rows of head row 1 with the given SeqNo and change minute.
    void addRows(const QList<std::pair<int, int>>& rows, int relNo = 1)
    {
        Database db(gMain().DataBasePath);
        // All rows go in under one transaction and are kept only once Commit runs.
        DbTransaction transaction(db);
        for (const auto& [seqNo, minute] : rows)
            db.Execute("Insert Into Setting_Event(SeqNo,RelNo,Dates,ChangeDate,Pno,SettingData) Values (?,?,?,?,?,?);",
                       {seqNo, relNo, at(0), at(minute), QStringLiteral("P%1").arg(seqNo, 4, 10, QChar('0')),
                        QStringLiteral("%1").arg(seqNo)});
        transaction.Commit();
    }
    static clsSettingEvent& reload(clsSettingEvent& r, qint32 seqNo = 1)
    {
        // Points r at that head row of model QV-4820 and reloads it, returning r so a check can
        // follow the call.
        r.setSeqNo(seqNo);
        r.setModelName("QV-4820");
        r.ReLoad();
        return r;
    }
};

TEST_F(SettingEventReload, HeadRowAndRowsAsStored)
{
    Write(image, 0, change(at(0)));
    Write(image, 1, change(at(1), "P0002"));
    download();
    clsSettingEvent r;
    // Values set before ReLoad: field 13 and the log number survive it.
    r.setGasListInfo(0, 13, 55);
    r.setGasBaseInfo(1, 9);
    reload(r);
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "Setting Events");
    EXPECT_EQ(r.GasBaseInfo(6).toString(), "Alice");
    EXPECT_EQ(r.GasBaseInfo(7).toString(), "North");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), "SN-0042");
    EXPECT_EQ(r.GasBaseInfo(9).toString(), "-----");
    EXPECT_EQ(r.GasBaseInfo(1).toInt(), 9);
    EXPECT_EQ(r.GasListInfo(0, 0).toString(), " ");
    EXPECT_FLOAT_EQ(r.GasListInfo(0, 13).toFloat(), 55.0f); // the high alarm point stays
    EXPECT_EQ(r.GasListInfo(0, 8).toDateTime(), VbDate::EmptyDate());
    // Change rows come back with their SeqNo and the block from the page as hex.
    ASSERT_EQ(r.DataCount(), 2);
    EXPECT_EQ(r.Event(0).SeqNo, 1);
    EXPECT_EQ(r.Event(1).Pno, "P0002");
    EXPECT_EQ(r.Event(1).ChangeDate, at(1));
    EXPECT_EQ(r.Event(1).SettingData, Sample().hex());
}

TEST_F(SettingEventReload, NullColumnsOfTheHeadRowGetTheirDefaults)
{
    {
        Database db(gMain().DataBasePath);
        // A head row without change rows: null columns get the same defaults as the power log's,
        // with the max date at day number -10000.
        db.Execute("Insert Into Log_Head(SeqNo,Model,Types,SerialNo,StationID,Gas2Name) Values (1,'QV-4820',7,'   ',' X ','CO');");
    }
    clsSettingEvent r;
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    reload(r);
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "Name None");
    EXPECT_GE(r.GasBaseInfo(2).toDateTime(), before);
    EXPECT_EQ(r.GasBaseInfo(6).toString(), QString(16, u'-'));
    EXPECT_EQ(r.GasBaseInfo(7).toString(), "X");
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, u'-'));
    EXPECT_EQ(r.GasBaseInfo(9).toString(), "00/00");
    EXPECT_EQ(r.GasListInfo(0, 0).toString(), "");
    EXPECT_EQ(r.GasListInfo(1, 0).toString(), "CO");
    EXPECT_EQ(r.GasListInfo(2, 8).toDateTime(), VbDate::FromDayNumber(-10000));
    EXPECT_FLOAT_EQ(r.GasListInfo(3, 1).toFloat(), -10000.0f);
    EXPECT_EQ(r.DataCount(), 0);
}

TEST_F(SettingEventReload, RowsComeInSeqNoOrderWithOrWithoutTheHeadRow)
{
    // Stored B, A, C: A has the earliest change time, C the latest.
    addRows({{1, 5}, {2, 1}, {3, 9}}, 4);
    clsSettingEvent r;
    reload(r, 4);
    // Change rows load even with no head row for RelNo 4, and they come in SeqNo order rather than
    // by change time.
    ASSERT_EQ(r.DataCount(), 3);
    EXPECT_EQ(r.Event(0).ChangeDate, at(5));
    EXPECT_EQ(r.Event(1).ChangeDate, at(1));
    EXPECT_EQ(r.Event(2).ChangeDate, at(9));
    EXPECT_EQ(r.GasBaseInfo(8).toString(), QString(20, u'-')); // no head row: the header stays
}

TEST_F(SettingEventReload, AnEarlierLogsEntriesStayWhereTheNewOneHasNone)
{
    addRows({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, 1);
    addRows({{6, 6}, {7, 7}}, 2);
    clsSettingEvent r;
    // ReLoad overwrites entries only as far as the new rows go. Head row 3 has none, so all five
    // stay. Head row 2 sets the count to 2, while entries from index 2 on keep head row 1's
    // values.
    reload(r, 1);
    ASSERT_EQ(r.DataCount(), 5);
    reload(r, 3);
    EXPECT_EQ(r.DataCount(), 5);
    EXPECT_EQ(r.Event(4).Pno, "P0005");
    reload(r, 2);
    EXPECT_EQ(r.DataCount(), 2);
    EXPECT_EQ(r.Event(0).Pno, "P0006");
    EXPECT_EQ(r.Event(2).Pno, "P0003");
}

TEST_F(SettingEventReload, AtMostFiveHundredThirteenRows)
{
    QList<std::pair<int, int>> many;
    for (int i = 1; i <= 515; ++i)
        many << std::pair{i, i};
    addRows(many);
    clsSettingEvent r;
    reload(r);
    // Of 515 stored rows the list takes the first 513 by SeqNo.
    EXPECT_EQ(r.DataCount(), 513);
    EXPECT_EQ(r.Event(512).SeqNo, 513);
}

TEST_F(SettingEventReload, MissingDataBaseChangesNothing)
{
    clsSettingEvent r;
    r.setDbPath(dir.filePath("none.mdb"));
    r.setGasBaseInfo(0, "kept");
    // A data base path that does not exist leaves the header as set, and ReLoad does not create
    // the file.
    reload(r);
    EXPECT_EQ(r.GasBaseInfo(0).toString(), "kept");
    EXPECT_FALSE(QFile::exists(dir.filePath("none.mdb")));
}

} // namespace
