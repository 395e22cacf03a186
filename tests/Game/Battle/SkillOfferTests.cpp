/*
 * Checks which skills are offered in a battle, on a small table where the result can be worked out
 * by hand. After attaches its picks to the one hero and then asks for the candidates, so within a
 * test the picks add up from call to call. The battle count chooses one of the stage's two
 * scripts, and a count beyond them gives an offer to be shuffled.
 */
#include "Game/Battle/Logic/SkillOffer.h"

#include "Game/Battle/BattleTest.h"

namespace Testing
{
namespace
{
using namespace Game;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Five plain skills. The first has a plain upgrade, and two that combine: with 302, and with 305.
class SkillOffers : public BattleTest
{
protected:
    // Scripts exist for the counts 0 and 1, so 2 is the first without one.
    static constexpr int UNSCRIPTED = 2;

    void SetUp() override
    {
        BattleTest::SetUp();
        LoadTables({
            {"level-Level", {R"(level: 1 heroType: 1 skills: "301|302|303|304|305"
                 skillsAttrOrder: ["303|30101|301|30101|302|304", "305"])"}},
            {"skill-Masterskill", {"type: 3010", "type: 3020", "type: 3030", "type: 3040", "type: 3050"}},
            {"skill-Skillattr",
             {"type: 30101 parent: 301 maxCount: 3 iconModifier: 1",
              "type: 30102 parent: 301 maxCount: 1 iconModifier: 302",
              "type: 30103 parent: 301 maxCount: 1 iconModifier: 305"}},
        });
        Start();
    }

    SkillOffer::Candidates After(std::initializer_list<int> picks, int battleCount)
    {
        for (const int id : picks)
            Hero().AttachSkill(id);
        return SkillOffer::GetChooseSkillTypes(1, Hero().GetSkills(), battleCount);
    }
};

TEST_F(SkillOffers, FollowEachBattlesScriptAndOfferAnUpgradeAsOftenAsItIsListed)
{
    EXPECT_THAT(SkillOffer::Draw(1, Hero().GetSkills(), 0), ElementsAre(303, 301, 302));
    EXPECT_THAT(After({}, 1).Ids, ElementsAre(305));
    EXPECT_THAT(After({301}, 0).Ids, ElementsAre(303, 30101, 302, 304));
    // 30101 is listed twice, so one pick leaves it on offer and a second removes it, although
    // maxCount would allow three.
    EXPECT_THAT(After({30101, 302}, 0).Ids, ElementsAre(303, 30101, 304));
    EXPECT_THAT(After({30101, 303, 304}, 0).Ids, IsEmpty());
}

TEST_F(SkillOffers, HoldNewSkillsUntilTheHandIsFullAndThenOnlyUpgradesThatCanWork)
{
    EXPECT_TRUE(After({}, UNSCRIPTED).Shuffle);
    EXPECT_THAT(After({301, 302, 303}, UNSCRIPTED).Ids, UnorderedElementsAre(304, 305, 30101, 30102, 30103));
    // 304 is the fourth skill and fills the hand: 305 can no longer come, which also rules out
    // 30103.
    EXPECT_THAT(After({304}, UNSCRIPTED).Ids, UnorderedElementsAre(30101, 30102));
    EXPECT_THAT(After({30102}, UNSCRIPTED).Ids, ElementsAre(30101));
}

TEST_F(SkillOffers, AreThreeOfTheCandidatesAtRandom)
{
    std::set<int> offered;
    for (int draw = 0; draw < 30; ++draw)
    {
        const std::vector<int> offer = SkillOffer::Draw(1, Hero().GetSkills(), UNSCRIPTED);
        EXPECT_EQ(std::set(offer.begin(), offer.end()).size(), 3u);
        offered.insert(offer.begin(), offer.end());
    }
    EXPECT_THAT(offered, ElementsAre(301, 302, 303, 304, 305));
}
}
}
