#pragma once

#include "common/IniValue.h"
#include "common/clsToken.h"
#include "platform/VbError.h"

#include <QString>
#include <optional>

// Reading the values of one settings file line, shared by the program's lines and the default
// instrument's lines.
namespace IniRead {

// The values of one line. A position the line does not have gives no value, so the destination
// keeps what it holds.
class IniLine
{
public:
    explicit IniLine(const clsToken& token)
        : m_token(token)
    {
    }

    std::optional<QString> value(int i) const
    {
        if (i >= m_token.TokenCount())
            return std::nullopt;
        return m_token.Tokens(i);
    }

    void text(int i, QString& target) const
    {
        if (auto v = value(i))
            target = *v;
    }
    void boolean(int i, bool& target) const
    {
        if (auto v = value(i))
            target = IniValue::Boolean(*v);
    }
    void int16(int i, qint16& target, qint16 fallback) const
    {
        if (auto v = value(i))
            target = IniValue::Int16(*v, fallback);
    }
    // A number outside `least` to `most` cannot be kept: it throws, so the line is skipped and reported.
    void int16Within(int i, qint16& target, qint16 fallback, qint16 least, qint16 most) const
    {
        if (auto v = value(i)) {
            const qint16 n = IniValue::Int16(*v, fallback);
            if (n < least || n > most)
                throw VbError(VbError::InvalidPropertyValue);
            target = n;
        }
    }
    void int32(int i, qint32& target, qint32 fallback) const
    {
        if (auto v = value(i))
            target = IniValue::Int32(*v, fallback);
    }
    void single(int i, float& target, float fallback) const
    {
        if (auto v = value(i))
            target = IniValue::Single(*v, fallback);
    }
    // For setters: calls `apply` with the converted value when the line has it.
    template <typename F>
    void int16To(int i, qint16 fallback, F apply) const
    {
        if (auto v = value(i))
            apply(IniValue::Int16(*v, fallback));
    }
    template <typename F>
    void int32To(int i, qint32 fallback, F apply) const
    {
        if (auto v = value(i))
            apply(IniValue::Int32(*v, fallback));
    }
    template <typename F>
    void singleTo(int i, float fallback, F apply) const
    {
        if (auto v = value(i))
            apply(IniValue::Single(*v, fallback));
    }

private:
    const clsToken& m_token;
};

// STEL and TWA of exactly -1 stand for "not set".
inline float alarmPoint(float value)
{
    return value == -1.0f ? -10000.0f : value;
}

// A channel (1..6) or entry number. A text that is no number passes the line over (nullopt); a
// number out of range throws, so the line is skipped and reported.
inline std::optional<qint16> lineIndex(const IniLine& l, int position, int last)
{
    const std::optional<QString> text = l.value(position);
    if (!text || !IniValue::Number(*text))
        return std::nullopt;
    const qint16 n = IniValue::Int16(*text, 0);
    if (n < 1 || n > last)
        throw VbError(VbError::SubscriptOutOfRange);
    return static_cast<qint16>(n - 1);
}

}  // namespace IniRead
