#pragma once

#include <functional>

// The fillers of the pages whose code comes separately from the main window's. The page switch
// runs a page's filler before it shows the page; while a filler is unset, its page is shown as
// it is.
struct PageFillers
{
    std::function<void()> ShowSettings;         // Set page
    std::function<void()> ShowCalHistoryList;   // Last Calibration page: calibration due list
    std::function<void()> ShowBumpHistoryList;  // Last Calibration page: bump test due list
    std::function<void()> LoadSerialList;       // time summary page
};
