/*
 * Accepts an ID box's text only when it fits the limit and every character passes IsIdKey and is
 * not a backspace.
 */
#include "app/set/IdTextValidator.h"

#include "common/modHelpers.h"

QValidator::State IdTextValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    if (input.size() > m_limit)
        return Invalid;
    for (QChar c : input)
        if (c.unicode() == 8 || !IsIdKey(c.unicode()))
            return Invalid;
    return Acceptable;
}
