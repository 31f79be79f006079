// Memory image download (complete, or only the used parts of the log areas), the hand-over of the
// image to the log readers, and the FRAM dump list.

#include "link/uclQvif.h"

#include "common/SaveFileAtOnce.h"
#include "common/modBinaryDump.h"
#include "common/modMain.h"
#include "link/DumpListText.h"
#include "link/LinkClock.h"
#include "link/LinkFrame.h"
#include "link/LinkLogText.h"
#include "logs/ILogCollection.h"
#include "platform/EventWait.h"
#include "platform/VbError.h"

#include <QDateTime>
#include <QFile>

using namespace LinkFrame;

namespace {

constexpr qint32 kImageSize = 0x100000;
constexpr qint16 kBlock = 512;
constexpr qint16 kLastBlock = kImageSize / kBlock - 1;

QByteArray blockText(qint16 n)
{
    return QByteArray::number(n, 16).toUpper().rightJustified(4, '0').right(4);
}

// Closes the image however the download ends.
struct ImageCloser
{
    std::function<void()> close;
    ~ImageCloser() { close(); }
};

}  // namespace

// ---- image file ----

void uclQvif::prepareImage(const QString& path, bool create)
{
    emit DumpMessage(QStringLiteral("Initialize Local Image"));
    m_blockSize = kBlock;
    if (IrdaActive()) {
        m_irda->setImagePath(path);
        if (create)
            m_irda->CreateImage(kImageSize);
    } else if (create) {
        CreateImageFile(path, kImageSize);
    }
}

// The image stays open while the blocks arrive; each block is written once, at its offset.
void uclQvif::startDownload(const QString& path)
{
    emit DumpMessage(QStringLiteral("Get FLASH Image"));
    WriteSerialLog(LinkLogText(5569, QDateTime::currentDateTime()));
    m_binDumpPath = path;
    m_commandSucceeded = true;
    m_cancel = false;
    m_binaryRetry = false;
    m_blockFailed = false;
    gMain().LastActivityTick = LinkClock::TickCount();
    if (!IrdaActive()) {
        m_imageFile = std::make_unique<QFile>(path);
        if (!m_imageFile->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
            const QString why = m_imageFile->errorString();
            m_imageFile.reset();
            throw VbError(VbError::PathFileAccessError, why);
        }
    }
    waitTicks(10);
}

void uclQvif::closeImage()
{
    m_imageFile.reset();
}

// ---- blocks ----

bool uclQvif::readBlock(qint16 n)
{
    m_blockOffset = qint32(n) * kBlock;
    m_blockByteCount = 0;
    m_lateTextInBlock = false;
    const QByteArray text = blockText(n);
    m_irda->setBlockLength(kBlock);
    // The block wait starts afresh whatever the last command left (a rejected "MX,R," leaves 7); a
    // frame that cannot be written fails the block at once.
    m_status = kBinaryBlock;
    DataSend(MakeFrame("EP,R," + text), true);
    EventWait::WaitUntil([this] { return m_status != kBinaryBlock || m_cancel; }, -1);
    emit DumpMessage(QStringLiteral("Get FLASH Image ") + QString::fromLatin1(text));
    const bool arrived = m_status == kDone && !m_cancel;
    if (!arrived)
        m_blockFailed = true;
    return arrived;
}

qint16 uclQvif::inRecord(qint32 address, qint16 recsize, bool breakOnErased)
{
    QFile file(m_binDumpPath);
    if (!file.exists())
        throw VbError(VbError::FileNotFound, m_binDumpPath);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(address))
        throw VbError(VbError::PathFileAccessError, file.errorString());
    QByteArray block = file.read(kBlock);
    block.append(QByteArray(kBlock - block.size(), char(0xFF)));  // past the end reads erased
    const int size = recsize > 0 ? recsize : kBlock;
    bool written = false;
    bool erased = false;
    for (int at = 0; at < kBlock && !(written && erased); at += size) {
        const QByteArray record = block.mid(at, size);
        if (record.count(char(0xFF)) == record.size()) {
            erased = true;
            if (breakOnErased)
                break;
        } else {
            written = true;
        }
    }
    return qint16(2 * int(written) + int(erased));
}

