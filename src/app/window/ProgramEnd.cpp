/*
 * Keeps the last end request and the handler in function-local statics. EndProgram records the
 * code before it calls the handler, so ProgramEndRequested reports it even when no handler is set.
 */
#include "app/window/ProgramEnd.h"

#include "link/SerialTransport.h"

#include <cstdlib>

namespace {

std::function<void(int)>& handler()
{
    static std::function<void(int)> h;
    return h;
}

std::optional<int>& requested()
{
    static std::optional<int> code;
    return code;
}

}  // namespace

void EndProgram(int exitCode)
{
    requested() = exitCode;
    if (handler())
        handler()(exitCode);
}

void setProgramEndHandler(std::function<void(int)> h)
{
    handler() = std::move(h);
}

std::optional<int> ProgramEndRequested()
{
    return requested();
}

void resetProgramEnd()
{
    requested().reset();
}

void EndProcess(int exitCode)
{
    // The ports are closed before std::exit, which ends the process at once.
    SerialTransport::CloseEveryPort();
    std::exit(exitCode);
}
