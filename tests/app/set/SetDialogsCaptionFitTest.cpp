#include <QApplication>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "app/set/SetDialogModel.h"
#include "app/set/frmInert.h"
#include "app/set/frmSensor.h"
#include "app/window/CaptionFit.h"
#include "common/ResourceTexts.h"
#include "instrument/clsInstrument.h"

// Every caption of the sensor and inert gas dialogs can be read in full, in both languages.

namespace {

class SetDialogsCaptionFit : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override { LoadResStrings(GetParam()); }
    void TearDown() override { LoadResStrings("en"); }
};

TEST_P(SetDialogsCaptionFit, BothDialogsFit)
{
    clsInstrument inst;
    SetMethaneTwoRanges(inst, 4);
    inst.setI2C(4, 1);
    frmSensor sensor;
    sensor.setInstrument(&inst);
    sensor.setGasIndex(4);
    sensor.Form_Load();
    sensor.show();
    QApplication::processEvents();
    QStringList cut = CaptionsThatDoNotFit(&sensor);
    EXPECT_TRUE(cut.isEmpty()) << "sensor, alarm tab:\n  " << cut.join("\n  ").toStdString();
    sensor.tabControl1->setCurrentIndex(1);
    QApplication::processEvents();
    cut = CaptionsThatDoNotFit(&sensor);
    EXPECT_TRUE(cut.isEmpty()) << "sensor, calibration tab:\n  " << cut.join("\n  ").toStdString();

    frmInert inert;
    inert.setInstrument(&inst);
    inert.Form_Load();
    inert.show();
    QApplication::processEvents();
    cut = CaptionsThatDoNotFit(&inert);
    EXPECT_TRUE(cut.isEmpty()) << "inert:\n  " << cut.join("\n  ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothTables, SetDialogsCaptionFit, ::testing::Values("en", "ja"));

}  // namespace
