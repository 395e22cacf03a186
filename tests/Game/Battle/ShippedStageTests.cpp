/*
 * Plays battles on the shipped tables with a bot and checks how they end. Fight stores a role with
 * the stage and four pets, seeds the random generator and runs the bot, whose skill picks are
 * noted in Used. The tables are loaded before Field is built, and Field is gone before the engine
 * is torn down. Used grows over the fights of one test, so the first test can ask at its end
 * whether the enabled skills were picked.
 */
#include "Engine/Core/Random.h"
#include "Game/Battle/Logic/Units/BattleHero.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Gameconfig/logic.pb.h"
#include "Support/BattleBot.h"
#include "Support/EngineTest.h"
#include "Support/PlainField.h"
#include "Support/Tables.h"

namespace
{
using namespace Game;

class ShippedStages : public Testing::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Testing::LoadShippedTables();
        Field.emplace();
    }

    void TearDown() override
    {
        Field.reset();
        EngineTest::TearDown();
    }

    /// With four of the eight kinds of pet, which grow rarer from stage to stage. Picks are random, but go to what no
    /// battle has used yet wherever they can.
    BattleState Fight(int level, int seed)
    {
        pb::Role role;
        role.set_currentstage(level);
        // Odd stages bring kinds 105 to 108 and even ones 101 to 104; the last two digits are the
        // stage, held at 11. Stage 3 starts with 10503, stage 12 with 10111.
        for (int slot = 0; slot < 4; ++slot)
            role.add_currentpets()->mutable_petelem()->set_type((101 + level % 2 * 4 + slot) * 100 +
                                                                std::min(level, 11));
        SaveManager::Instance().Role().Sync(role);

        Random::Seed(seed);
        return Testing::Fight(*App, *Field, level, [this](const BattleUnit& hero) {
            std::vector<int> choices = Testing::AllChoices(hero);
            // Lower is better: 0 for an unused choice, 1 for a used skill group, 2 for a used
            // upgrade. The choices must not be empty, as std::ranges::min needs an element.
            const auto rank = [this](int id) {
                return !Used.contains(id) ? 0 : DataManager::Instance().IsSkillGroup(id) ? 1 : 2;
            };
            const int best = rank(std::ranges::min(choices, {}, rank));
            std::erase_if(choices, [&](int id) { return rank(id) != best; });
            const int choice = choices.at(Random::Range(0, static_cast<int>(choices.size())));
            Used.insert(choice);
            return choice;
        });
    }

    std::optional<Testing::PlainField> Field;
    std::set<int> Used;
};

TEST_F(ShippedStages, AllComeToAnOutcomeWithEverySkillInUse)
{
    const DataManager& data = DataManager::Instance();
    for (int level = 1; level <= data.GetLevelCount(); ++level)
        EXPECT_THAT(Fight(level, level), testing::AnyOf(BattleState::Victory, BattleState::Defeat)) << level;

    for (const int group : data.GetEnableSkills())
    {
        EXPECT_TRUE(Used.contains(group)) << group;
        // An upgrade with a maxcount of 0 need not have been picked.
        for (const int upgrade : data.GetSkillAttrs(group))
            EXPECT_TRUE(Used.contains(upgrade) || data.GetSkillAttr(upgrade).maxcount() == 0) << upgrade;
    }

    std::set<int> brought;
    for (const int type : Field->UnitTypes)
        for (const int skill : data.GetUnitConfig(type).skill())
            brought.insert(BattleSkill::GroupOf(skill));
    for (int pet = 1010; pet <= 1080; pet += 10)
        EXPECT_THAT(brought, testing::IsSupersetOf({pet, pet + 1}));
    for (int trait = 10001; trait <= 10009; ++trait)
        EXPECT_THAT(brought, testing::Contains(trait));
}

TEST_F(ShippedStages, TheFirstIsWonByANewcomerWhoIsSlowToTapAndSeldomCastsButLostWithoutDrops)
{
    const struct
    {
        const char* who;
        Testing::Pace pace;
        bool takesDrops;
        BattleState outcome;
    } players[] = {
        {"quick", {}, true, BattleState::Victory},
        {"slow", Testing::SLOW_PLAYER, true, BattleState::Victory},
        {"dropless", {}, false, BattleState::Defeat},
    };
    for (const auto& player : players)
        for (int seed = 1; seed <= 5; ++seed)
        {
            pb::Role newcomer;
            newcomer.set_currentstage(1);
            SaveManager::Instance().Role().Sync(newcomer);
            Random::Seed(seed);
            const Testing::SkillChooser choose = player.takesDrops ? Testing::SensibleChooser(1) : nullptr;
            EXPECT_EQ(Testing::Fight(*App, *Field, 1, choose, {}, player.pace), player.outcome)
                << player.who << ", seed " << seed;
        }
}

TEST_F(ShippedStages, OneSeedGivesOneResult)
{
    const auto result = [this](int seed) {
        // Fight prefers unused skills, so a Used left from the previous run would change the picks
        // under the same seed.
        Used.clear();
        const BattleState outcome = Fight(6, seed);
        return std::tuple(outcome, Field->GetTime(), std::exchange(Field->Effects, {}), Used);
    };
    const auto first = result(1);
    // The run with seed 2 comes between the two with seed 1, so the last check also catches state
    // that leaks from one battle into the next.
    EXPECT_NE(result(2), first);
    EXPECT_EQ(result(1), first);
}
}
