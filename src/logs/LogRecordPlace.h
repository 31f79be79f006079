#pragma once

#include <QString>

class clsInstrument;

// Where a log record belongs: its key in the collection, its SeqNo, the model and the instrument it
// was read from, and the data base its store and read-back open (the program's data base when the
// record was last cleared).
class LogRecordPlace
{
public:
    const QString& ModelName() const { return m_modelName; }
    void setModelName(const QString& v) { m_modelName = v; }
    const QString& Key() const { return m_key; }
    void setKey(const QString& v) { m_key = v; }
    qint32 SeqNo() const { return m_seqNo; }
    void setSeqNo(qint32 v) { m_seqNo = v; }
    clsInstrument* Instrument() const { return m_instrument; }
    void setInstrument(clsInstrument* v) { m_instrument = v; }
    const QString& DbPath() const { return m_dbPath; }
    void setDbPath(const QString& v) { m_dbPath = v; }

protected:
    QString m_key;
    qint32 m_seqNo = 0;
    QString m_modelName;
    clsInstrument* m_instrument = nullptr;
    QString m_dbPath;
};
