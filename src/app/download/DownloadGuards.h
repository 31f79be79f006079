#pragma once

#include <exception>

// Counts a running transfer for as long as it lives, however the transfer ends.
class TransferScope
{
public:
    explicit TransferScope(int& count) : m_count(count) { ++m_count; }
    ~TransferScope() { --m_count; }
    TransferScope(const TransferScope&) = delete;
    TransferScope& operator=(const TransferScope&) = delete;

private:
    int& m_count;
};

// Runs one step with the instrument; an error raised on the way (a file that cannot be written,
// a line that went away) is the step's failure, reported like any other.
template <typename Step>
bool StepSucceeded(Step step)
{
    try {
        return step();
    } catch (const std::exception&) {
        return false;
    }
}
