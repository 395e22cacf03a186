/*
 * Checks the small helpers for encryption, digests, curves, shuffling, version numbers and time
 * against fixed results. Most cases are pure calls; the digest and version tests need the engine
 * fixture for a folder on disk and for host settings. The shuffle test depends on a seeded random
 * generator, and the time test on the time zone of the process.
 */
#include "Engine/Core/Files.h"
#include "Engine/Core/Random.h"
#include "Frameworks/Velkor/Utils/AESUtil.h"
#include "Frameworks/Velkor/Utils/ApplicationUtils.h"
#include "Frameworks/Velkor/Utils/ArrayUtil.h"
#include "Frameworks/Velkor/Utils/BezierCurve.h"
#include "Frameworks/Velkor/Utils/HashUtil.h"
#include "Frameworks/Velkor/Utils/TimeUtils.h"
#include "Support/EngineTest.h"

namespace Velkor
{
namespace
{
using Utilities = Testing::EngineTest;

TEST(AESUtil, PadsToWholeBlocksAndRejectsDamage)
{
    const std::string iv(16, '\0');
    for (const size_t keySize : {16, 24, 32})
        for (const auto& [length, encrypted] : {std::pair<size_t, size_t>{0, 16}, {15, 16}, {16, 32}, {17, 32}})
        {
            const std::string key(keySize, 'k'), plain(length, 'p'), cipher = AESUtil::Encrypt(plain, key, iv);
            EXPECT_EQ(cipher.size(), encrypted);
            EXPECT_EQ(AESUtil::Decrypt(cipher, key, iv), plain);
            // One extra byte leaves a length that is no multiple of 16.
            EXPECT_THROW(std::ignore = AESUtil::Decrypt(cipher + "x", key, iv), Error);
        }

    // The published value for a block of zeros under a key of zeros.
    EXPECT_THAT(HashUtil::ToHexString(AESUtil::Encrypt(iv, iv, iv)),
                testing::StartsWith("66e94bd4ef8a2c3b884cfa59ca342b2e"));
    EXPECT_THROW(std::ignore = AESUtil::Encrypt("", "short", iv), Error);
    EXPECT_THROW(std::ignore = AESUtil::Encrypt("", iv, "short"), Error);
}

TEST_F(Utilities, DigestsMatchThePublishedValues)
{
    WriteFileAtomically(Folder.Path() / "abc", "abc");
    EXPECT_EQ(HashUtil::GetByFilePath(Folder.Path() / "abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // A missing file gives an empty string, not an error.
    EXPECT_EQ(HashUtil::GetByFilePath(Folder.Path() / "missing"), "");
    // The message comes first and the key second.
    EXPECT_EQ(HashUtil::Get256("what do ya want for nothing?", "Jefe"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(BezierCurve, TakesItsEndBeforeItsControlPoints)
{
    const BezierCurve curve({0, 0, 0}, {3, 0, 0}, {1, 4, 0}, {2, 0, 0});
    // At one half the weights are 1/8, 3/8, 3/8 and 1/8: x = 3/8 * 1 + 3/8 * 2 + 1/8 * 3 = 1.5 and
    // y = 3/8 * 4 = 1.5.
    EXPECT_EQ(curve.GetPoint(0.5f), Vector3(1.5f, 1.5f, 0));
    EXPECT_EQ(curve.GetPoint(1), Vector3(3, 0, 0));
    // The tangent is the unnormalised derivative: at the start three times the way to the first
    // control point, 3 * (1, 4, 0).
    EXPECT_EQ(curve.GetTangent(0), Vector3(3, 12, 0));
    EXPECT_EQ(curve.GetTangent(0.5f), Vector3(3, -3, 0));
}

TEST(ArrayUtil, DrawsEachPartnerFromTheWholeArray)
{
    // Of the 27 equally likely draws for three elements, 4 give 1 2 3 and 5 give 1 3 2.
    Random::Seed(1);
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 27000; ++i)
        ++counts[ArrayUtil::Shuffle(3)];
    EXPECT_EQ(counts.size(), 6);
    // 27000 shuffles give 1000 for each of the 27 draws. An even shuffle would put both counts
    // near 4500, outside either tolerance.
    EXPECT_NEAR((counts[{1, 2, 3}]), 4000, 250);
    EXPECT_NEAR((counts[{1, 3, 2}]), 5000, 250);
    EXPECT_TRUE(ArrayUtil::Shuffle(0).empty());
}

TEST_F(Utilities, VersionPartsCountInHundreds)
{
    const auto codeOf = [&](const char* version) {
        Host.Settings["version"] = version;
        // The application is built anew so that it starts with the changed setting.
        App.emplace(Host);
        return ApplicationUtils::GetVersionCode();
    };
    // Each part multiplies what came before by 100: (1 * 100 + 2) * 100 + 3 = 10203.
    EXPECT_EQ(codeOf("1.2.3"), 10203);
    EXPECT_EQ(codeOf("2.10"), 210);
    EXPECT_EQ(codeOf("7"), 7);
    EXPECT_THROW(codeOf("1.2b"), Error);
}

TEST(TimeUtils, CountsOnTheLocalClockAndRoundsHalvesToEven)
{
    using namespace std::chrono_literals;
    // The sign in TZ is reversed, so "CST-8" is eight hours ahead of UTC, and second 90 reads
    // 08:01:30.
    setenv("TZ", "CST-8", 1);
    tzset();
    EXPECT_EQ(TimeUtils::GetDateTimeFromTimestamp(90).ToString("yyyy-MM-dd HH:mm:ss"), "1970-01-01 08:01:30");
    EXPECT_EQ(TimeUtils::GetTimeStamp({DateTime::Moment(2500ms)}), 2);
    EXPECT_EQ(TimeUtils::GetTimeStamp({DateTime::Moment(3500ms)}), 4);
}
}
}