bool uclQvif::GetBinDump2(qint16 sb, qint16 eb, qint16 recsize)
{
    m_commandSucceeded = true;
    m_cancel = false;
    int erasedRun = 0;
    for (qint16 n = sb; n <= eb; ++n) {
        readBlock(n);
        if (m_status == kFailed || m_cancel)
            break;
        if (recsize != 0) {
            // Three blocks in a row with an erased record: the rest of the area was never written.
            if (inRecord(qint32(n) * kBlock, recsize, true) == 2)
                erasedRun = 0;
            else if (++erasedRun >= 3)
                break;
        }
    }
    if (m_status == kDone && m_commandSucceeded && !m_cancel)
        return true;
    m_status = kReady;
    return false;
}

// ---- downloads ----

bool uclQvif::endDownload(bool logElapsed, const QDateTime& start)
{
    closeImage();
    const QDateTime now = QDateTime::currentDateTime();
    if (logElapsed) {
        // The fast download logs its end only when it succeeded.
        const bool ok = m_status == kDone && m_commandSucceeded && !m_blockFailed && !m_cancel;
        if (ok)
            WriteSerialLog(LinkLogText(5570, now, DumpListText::Elapsed(start.secsTo(now))));
    } else {
        WriteSerialLog(LinkLogText(5570, now));
    }
    // Any block that failed fails the download, so that the caller repeats it.
    if (m_status == kDone && m_commandSucceeded && !m_blockFailed && !m_cancel)
        return true;
    m_status = kReady;
    return false;
}

bool uclQvif::GetBinDump(const QString& FilePath, qint16 sb, qint16 eb)
{
    BusyScope busy(*this);
    prepareImage(FilePath, !QFile::exists(FilePath) || (sb == 0 && eb == kLastBlock));
    ImageCloser closer{[this] { closeImage(); }};
    startDownload(FilePath);
    for (qint16 n = sb; n <= eb; ++n) {
        readBlock(n);
        if (m_status == kFailed || m_cancel)
            break;
    }
    return endDownload(false, {});
}

bool uclQvif::getDumpArea(qint16 first, qint16 last, qint16 recsize)
{
    if (!GetBinDump2(last, last, 0))
        return false;
    // An area whose last block is still erased has not wrapped: it ends where the erased run starts.
    if (inRecord(qint32(last) * kBlock, recsize, false) == 1)
        GetBinDump2(first, last, recsize);
    else
        GetBinDump2(first, last, 0);
    if (m_cancel)
        return false;
    WriteSerialLog(QStringLiteral("---"));
    return true;
}

// Each 16 KiB alarm sector whose first record is written is read; its tail stops at erased records.
bool uclQvif::fastAlarmSectors()
{
    for (int k = 1; k <= 10; ++k) {
        const qint16 first = qint16(256 + 32 * (k - 1));
        const qint16 last = qint16(first + 31);
        if (!GetBinDump2(first, first, 0))
            return false;
        if (inRecord(qint32(first) * kBlock, 256, true) >= 2) {
            GetBinDump2(qint16(first + 1), qint16(first + 16), 0);
            if (m_cancel)
                return false;
            GetBinDump2(qint16(first + 17), last, 16);
            if (m_cancel)
                return false;
        }
    }
    if (m_cancel)
        return false;
    WriteSerialLog(QStringLiteral("---"));
    return true;
}

bool uclQvif::fastIntervalArea()
{
    if (!GetBinDump2(1535, 1535, 0))
        return false;
    if (inRecord(1535 * kBlock, 512, false) >= 2)
        GetBinDump2(1280, 1534, 0);
    else
        GetBinDump2(1280, 1534, 256);
    if (m_cancel)
        return false;
    WriteSerialLog(QStringLiteral("---"));
    return true;
}

