#pragma once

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
