/*
 * Lets the monkey loose on games at different points of progress, from a first launch to the end
 * of the stages. A test prepares the role and mail, then calls `Play`, which sets the seed and
 * screen, wakes the monkey and alternates romps with returns to battle until the time is up or
 * something has failed. The role has to be prepared before `Play`, as that boots the game.
 */
#include "Journeys/Monkey/Monkey.h"

namespace Testing
{
namespace
{
/// "17x30" plays seed 17 for 30 minutes of game time.
constexpr const char* MONKEY_VARIABLE = "SKARVEL_MONKEY";

constexpr double ROMP_SECONDS = 300;

class MonkeyPlays : public Monkey
{
protected:
    /// Pets of all eight kinds up to a rarity, and fish, bait and mail, in numbers that grow with `plenty`.
    void PrepareHoard(int plenty, int topRarity)
    {
        std::string role = fmt::format("Res {{ Gold: {} SkarvelCoin: {} }}", 1500 * plenty, 1000 * plenty);
        // Each run of 24 ids holds three pets of each kind, and the next run is one rarity higher,
        // starting over after `topRarity`, which must be at least 1. With `topRarity` 2, id 25
        // gives 10101 + 100 + 1 = 10202.
        for (int id = 1; id <= 24 * plenty; ++id)
            role += fmt::format("Pets {{ Id: {} Type: {} Level: {} }}", id,
                                10101 + id % 8 * 100 + (id - 1) / 24 % topRarity, id % 5 == 0 ? 3 : 1);
        for (const int item : {30001, 30002, 30003})
            role += fmt::format("Items {{ ItemType: {} Count: {} }}", item, 2 * plenty);
        for (int fish = 40001; fish <= 40012; ++fish)
            role += fmt::format("Items {{ ItemType: {} Count: {} }}", fish, 6 * plenty);
        Prepare(role);

        for (int i = 0; i < plenty; ++i)
            for (const char* gift :
                 {"", "ItemList { ItemType: 30001 Count: 2 }", "PetList { ItemType: 10102 Count: 3 }"})
                PrepareMail(fmt::format("Title: 'Ahoy' Content: 'From the harbour' {}", gift));
    }

    void Play(int seed)
    {
        int minutes = 3;
        // The variable overrides the seed of whichever test runs, so one seed can be replayed from
        // any of the starting points. Both numbers must parse.
        if (const char* run = std::getenv(MONKEY_VARIABLE); run && std::sscanf(run, "%dx%d", &seed, &minutes) != 2)
            throw Error("{} takes a seed and minutes, such as 17x30, not \"{}\"", MONKEY_VARIABLE, run);
        Host.Seed = seed;
        Host.ScreenSize.y = seed % 3 == 0 ? 2400 : 1920;

        Wake();
        for (const double end = minutes * 60; Played() < end && !HasFailure();)
        {
            // The last romp is cut to the time left: the default 3 minutes make a single one of at
            // most 180 seconds.
            Romp(std::min(ROMP_SECONDS, end - Played()));
            EXPECT_NO_THROW(ReturnToBattle());
        }

        fmt::print("{}", Report());
        if (HasFailure())
            PrintLastMoves();
    }

private:
    void PrintLastMoves() const
    {
        constexpr size_t LENGTH = 12000;
        const std::string log = Logged.Text();
        // The smaller of the two lengths keeps the start from wrapping below zero when the log is
        // short.
        fmt::print("...{}", log.substr(log.size() - std::min(log.size(), LENGTH)));
    }
};

TEST_F(MonkeyPlays, FromTheFirstLaunch)
{
    Play(1);
}

TEST_F(MonkeyPlays, WithTheGuidesStillToCome)
{
    Prepare("CurrentStage: 3 Tutorial: [1, 2, 3, 4, 6, 14]");
    PrepareHoard(1, 1);
    Play(2);
}

TEST_F(MonkeyPlays, InTheMiddleOfTheGame)
{
    PrepareVeteran("CurrentStage: 8");
    PrepareHoard(2, 2);
    Play(3);
}

TEST_F(MonkeyPlays, WithoutStaminaOrMeans)
{
    PrepareVeteran("Res { HP: 0 } Items { ItemType: 30001 Count: 0 }");
    Play(4);
}

TEST_F(MonkeyPlays, AfterTheLastStage)
{
    PrepareVeteran("CurrentStage: 17");
    PrepareHoard(11, 11);
    Play(5);
}
}
}
