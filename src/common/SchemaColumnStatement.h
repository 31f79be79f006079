#pragma once

#include "common/modSchema.h"

namespace Schema {

// The statement that adds one column of `table` to a file that lacks it.
QString AddColumnStatement(const Table& table, const Column& column);

}  // namespace Schema
