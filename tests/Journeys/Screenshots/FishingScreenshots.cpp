/*
 * Follows one fishing trip in pictures, from arrival through bucket, bait, cast and bite to the
 * reward, and then shows the bait dialog with nothing to offer. The steps of a trip depend on each
 * other: the water is tapped to get the bait dialog, and tapped again after the bite to get
 * FishOperationUI.
 */
#include "Game/UI/FishBagUI.h"
#include "Game/UI/RewardsUI.h"
#include "Game/UI/TalkPopUI.h"
#include "Support/Angling.h"
#include "Support/Screenshots.h"

namespace Testing
{
namespace
{
using FishingScreenshots = Angling<Screenshots>;

TEST_F(FishingScreenshots, FromTheCastToTheCatch)
{
    InBothLanguages([&] {
        std::string stock;
        // The counts differ by type and stay positive, as the highest ending is 12: 30001 gets 13
        // and 40012 gets 2.
        for (const int type : {30001, 30002, 30003, 40001, 40002, 40003, 40005, 40006, 40007, 40009, 40010, 40012})
            stock += fmt::format("Items {{ ItemType: {} Count: {} }} ", type, 14 - type % 100);
        PrepareVeteran(stock);
        Boot();
        GoFishing();
        WaitFor<TalkPopUI>(20);
        Shoot<FishMainUI>("", 1.5f);

        TapInCove("FishBucket");
        Shoot<FishBagUI>();
        Tap<FishBagUI>("dialog/top/btn_close");

        TapWater();
        PickBait(0);
        Shoot<HeroFishBaitUI>();
        ConfirmBait();
        Shoot<FishMainUI>("cast", 0.35f);
        Shoot<FishMainUI>("waiting", 4);
        AwaitHero("tip");
        Shoot<FishMainUI>("bite", 0.25f);

        TapWater();
        Shoot<FishOperationUI>();
        CloseUI<FishOperationUI>();
        ReelIn(true);
        Shoot<FishMainUI>("catch", 1);
        Shoot<RewardsUI>("fish", 1);
    });
}

TEST_F(FishingScreenshots, WithoutBait)
{
    InBothLanguages([&] {
        PrepareVeteran("Items { ItemType: 30001 Count: 0 }");
        Boot();
        GoFishing();
        TapWater();
        Shoot<HeroFishBaitUI>("empty");
    });
}
}
}
