#pragma once

#include <QString>

// An alarm trend log. So far it holds only the model name its data base queries use; the log's
// header, samples and store come with the alarm trend log itself.
class clsAlarm
{
public:
    const QString& ModelName() const { return m_ModelName; }
    void setModelName(const QString& value) { m_ModelName = value; }

private:
    QString m_ModelName;
};
