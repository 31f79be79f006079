#pragma once

#include "logs/ILogCollection.h"
#include "logs/StoreSession.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class clsInstrument;

// What a log loader needs of one log kind's collection: the image read, the records found and
// their store. Each log kind's collection is put behind it by LogCollectionOf.
// The image read (ReadBinaryLog) is the collection interface that the link's ReadBinDump calls.
class LogCollection : public ILogCollection
{
public:
    virtual void setModelName(const QString& name) = 0;
    virtual qint32 Count() const = 0;
    virtual QString FailLine() const = 0;
    // Stores record `index` (1 to Count) under `instrument`; false when the store reported an error.
    virtual bool Store(qint32 index, clsInstrument& instrument) = 0;
    // Why the last store that returned false failed, where its record kept it.
    virtual QString StoreFailure() const { return {}; }
    // Logs found in the image that the read left out, so they are not stored.
    virtual qint32 Skipped() const { return 0; }
    // Commits the stores' shared transaction after the last store; a failed commit throws.
    virtual void FinishStores() {}
};

// A collection class with the usual members (setModelName, ReadBinaryLog, Count, Item(index),
// FailLine) and records with setInstrument; `store` runs the record's store operation and says
// whether it succeeded.
template <typename Collection, typename StoreFn>
class LogCollectionOf : public LogCollection
{
public:
    explicit LogCollectionOf(StoreFn store) : m_store(std::move(store)) {}

    void setModelName(const QString& name) override { m_collection.setModelName(name); }
    bool ReadBinaryLog(const QString& fpath) override { return m_collection.ReadBinaryLog(fpath); }
    qint32 Count() const override { return m_collection.Count(); }
    QString FailLine() const override { return m_collection.FailLine(); }
    bool Store(qint32 index, clsInstrument& instrument) override
    {
        auto record = m_collection.Item(index);
        if (!record)
            return false;
        record->setInstrument(&instrument);
        const bool stored = m_store(*record);
        if constexpr (requires { record->FailReason(); }) {
            if (!stored)
                m_storeFailure = record->FailReason();
        }
        return stored;
    }
    QString StoreFailure() const override { return m_storeFailure; }
    qint32 Skipped() const override
    {
        if constexpr (requires(const Collection& c) { c.Skipped(); })
            return m_collection.Skipped();
        return 0;
    }

    void FinishStores() override
    {
        if constexpr (requires(const Collection& c) { c.Session(); }) {
            if (StoreSession* session = m_collection.Session())
                session->Finish();
        }
    }

    Collection& collection() { return m_collection; }

private:
    Collection m_collection;
    StoreFn m_store;
    QString m_storeFailure;
};

template <typename Collection, typename StoreFn>
std::unique_ptr<LogCollection> makeLogCollection(StoreFn store)
{
    return std::make_unique<LogCollectionOf<Collection, StoreFn>>(std::move(store));
}
