#pragma once

// The program's exit status, so that a station script can tell how a run ended.
namespace ExitStatus {
inline constexpr int Complete = 0;            // the automatic run ended complete, or the window was closed
inline constexpr int AlreadyRunning = 1;      // another copy of the program runs for this user
inline constexpr int AutomaticRunFailed = 2;  // the automatic mode ended the program without a complete run
inline constexpr int DataFolderUnusable = 3;  // the data folder, the data base or its lock file cannot be used
inline constexpr int DataBaseInUse = 4;       // another user holds the data base
}  // namespace ExitStatus
