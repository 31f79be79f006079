#pragma once

#include "platform/VbError.h"

// An error of the data base engine or of its record sets, reaching the caller as the original's
// data access errors did: the number says what kind, the description is the engine's own text.
class DbError : public VbError
{
public:
    enum : int {
        EngineError = 3000,           // a statement or query the engine refused; text from the engine
        NoCurrentRecord = 3021,       // a field read or a move past the end of a record set
        CouldNotFindFile = 3024,      // opening a data base file that does not exist
        DatabaseAlreadyExists = 3204, // creating a data base over an existing file
        DataBaseLocked = 3260,        // another program held the data base longer than the wait
        ItemNotFound = 3265,          // a field name the record set does not have
    };

    DbError(int number, const QString& description, const QString& statement = {})
        : VbError(number, description), m_statement(statement)
    {
    }

    // The SQL text that failed, for logs; empty for errors that are not about a statement.
    const QString& Statement() const noexcept { return m_statement; }

private:
    QString m_statement;
};
