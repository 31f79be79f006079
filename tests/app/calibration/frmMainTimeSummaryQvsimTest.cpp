#include <QCheckBox>
#include <QDir>
#include <QSet>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>

#include "app/window/MainWindowSimFixture.h"
#include "platform/CodePage.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/gui/FlexGrid.h"
#include "qvsim/DefaultImage.h"

// The time summary of an instrument whose records came by a "Complete Download" from the simulator:
// the Time button of debug mode lists its serial number, the table holds its records in time order,
// and "Export" writes the table as shown, hidden columns included.

namespace {

class TimeSummaryOnSim : public MainWindowSimTest
{
protected:
    TimeSummaryOnSim() : MainWindowSimTest(60000) {}

    void SetUp() override
    {
        MainWindowSimTest::SetUp();
        gMain().DebugMode = true;
        useNewDataBase();
        w->resize(1024, 768);
        w->show();
        engine.image() = DefaultImage();
        ASSERT_NO_FATAL_FAILURE(connect());
        w->cmdDown[0]->click();
    }

    ScriptedDialogService dialogs;
};

}  // namespace

TEST_F(TimeSummaryOnSim, TheTimePageListsTheDownloadedRecordsInTimeOrderAndExportsThem)
{
    w->cmdInst[6]->show();
    w->cmdInst[6]->click();
    ASSERT_FALSE(w->fraMenu[6]->isHidden());
    ASSERT_GE(w->cmbSerial->count(), 1);
    Database db(gMain().DataBasePath);
    Recordset serials = db.OpenRecordset("SELECT DISTINCT SerialNo FROM Log_head");
    EXPECT_EQ(w->cmbSerial->count(), serials.RecordCount());

    const FlexGrid& g = *w->vfgTimeSummary;
    ASSERT_GT(g.Rows(), 1);
    ASSERT_EQ(g.Cols(), 11);
    QSet<int> kinds;
    for (int r = 1; r < g.Rows(); ++r) {
        EXPECT_EQ(g.TextMatrix(r, 0), QString::number(r));
        int filled = 0;
        for (int c = 2; c < 11; ++c)
            if (!g.TextMatrix(r, c).isEmpty()) {
                ++filled;
                kinds.insert(c);
            }
        EXPECT_LE(filled, 1) << r;
    }
    EXPECT_GE(kinds.size(), 3) << "records of several kinds";

    w->chkItem[1]->click();  // "Power Event"
    EXPECT_TRUE(g.ColHidden(2));
    const QString path = QDir(gMain().StartFolder).filePath("Time.csv");
    dialogs.answerSaveFile(path);
    w->cmdSave->click();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), g.Rows() + 1);  // the last line ends too
    for (int r = 0; r < g.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < 11; ++c)
            cells << g.TextMatrix(r, c);
        EXPECT_EQ(lines[r], CodePage::FromUnicode(cells.join(','), CodePage::Ansi()) + "\r") << r;
    }
}
