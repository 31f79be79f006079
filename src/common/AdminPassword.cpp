/*
 * Hashes and checks the administrator password with the system crypt library. Both paths
 * upper-case the text and go through hashWith. A check hashes the typed text again, with the
 * stored hash as the setting, and compares the two results in constant time.
 */
#include "common/AdminPassword.h"

#include <crypt.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

// crypt_data is large; keep it off the stack and wiped afterwards.
struct CryptData
{
    crypt_data data;
    CryptData() { std::memset(&data, 0, sizeof data); }
    ~CryptData() { explicit_bzero(&data, sizeof data); }
};

QByteArray hashWith(const QString& password, const QByteArray& setting)
{
    // Upper-casing before hashing makes the match ignore case; the plain bytes are wiped once
    // crypt_r has read them.
    QByteArray phrase = password.toUpper().toUtf8();
    auto cd = std::make_unique<CryptData>();
    const char* out = crypt_r(phrase.constData(), setting.constData(), &cd->data);
    explicit_bzero(phrase.data(), phrase.size());
    // A failed crypt gives null or a text starting with "*".
    if (!out || out[0] != '$')
        return {};
    return QByteArray(out);
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    // Every byte is compared wherever a difference lies, so the time taken does not depend on
    // where a mismatch starts.
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

QString HashAdminPassword(const QString& password)
{
    // The system's preferred method (yescrypt) with its default cost and a salt from the OS.
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    if (!crypt_gensalt_rn(nullptr, 0, nullptr, 0, setting, sizeof setting))
        throw std::runtime_error("no password hash method available");
    const QByteArray hash = hashWith(password, QByteArray(setting));
    if (hash.isEmpty())
        throw std::runtime_error("password hash failed");
    return QString::fromLatin1(hash);
}

bool AdminPasswordMatches(const QString& storedHash, const QString& typed)
{
    if (!IsAdminPasswordHash(storedHash))
        return false;
    const QByteArray stored = storedHash.toLatin1();
    // The stored hash serves as the setting: crypt reads its method, cost and salt from its front,
    // so an equal result means the same upper-cased password.
    const QByteArray hash = hashWith(typed, stored);
    return !hash.isEmpty() && sameBytes(hash, stored);
}

bool IsAdminPasswordHash(const QString& stored)
{
    return stored.startsWith(QLatin1Char('$'));
}

QString DefaultAdminPassword(const QString& languageCode)
{
    return languageCode == QLatin1String("EN") ? QStringLiteral("zup") : QStringLiteral("Lomba");
}
