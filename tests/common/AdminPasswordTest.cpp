/*
 * Checks the admin-password helpers: a salted hash that matches without regard to case, refusal of
 * anything that is not such a hash, the default password per language, and the older two-pass
 * scramble that earlier entries used.
 */
#include <gtest/gtest.h>

#include "common/AdminPassword.h"
#include "common/PasswordScramble.h"
#include "platform/VbError.h"

TEST(AdminPassword, MatchesWithoutRegardToCase)
{
    const QString stored = HashAdminPassword(QStringLiteral("Abc"));
    EXPECT_TRUE(AdminPasswordMatches(stored, QStringLiteral("aBC")));
    EXPECT_TRUE(AdminPasswordMatches(stored, QStringLiteral("ABC")));
    EXPECT_FALSE(AdminPasswordMatches(stored, QStringLiteral("Abcd")));
    EXPECT_FALSE(AdminPasswordMatches(stored, QString()));
}

TEST(AdminPassword, HashIsSaltedAndHoldsNoPassword)
{
    // Two hashes of the same password differ because each carries its own salt. Neither may hold
    // the password as plain text or in its twice-scrambled older form.
    const QString a = HashAdminPassword(QStringLiteral("zup"));
    const QString b = HashAdminPassword(QStringLiteral("zup"));
    EXPECT_NE(a, b);
    for (const QString& h : {a, b}) {
        EXPECT_TRUE(IsAdminPasswordHash(h));
        EXPECT_FALSE(h.contains(QStringLiteral("zup"), Qt::CaseInsensitive));
        EXPECT_FALSE(h.contains(EncodePassword(EncodePassword(QStringLiteral("zup")))));
        // The settings file's reader must take it back as one value.
        EXPECT_FALSE(h.contains(QLatin1Char('\t')) || h.contains(QLatin1Char('\'')) || h.contains(QLatin1Char(';')));
    }
}

TEST(AdminPassword, NoHashMatchesNothing)
{
    // Empty, malformed and older scrambled values are not hashes, so no password matches them, not
    // even an older entry's own password.
    for (const char* stored : {"", "$", "$y$broken", "FKTJTJFKRJHK", "zup"})
        EXPECT_FALSE(AdminPasswordMatches(QString::fromLatin1(stored), QStringLiteral("zup"))) << stored;
}

TEST(AdminPassword, LanguageDefaults)
{
    EXPECT_EQ(DefaultAdminPassword(QStringLiteral("EN")), QStringLiteral("zup"));
    EXPECT_EQ(DefaultAdminPassword(QStringLiteral("JP")), QStringLiteral("Lomba"));
}

TEST(PasswordScramble, OlderEntriesDecode)
{
    struct Case
    {
        const char* scrambledTwice;
        const char* password;
    };
    // Older entries were scrambled twice, so two decodes recover the password and two encodes give
    // back the stored text; an empty text stays empty.
    for (const Case& c : {Case{"FKTJTJFKRJHK", "zup"}, Case{"", ""}}) {
        const QString text = QString::fromLatin1(c.scrambledTwice);
        EXPECT_EQ(DecodePassword(DecodePassword(text)), QString::fromLatin1(c.password));
        EXPECT_EQ(EncodePassword(EncodePassword(QString::fromLatin1(c.password))), text);
    }
}

TEST(PasswordScramble, RoundTripAndOddTail)
{
    const QString password = QStringLiteral("Lomba 12~!");
    // Each character encodes to two, and decoding reads pairs. A single trailing character is
    // dropped, so a lone one decodes to an empty string.
    EXPECT_EQ(EncodePassword(password).size(), 2 * password.size());
    EXPECT_EQ(DecodePassword(EncodePassword(password)), password);
    EXPECT_EQ(DecodePassword(EncodePassword(password) + QLatin1Char('F')), password);
    EXPECT_EQ(DecodePassword(QStringLiteral("F")), QString());
}

TEST(PasswordScramble, PairWithoutCharacterIsAnError)
{
    try {
        // A pair that stands for no character raises a VbError with InvalidProcedureCall.
        DecodePassword(QStringLiteral("AA"));
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), VbError::InvalidProcedureCall);
    }
}
