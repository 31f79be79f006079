#pragma once

#include <QDir>
#include <QLocale>
#include <QPushButton>

#include "app/window/MainWindowFixture.h"
#include "app/data/LogBrowser.h"
#include "common/modSchema.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/gui/FlexGrid.h"
#include "support/ImageBuilder.h"
#include "support/LocaleScope.h"

// The shown main window over a new data base and trend folder, with logs stored by the real stores
// from a built image and opened as "View Data" opens them.
class DataViewWindowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        useNewDataBase();
        instrument.setRomNumber(4821);
        w->resize(1024, 768);
        w->show();
    }

    // Stores every log the collection reads from the image saved as QV4820.DAT.
    template <class Collection>
    void store(Collection& logs)
    {
        logs.setModelName("QV-4820");
        ASSERT_TRUE(image.save(dir.filePath("QV4820.DAT")));
        ASSERT_TRUE(logs.ReadBinaryLog(dir.filePath("QV4820.DAT")));
        for (qint32 i = 1; i <= logs.Count(); ++i) {
            logs.Item(i)->setInstrument(&instrument);
            if constexpr (requires { logs.Item(i)->HistoryUpdate(); })
                logs.Item(i)->HistoryUpdate();
            else
                logs.Item(i)->Update();
        }
    }

    // Selects the stored log of a kind (and start) as the browser does and presses "View Data".
    void viewData(qint32 kind, const QDateTime& at = {})
    {
        selectStored(kind, at);
        w->cmdDetail->click();
    }

    // Selects the stored log of a kind (and start) as the browser does.
    void selectStored(qint32 kind, const QDateTime& at = {})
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
    }

    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    ImageBuilder image;
    clsInstrument instrument;
    ScriptedDialogService dialogs;
};
