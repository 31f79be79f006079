#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>

#include <functional>

#include "app/window/CaptionFit.h"
#include "app/window/StartupFixture.h"
#include "app/window/frmMain.h"
#include "platform/gui/ScreenTwips.h"

// Every caption of the data view page can be read in full at the window's design size, in table
// and in graph mode, in both languages.

namespace {

class DataViewCaptionFit : public StartupFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        LoadResStrings(GetParam());
    }
};

TEST_P(DataViewCaptionFit, EveryCaptionFitsInBothModes)
{
    frmMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    w.resize(ScreenTwips::ToPixelsX(11910, &w), ScreenTwips::ToPixelsY(9570, &w));
    QApplication::processEvents();
    w.ShowPageFrame(3);
    w.fraIr->setProperty("Tag", QStringLiteral("True"));
    for (int mode : {0, 1}) {
        w.optBrowse[size_t(mode)]->setChecked(true);
        w.Form_Resize();
        QApplication::processEvents();
        const QStringList cut = CaptionsThatDoNotFit(&w);
        EXPECT_TRUE(cut.isEmpty()) << "mode " << mode << ":\n  " << cut.join("\n  ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothTables, DataViewCaptionFit, ::testing::Values("en", "ja"));

}  // namespace

// The same with a log of every kind open: its series boxes carry the gases' names and scales, its
// table headings too, and its date column dates with four-digit years.
#include <QLocale>

#include "app/data/DataViewWindowFixture.h"
#include "logs/alarm/clsAlarms.h"
#include "logs/events/clsAlarmEvents.h"
#include "logs/events/clsTroubleEvents.h"
#include "logs/history/clsHistorys.h"
#include "logs/interval/clsIntervals.h"
#include "logs/power/clsPowerEvents.h"
#include "logs/setting/clsSettingEvents.h"
#include "logs/snapshot/clsSnapShots.h"
#include "qvsim/DefaultImage.h"

namespace {

struct Language
{
    const char* strings;
    QLocale::Language locale;
    QLocale::Territory territory;
};

// The test's name in the listings: its string table, not the bytes of the struct.
void PrintTo(const Language& l, std::ostream* os)
{
    *os << l.strings;
}

class DataViewCaptionFitWithLog : public DataViewWindowTest, public ::testing::WithParamInterface<Language>
{
protected:
    void SetUp() override
    {
        DataViewWindowTest::SetUp();
        LoadResStrings(GetParam().strings);
        image.bytes(0, DefaultImage());
        storeAll<clsIntervals, clsAlarms, clsHistorys, clsSnapShots, clsAlarmEvents, clsTroubleEvents, clsPowerEvents,
                 clsSettingEvents>();
        // The default image has no sensor change; one stored as a download stores it.
        Database db(gMain().DataBasePath);
        db.Execute("Insert Into Log_head (SeqNo, Model, Types, SerialNo, UserID, Dates) "
                   "Values (800, 'QV-4820', 8, 'SN-8', 'Bob', ?);",
                   {kLongest});
        db.Execute("Insert Into SensorHistory (RelNo, Dates, SensorNo, gasName, FullScale) Values (800, ?, 1, 'CO', 500);",
                   {kLongest});
        w->resize(ScreenTwips::ToPixelsX(11910, w.get()), ScreenTwips::ToPixelsY(9570, w.get()));
        QApplication::processEvents();
    }
    template <class... Collections>
    void storeAll()
    {
        (storeNew<Collections>(), ...);
    }
    template <class Collection>
    void storeNew()
    {
        Collection logs;
        store(logs);
    }
    // The first stored log of each kind, by its start.
    QList<QPair<qint32, QDateTime>> firstOfEachKind()
    {
        Database db(gMain().DataBasePath);
        Recordset rs = db.OpenRecordset("Select Types, Min(Dates) As First From Log_head Group By Types;", {});
        QList<QPair<qint32, QDateTime>> kinds;
        for (; !rs.Eof(); rs.MoveNext())
            kinds.append({rs.Fields("Types").toInt(), rs.Fields("First").toDateTime()});
        return kinds;
    }
    // The mode is chosen as the operator chooses it: the graph mode draws the graph and shows the
    // series boxes of the channels in use, which only ticking the option would leave hidden.
    QStringList cutIn(int mode)
    {
        w->optBrowse[size_t(mode)]->click();
        QApplication::processEvents();
        return CaptionsThatDoNotFit(w.get());
    }

    // A date as long as a short date with a four-digit year and a 12-hour time gets.
    const QDateTime kLongest{QDate(2024, 12, 28), QTime(22, 58, 58)};
    LocaleScope language{QLocale(GetParam().locale, GetParam().territory)};
};

TEST_P(DataViewCaptionFitWithLog, ATrendsSeriesBoxesAndHeadingsFitInBothModes)
{
    // The design size, a 1600 x 1000 window, and the window maximised on the screen.
    const struct {
        const char* name;
        std::function<void()> size;
    } sizes[] = {
        {"design", [] {}},
        {"1600 x 1000", [this] { w->resize(1600, 1000); }},
        {"maximised", [this] { w->showMaximized(); }},
    };
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.name);
        s.size();
        QApplication::processEvents();
        for (qint32 kind : {1, 2}) {
            viewData(kind, kind == 1 ? QDateTime(QDate(2024, 5, 14), QTime(9, 10, 0)) : QDateTime());
            for (int mode : {0, 1}) {
                const QStringList cut = cutIn(mode);
                EXPECT_TRUE(cut.isEmpty()) << "kind " << kind << " mode " << mode << " at " << w->width() << " x "
                                           << w->height() << ":\n  " << cut.join("\n  ").toStdString();
            }
        }
    }
}

TEST_P(DataViewCaptionFitWithLog, EveryKindsTableShowsItsHeadingsAndDatesInFull)
{
    const auto kinds = firstOfEachKind();
    ASSERT_EQ(kinds.size(), 13) << "every kind the data view opens";
    for (const auto& [kind, first] : kinds) {
        viewData(kind, first);
        const QStringList cut = cutIn(0);
        EXPECT_TRUE(cut.isEmpty()) << "kind " << kind << ":\n  " << cut.join("\n  ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DataViewCaptionFitWithLog,
                         ::testing::Values(Language{"en", QLocale::English, QLocale::UnitedStates},
                                           Language{"ja", QLocale::Japanese, QLocale::Japan}),
                         [](const auto& info) { return std::string(info.param.strings); });

} // namespace
