#pragma once

#include <QValidator>

// What an ID box may hold, however the text arrives (typed, pasted, dropped): at most `limit`
// characters, each a blank, "*", "-", "_", a digit or a letter (typed letters become capitals
// through the box's key filter).
class IdTextValidator : public QValidator
{
public:
    IdTextValidator(int limit, QObject* parent) : QValidator(parent), m_limit(limit) {}
    State validate(QString& input, int& pos) const override;

private:
    int m_limit;
};
