#pragma once

#include <QString>

// Another program that holds the manager's data base: a connection of its own with an exclusive
// transaction open, so every statement of the manager finds the data base locked until released.
class SimDatabaseHold
{
public:
    explicit SimDatabaseHold(QString path);
    ~SimDatabaseHold();
    SimDatabaseHold(const SimDatabaseHold&) = delete;
    SimDatabaseHold& operator=(const SimDatabaseHold&) = delete;

    // False with an error text when the data base cannot be opened or locked.
    bool take(QString* error);
    void release();
    bool held() const { return m_held; }

private:
    QString m_path;
    QString m_connection;
    bool m_held = false;
};
