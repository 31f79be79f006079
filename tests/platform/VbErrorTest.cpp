/*
 * Checks that an error carries its number and a description: the standard text for a known number,
 * a generic text for an unknown one, or the text given, also found in what().
 */
#include <gtest/gtest.h>

#include "platform/VbError.h"

TEST(VbError, CarriesNumberAndText)
{
    const struct { int number; const char* text; } cases[] = {
        {9, "Subscript out of range"},
        {13, "Type mismatch"},
        {53, "File not found"},
        {6, "Overflow"},
        {12345, "Application-defined or object-defined error"},
    };
    for (const auto& c : cases) {
        const VbError e(c.number);
        EXPECT_EQ(e.Number(), c.number);
        EXPECT_EQ(e.Description(), c.text);
        EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos);
    }
    const VbError own(5, "Bad gas index");
    EXPECT_EQ(own.Description(), "Bad gas index");
}
