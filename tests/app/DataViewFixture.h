#pragma once

#include <QDir>
#include <QLocale>
#include <QPushButton>

#include "MainWindowFixture.h"
#include "browse/LogBrowser.h"
#include "common/modSchema.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/gui/FlexGrid.h"
#include "support/ImageBuilder.h"
#include "support/LocaleScope.h"

// The real window, shown at 1024 x 768 in English (United States), over a new data base and trend
// folder, with logs stored from a built image by the real stores and opened through "View Data".
class DataViewTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        gMain().DataBasePath = dir.filePath("QV-4820.mdb");
        gMain().TrendDataFolder = dir.filePath("Data");
        QDir().mkpath(gMain().TrendDataFolder);
        CreateDatabase(gMain().DataBasePath);
        instrument.setRomNumber(4821);
        w->resize(1024, 768);
        w->show();
    }

    // Reads the saved image into `logs` and stores every record with `store` (the kind's own store).
    template <class Collection, class Store>
    void store(Collection& logs, Store store)
    {
        logs.setModelName("QV-4820");
        ASSERT_TRUE(logs.ReadBinaryLog(dir.filePath("QV4820.DAT")));
        for (qint32 i = 1; i <= logs.Count(); ++i) {
            logs.Item(i)->setInstrument(&instrument);
            store(*logs.Item(i));
        }
    }
    template <class Collection>
    void store(Collection& logs)
    {
        store(logs, [](auto& record) { record.Update(); });
    }

    // Selects the stored log of a kind (of that start when given) as the browser does and presses
    // "View Data".
    void viewData(qint32 kind, const QDateTime& at = {})
    {
        Database db(gMain().DataBasePath);
        Recordset head = at.isValid() ? db.OpenRecordset("Select SeqNo, Model From Log_head Where Types = ? And Dates = ?;",
                                                         {kind, at})
                                      : db.OpenRecordset("Select SeqNo, Model From Log_head Where Types = ?;", {kind});
        ASSERT_EQ(head.RecordCount(), 1);
        BrowseDatasType& selected = w->Browser().BrowseDatas;
        selected.Types = kind;
        selected.SeqNo = head.Fields("SeqNo").toInt();
        selected.setModelName(head.Fields("Model").toString());
        w->cmdDetail->setEnabled(true);
        w->cmdDetail->click();
    }

    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    ImageBuilder image;
    clsInstrument instrument;
    ScriptedDialogService dialogs;
};