bool uclQvif::GetFastBinDump(const QString& FilePath)
{
    BusyScope busy(*this);
    prepareImage(FilePath, true);
    ImageCloser closer{[this] { closeImage(); }};
    // The time logged at the end counts the pause at the start as well.
    const QDateTime start = QDateTime::currentDateTime();
    startDownload(FilePath);
    // Power events, alarm trend, snapshots, interval trend, alarm and trouble events, history and
    // setting changes; a step that fails ends the list.
    getDumpArea(0, 127, 256) && fastAlarmSectors() && getDumpArea(632, 767, 256) && fastIntervalArea()
        && getDumpArea(768, 895, 256) && getDumpArea(896, 1023, 256) && getDumpArea(1024, 1279, 512)
        && getDumpArea(128, 255, 512);
    return endDownload(true, start);
}

bool uclQvif::ReadBinDump(const QString& FilePath, ILogCollection* obj)
{
    WriteSerialLog(LinkLogText(5569, QDateTime::currentDateTime()));
    if (obj)
        obj->ReadBinaryLog(FilePath);
    WriteSerialLog(LinkLogText(5570, QDateTime::currentDateTime()));
    return true;
}

// ---- FRAM dump list ----

void uclQvif::writeDumpListPage()
{
    if (m_dumpListFile && m_dumpListFile->isOpen())
        writeDumpListLines(DumpListText::Page(m_dump.lines, m_dump.addresses));
    emit DumpMessage(DumpListText::PageMessage(m_dump.addresses));
}

void uclQvif::writeDumpListLines(const QStringList& lines)
{
    if (!m_dumpListFailure.isEmpty())
        return;
    const QByteArray bytes = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
    if (m_dumpListFile->write(bytes) != bytes.size())
        m_dumpListFailure = RefusedWriteReason(*m_dumpListFile);
}

bool uclQvif::GetRomDump2(const QString& FileNames)
{
    BusyScope busy(*this);
    const QDateTime start = QDateTime::currentDateTime();
    WriteSerialLog(LinkLogText(5569, start));
    m_dumpListFile = std::make_unique<QFile>(FileNames);
    if (!m_dumpListFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QString why = m_dumpListFile->errorString();
        m_dumpListFile.reset();
        throw VbError(VbError::PathFileAccessError, why);
    }
    m_dumpListFailure.clear();
    writeDumpListLines(DumpListText::Header(start));
    m_dump = DumpPage{};
    m_commandSucceeded = true;
    m_cancel = false;
    for (int n = 0; n <= 255; ++n) {
        m_status = kSequence;
        DataSend(MakeFrame("EF,R," + blockText(qint16(n))), true);
        WaitWhileStatus(kSequence);
        if (m_status == kFailed || m_cancel)
            break;
    }
    // The last page is completed with erased lines.
    if (m_dump.count != 0) {
        for (int i = m_dump.count; i < 16; ++i) {
            m_dump.lines[i] = QString(32, u'F');
            m_dump.addresses[i] = i > 0 ? m_dump.addresses[i - 1] + 16 : 0;
        }
        WriteDumpPage();
        m_dump.count = 0;
    }
    writeDumpListLines(DumpListText::Footer(start.secsTo(QDateTime::currentDateTime())));
    if (m_dumpListFailure.isEmpty())
        m_dumpListFailure = FlushToDisk(*m_dumpListFile);
    m_dumpListFile.reset();
    // A list the disk did not take whole is a failed step, whatever the instrument sent; it throws
    // as a list that cannot be opened does, so the caller names the file with the system's reason.
    if (!m_dumpListFailure.isEmpty()) {
        m_status = kReady;
        throw VbError(VbError::DeviceIoError, m_dumpListFailure);
    }
    if (m_status == kDone && m_commandSucceeded)
        return true;
    m_status = kReady;
    return false;
}
