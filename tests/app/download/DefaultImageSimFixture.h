#pragma once

#include <QDir>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>

#include "app/window/MainWindowSimFixture.h"
#include "common/modSchema.h"
#include "link/LinkClock.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "qvsim/DefaultImage.h"

// The main window against the simulator serving its default image, with an empty data base and
// trend root: connect, download, count the stored rows and read the Data page's tree.
class DefaultImageSimTest : public MainWindowSimTest
{
protected:
    DefaultImageSimTest() : MainWindowSimTest(60000) {}

    void SetUp() override
    {
        MainWindowSimTest::SetUp();
        useNewDataBase();
        engine.image() = DefaultImage();
    }
    Recordset query(const QString& sql, const QVariantList& values = {})
    {
        Database db(gMain().DataBasePath);
        return db.OpenRecordset(sql, values);
    }
    int rows(const QString& sql) { return query(sql).RecordCount(); }
    // The texts of every node of the Data page's log tree.
    QStringList treeNodes() const
    {
        QStringList nodes;
        for (int i = 0; i < w->tvwLog->topLevelItemCount(); ++i)
            collect(w->tvwLog->topLevelItem(i), nodes);
        return nodes;
    }

private:
    static void collect(QTreeWidgetItem* item, QStringList& out)
    {
        out << item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            collect(item->child(i), out);
    }
};
