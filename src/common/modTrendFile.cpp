/*
 * Reads and writes single cells of fixed 42-byte trend records, either in an open file or in an
 * in-memory copy, and builds, checks and deletes trend file paths and folders. Positions come from
 * recordBase and valueOffset. readAt and writeAt turn reads past the end into zero bytes and fill
 * gaps with zeros, so a record that was never written reads as unwritten values with no range
 * bits. TrendFileInside checks a path both as cleaned text and with links resolved. DeleteFolder
 * resolves both the target and the trend root before removeTree walks the contents.
 */
#include "common/modTrendFile.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>
#include <filesystem>

#include "common/modMain.h"
#include "platform/VbDate.h"
#include "platform/VbError.h"

namespace fs = std::filesystem;

namespace {

// Turns a failed seek into a VbError, so every positioned read or write aborts the same way.
void seekTo(QFileDevice& file, qint64 pos)
{
    if (!file.seek(pos))
        throw VbError(VbError::DeviceIoError, file.errorString());
}

// Bytes at `pos`; a read past the end of the file gives zero bytes, as an unwritten record.
QByteArray readAt(QFileDevice& file, qint64 pos, qint64 count)
{
    // The buffer starts as zeros, so a short read near the end of the file leaves the missing tail
    // as zero bytes.
    QByteArray buf(count, '\0');
    // A read at or past the end never seeks, so a record after the last written one reads as
    // Unwritten values and an empty range word.
    if (pos >= file.size())
        return buf;
    seekTo(file, pos);
    const qint64 n = file.read(buf.data(), count);
    if (n < 0)
        throw VbError(VbError::DeviceIoError, file.errorString());
    return buf;
}

// Writes at `pos`, filling a gap after the end of the file with zero bytes first.
void writeAt(QFileDevice& file, qint64 pos, const QByteArray& bytes)
{
    const qint64 size = file.size();
    // Example: with a 42-byte file, a write to record 3 (offset 84) first writes 42 zero bytes at
    // offset 42, so record 2 reads as unwritten.
    if (pos > size) {
        seekTo(file, size);
        const QByteArray gap(pos - size, '\0');
        if (file.write(gap) != gap.size())
            throw VbError(VbError::DeviceIoError, file.errorString());
    }
    seekTo(file, pos);
    if (file.write(bytes) != bytes.size())
        throw VbError(VbError::DeviceIoError, file.errorString());
}

QByteArray littleEndian(double v)
{
    QByteArray b(8, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray littleEndian(float v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

qint64 recordBase(qint32 recNo)
{
    // Records count from 1: record 1 starts at byte 0 and record 3 at byte 84. recNo must be at
    // least 1.
    return qint64(recNo - 1) * TrendFile::RecordSize;
}

qint64 valueOffset(qint16 gas)
{
    // Gas 1 sits at byte 8, after the day number, and gas 8 at byte 36, just before the range word
    // at byte 40.
    return 8 + qint64(gas - 1) * 4;
}

// True when `inner` is `root` or lies below it, comparing whole path components.
bool isWithin(const fs::path& inner, const fs::path& root)
{
    // Walks the components of root and requires inner to match each one in order; inner may have
    // further components after them.
    auto r = root.begin();
    auto i = inner.begin();
    for (; r != root.end(); ++r, ++i) {
        // A trailing separator appears as a final empty component. Skipping it lets "/a/b/" still
        // contain "/a/b/c".
        if (r->empty() && std::next(r) == root.end())
            break; // a trailing separator
        if (i == inner.end() || *i != *r)
            return false;
    }
    return true;
}

// What can go is removed; a file without write permission is not forced, and a link is removed
// itself without following it.
void removeTree(const fs::path& dir)
{
    std::error_code ec;
    // Errors end the walk or skip one entry instead of throwing; an entry whose status cannot be
    // read is left in place.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path p = it->path();
        // symlink_status looks at the link itself, so a link to a folder is not taken for a folder
        // and its target is never entered.
        const fs::file_status st = fs::symlink_status(p, ec);
        if (ec)
            continue;
        if (fs::is_directory(st)) {
            removeTree(p);
        } else if (fs::is_symlink(st) || (st.permissions() & fs::perms::owner_write) != fs::perms::none) {
            fs::remove(p, ec);
        }
    }
    fs::remove(dir, ec); // fails, as it should, when something stayed
}

} // namespace

// The day number is written first, then the value; the range word is then read back and ORed, so
// bits set earlier for other gases stay set.
void WriteTrendValue(qint32 recNo, QFileDevice& file, qint16 gas, float value, const QDateTime& dt, qint16 flagBits)
{
    const qint64 base = recordBase(recNo);
    writeAt(file, base, littleEndian(VbDate::ToDayNumber(dt)));
    // A real zero would read back as Unwritten, so it is stored as TrueZero, and ReadTrendValue
    // turns it back into 0.
    if (value == 0.0f)
        value = TrendFile::TrueZero;
    writeAt(file, base + valueOffset(gas), littleEndian(value));
    const QByteArray word = readAt(file, base + 40, 2);
    const quint16 bits = qFromLittleEndian<quint16>(word.constData()) | quint16(flagBits);
    QByteArray out(2, '\0');
    qToLittleEndian(bits, out.data());
    writeAt(file, base + 40, out);
}

void WriteTrendValue(qint32 recNo, QByteArray& records, qint16 gas, float value, double day, qint16 flagBits)
{
    // Record and gas are checked before any resize, so an index out of range never grows the
    // buffer.
    if (recNo < 1 || gas < 1 || gas > 8)
        throw VbError(VbError::SubscriptOutOfRange);
    const qint64 base = recordBase(recNo);
    // Example: record 3 needs 126 bytes. A shorter buffer grows with zero bytes, which read as
    // unwritten values and clear range bits.
    if (records.size() < base + TrendFile::RecordSize)
        records.resize(base + TrendFile::RecordSize, '\0');
    char* rec = records.data() + base;
    qToLittleEndian(day, rec);
    if (value == 0.0f)
        value = TrendFile::TrueZero;
    qToLittleEndian(value, rec + valueOffset(gas));
    // The range word at offset 40 is ORed in place, so a bit once set for a gas stays set.
    qToLittleEndian(quint16(qFromLittleEndian<quint16>(rec + 40) | quint16(flagBits)), rec + 40);
}

void ReadTrendValue(qint32 recNo, QFileDevice& file, qint16 gas, float& value, bool& flag)
{
    const qint64 base = recordBase(recNo);
    const float stored = qFromLittleEndian<float>(readAt(file, base + valueOffset(gas), 4).constData());
    const quint16 bits = qFromLittleEndian<quint16>(readAt(file, base + 40, 2).constData());
    // The flag of gas g is bit g-1 of the range word; for example, gas 3 tests bit 2 (value 4).
    flag = (bits & (1u << (gas - 1))) != 0;
    // Unwritten maps to NoData and TrueZero maps to 0; any other stored value comes back
    // unchanged.
    if (stored == TrendFile::Unwritten)
        value = TrendFile::NoData;
    else if (stored == TrendFile::TrueZero)
        value = 0.0f;
    else
        value = stored;
}

QString SafeFileName(const QString& name)
{
    QString out = name;
    // Each of these characters becomes an underscore, as do the control codes 0 to 19 below; other
    // control codes are kept.
    for (const QChar c : QStringLiteral("*<>:\\/?|\""))
        out.replace(c, QLatin1Char('_'));
    for (ushort code = 0; code <= 19; ++code)
        out.replace(QChar(code), QLatin1Char('_'));
    return out;
}

QString TrendFilePath(const QString& folderId, const QString& names)
{
    // Example: folderId "ab/cd" gives "cd/ab/<safe name>.Das" under TrendDataFolder. The two parts
    // are taken by position, so the separator is never checked.
    return QDir(gMain().TrendDataFolder).filePath(folderId.right(2) + QLatin1Char('/') + folderId.left(2)
                                                  + QLatin1Char('/') + SafeFileName(names) + QStringLiteral(".Das"));
}

QString TrendFileInside(const QString& root, const QString& folderId, const QString& names)
{
    if (root.isEmpty() || names.isEmpty())
        return {};
    const QString path = QDir::cleanPath(QDir(root).filePath(folderId.right(2) + QLatin1Char('/') + folderId.left(2)
                                                             + QLatin1Char('/') + SafeFileName(names)
                                                             + QStringLiteral(".Das")));
    const QString cleanRoot = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    const QFileInfo file(QFileInfo(path).absoluteFilePath());
    // This first check works on text only: after cleanPath removes ".." parts, the path must still
    // start with the root plus a separator, so a sibling "rootX" does not pass.
    if (!file.absoluteFilePath().startsWith(cleanRoot + u'/'))
        return {};
    // This second check resolves links. canonicalFilePath is empty for a path that does not exist,
    // so the file's folder must exist and resolve inside the resolved root.
    const QString canonRoot = QFileInfo(cleanRoot).canonicalFilePath();
    const QString canonDir = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (canonRoot.isEmpty() || canonDir.isEmpty() || !(canonDir + u'/').startsWith(canonRoot + u'/'))
        return {};
    // Returns the cleaned absolute path, not the one with links resolved.
    return file.absoluteFilePath();
}

void DeleteFolder(const QString& path)
{
    const QString rootText = gMain().TrendDataFolder;
    // Nothing is done without a path or a configured trend root.
    if (path.trimmed().isEmpty() || rootText.trimmed().isEmpty())
        return;
    std::error_code ec;
    const fs::path target = fs::absolute(fs::path(path.toStdString()), ec).lexically_normal();
    // A path that reduces to a file system root is refused outright.
    if (ec || target == target.root_path())
        return;
    // A link named as the folder is not followed: only the folder itself would be deleted through it.
    if (fs::is_symlink(fs::symlink_status(target, ec)) || !fs::is_directory(fs::symlink_status(target, ec)))
        return;
    // weakly_canonical resolves the root even when its tail does not exist; the target, in
    // contrast, must exist for canonical below.
    const fs::path realRoot = fs::weakly_canonical(fs::absolute(fs::path(rootText.toStdString())), ec);
    if (ec || realRoot == realRoot.root_path())
        return;
    const fs::path realTarget = fs::canonical(target, ec);
    // The target may be the root itself, which empties and removes the whole trend folder.
    if (ec || !isWithin(realTarget, realRoot))
        return;
    removeTree(realTarget);
}
