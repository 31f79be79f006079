#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

#include "app/window/frmMain.h"
#include "support/BrowseTestDb.h"
#include "app/data/LogBrowser.h"
#include "app/data/LogPropertySheet.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "logs/browse/LogKinds.h"
#include "platform/gui/FlexGrid.h"
#include "support/LocaleScope.h"
#include "support/ScriptedDialogService.h"

// The Data page of a main window over a real data base file, in the US English locale, with the
// power event and setting-change folders shown.
class PropertySheetFixture : public ::testing::Test
{
protected:
    PropertySheetFixture()
    {
        gMain().ModelSwitch = true;
        window.resize(1024, 720);
        browser = &window.Browser();
    }

    // Lists the log's kind folder and clicks the log's item, as the operator does.
    void clickLog(qint32 seq, const QString& itemCode)
    {
        window.LogListDirty = true;
        window.cmdInst_Click(2);
        const LogKind* kind = KindByItemCode(itemCode);
        ASSERT_NE(kind, nullptr);
        const QString folder = QString(kind->FolderCode);
        QTreeWidgetItem* node = nullptr;
        for (QTreeWidgetItemIterator it(window.tvwLog); *it && !node; ++it)
            if (LastWord(LogBrowser::KeyOf(*it)) == folder)
                node = *it;
        ASSERT_NE(node, nullptr) << folder.toStdString();
        browser->tvwLog_NodeClick(node);
        QTreeWidgetItem* item = browser->ListItem(QString::number(seq) + u' ' + itemCode);
        ASSERT_NE(item, nullptr) << seq;
        browser->lvwLog_ItemClick(item);
    }

    FlexGrid& grid() { return *window.vfgLog; }
    QStringList row(int r)
    {
        QStringList texts;
        for (int c = 0; c < grid().Cols(); ++c)
            texts << grid().TextMatrix(r, c);
        return texts;
    }
    // No row merged, no row or column hidden.
    void expectPlainRowsAndColumns()
    {
        for (int r = 0; r < grid().Rows(); ++r) {
            EXPECT_FALSE(grid().MergeRow(r)) << r;
            EXPECT_FALSE(grid().RowHidden(r)) << r;
        }
        for (int c = 0; c < grid().Cols(); ++c)
            EXPECT_FALSE(grid().ColHidden(c)) << c;
    }
    // Every column aligned as `columns` says, the header row centred.
    void expectAlignments(const QList<Qt::Alignment>& columns)
    {
        ASSERT_EQ(columns.size(), grid().Cols());
        for (int c = 0; c < grid().Cols(); ++c) {
            EXPECT_EQ(grid().ShownAlignment(0, c), Qt::AlignCenter) << c;
            for (int r = 1; r < grid().Rows(); ++r)
                EXPECT_EQ(grid().ShownAlignment(r, c), columns[c]) << r << "," << c;
        }
    }

    static constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
    static constexpr Qt::Alignment Centre = Qt::AlignCenter;

    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    BrowseTestDb t;
    ScriptedDialogService dialogs;
    frmMain window;
    LogBrowser* browser = nullptr;
};
