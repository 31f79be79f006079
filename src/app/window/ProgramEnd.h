#pragma once

#include <functional>
#include <optional>

// Ends the program at once, without the main window's shut-down. The program installs the real end
// at start; without one the request is only remembered, so tests can see it.
void EndProgram(int exitCode = 0);
void setProgramEndHandler(std::function<void(int)> handler);

// The program's real end, the handler it installs: closes every serial port still open (their lock
// files go with them, which no end of the process would remove), then ends the process with
// `exitCode` at once.
void EndProcess(int exitCode);

// The exit code of the last request since the last reset; none when nothing asked to end.
std::optional<int> ProgramEndRequested();
void resetProgramEnd();
