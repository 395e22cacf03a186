/*
 * Checks the dialog that lists rewards and the flight of sprites that carries them to the header
 * and tabs. Rewards are passed straight to the dialog and nothing is granted, so the role's gold
 * stays at its prepared amount and the header has to count up to it. The later tests look at the
 * flying sprites themselves: their number, where they land and whether they are used again.
 */
#include "Game/UI/RewardsUI.h"

#include "Game/Notices.h"
#include "Game/UI/HintsUI.h"
#include "Game/UI/ResAniUI.h"
#include "Support/Journey.h"
#include "Support/Messages.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{
pb::StItemElem Item(int type, int count)
{
    return Parse<pb::StItemElem>(fmt::format("ItemType: {} Count: {}", type, count));
}

PetList Pets(size_t count)
{
    return PetList(count, Parse<pb::Pet>("Id: 1 Type: 10101 Level: 1"));
}

class RewardDialog : public Journey
{
protected:
    // The gold is odd and above 2^24, where a float can no longer hold odd whole numbers, so a
    // counter that ended on a float's value would miss it by one.
    RewardDialog() { PrepareVeteran("Res { Gold: 20000001 SkarvelCoin: 300 }"); }

    static void Show(const ItemList& items, const PetList& pets, const ItemList& fishes = {})
    {
        ShowRewards(items, pets, "MAIL_REWARDS_TITLE", "MAIL_REWARDS_DES", fishes);
    }

    static void Fly(int type, int count) { OpenUI<ResAniUI>({Vector3(300, 500, 0), type, count}); }

    /// What is in the air: the safe area's children beside the header and the tabs.
    std::vector<Transform*> Sprites()
    {
        const std::vector<Transform*>& children = At<ResAniUI>("safe").Children();
        // Needs the header and the tabs to be the first two children.
        return {children.begin() + 2, children.end()};
    }
};

TEST_F(RewardDialog, ScrollsWhenAllEntriesTogetherPassTwenty)
{
    Boot();
    // 18 pets, an item and a fish make 20 entries, which still fit the plain grid. Pets come
    // first, at 0 to 17, then the item at 18 and the fish at 19.
    Show({Item(ITEM_GOLD, 5)}, Pets(18), {Item(40001, 7)});
    EXPECT_FALSE(Shows<RewardsUI>("dialog/list"));
    for (const auto& [cell, kind] : {std::pair(17, "Pet"), {18, "Item"}, {19, "Fish"}})
        EXPECT_EQ(At<RewardsUI>(fmt::format("dialog/itemlist/#{}", cell)).Name(), kind);

    Show({Item(ITEM_GOLD, 5)}, Pets(19), {Item(40001, 7)});
    EXPECT_FALSE(Shows<RewardsUI>("dialog/itemlist"));
    // One more pet makes 21 entries and brings up the scrolling list, whose cells are numbered
    // from one, so the fish is the 21st.
    Tap(ScrollTo(At<RewardsUI>("dialog/list"), "[21]Fish/click"));
    EXPECT_EQ(TextOf<HintsUI>("dialog/title"), Localize("ITEM_NAME_40001"));

    Show({}, {});
    EXPECT_FALSE(Shows<RewardsUI>("dialog/list") || Shows<RewardsUI>("dialog/itemlist"));
}

TEST_F(RewardDialog, FliesEveryEntryHomeEvenTheFirstTime)
{
    Boot();
    Show({Item(ITEM_GOLD, 45), Item(ITEM_SKARVEL_COIN, 25), Item(30001, 99)}, Pets(1));
    EXPECT_EQ(TextOf<RewardsUI>("dialog/top1/desc"), Localize("MAIL_REWARDS_DES"));
    Tap<RewardsUI>("dialog/btn/Buttonbig");

    const std::vector<Transform*> sprites = Sprites();
    ASSERT_EQ(sprites.size(), 1 + 4 + 3);
    const Transform& gold = At<ResAniUI>("top/Header/Gold");
    EXPECT_EQ(TextOf(gold.Child("add")), "+45");
    // The number starts at the final amount less the gain, 20000001 - 45 = 19999956, and must not
    // have arrived yet.
    EXPECT_THAT(std::stoi(TextOf(gold.Child("num"))), testing::AllOf(testing::Ge(19999956), testing::Lt(20000001)));

    Await([&] { return !gold.Child("add").IsActive(); }, "the gain to fade");
    Step();
    EXPECT_EQ(TextOf(gold.Child("num")), "20000001");
    EXPECT_LT(glm::distance(sprites[0]->Position(), At<ResAniUI>("tabs/Pet").Position()), 60);
    EXPECT_LT(glm::distance(sprites[1]->Position(), gold.Child("icon").Position()), 60);
    WaitForClosed<ResAniUI>();
}

TEST_F(RewardDialog, TheFlightOutlastsItsLastRequestAndReusesItsSprites)
{
    Boot();
    Fly(ITEM_GOLD, 1000);
    const std::vector<Transform*> first = Sprites();
    EXPECT_EQ(first.size(), 10);
    Wait(0.3f);
    Fly(30001, 1);
    // Now 0.8 s after the first request but 0.5 s after the second, which is the one that decides
    // when the screen closes.
    Wait(0.5f);
    EXPECT_TRUE(IsOpen<ResAniUI>());
    WaitForClosed<ResAniUI>(0.2f);

    Fly(ITEM_GOLD, 1000);
    // Compares addresses, so these must be the same ten objects; their order may have changed.
    EXPECT_THAT(Sprites(), testing::UnorderedElementsAreArray(first));
}
}
}
