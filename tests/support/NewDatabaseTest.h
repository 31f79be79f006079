#pragma once

#include "common/modMain.h"
#include "common/modSchema.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A test on a new, empty data base in a folder of its own; the program's globals are reset before
// and after it.
class NewDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        resetMainGlobals();
        gMain().DataBasePath = dir.filePath("QV-4820.mdb");
        CreateDatabase(gMain().DataBasePath);
    }
    void TearDown() override { resetMainGlobals(); }

    QTemporaryDir dir;
};
