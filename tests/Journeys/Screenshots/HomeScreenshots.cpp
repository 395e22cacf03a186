/*
 * Pictures the home screen of a new player and of an advanced one, and the purchase of a talent.
 * Progress, gold and elapsed time are set before Boot, and from there the tests move by tapping
 * the controls a player would use. The new player's test also closes the screens from the top
 * down, so that what lies beneath can be shot alone.
 */
#include "Game/UI/HeaderUI.h"
#include "Game/UI/IdleRewardUI.h"
#include "Game/UI/LevelSelectedUI.h"
#include "Game/UI/MainBgUI.h"
#include "Game/UI/MainUI.h"
#include "Game/UI/TalentTipsUI.h"
#include "Game/UI/TalentUI.h"
#include "Support/Screenshots.h"

namespace Testing
{
using namespace std::chrono_literals;

TEST_F(Screenshots, HomeOfANewPlayer)
{
    InBothLanguages([&] {
        Prepare("CurrentStage: 2");
        Boot();
        Shoot<LevelSelectedUI>();
        Tap<LevelSelectedUI>("Bottom/Button");
        Shoot<IdleRewardUI>("empty");
        Tap<IdleRewardUI>("dialog/top/btn_close");
        Tap<LevelSelectedUI>("PageView/Viewport/right");
        Shoot<LevelSelectedUI>("locked");

        // What lies around the page, layer by layer.
        CloseUI<LevelSelectedUI>();
        Shoot<MainUI>();
        CloseUI<MainUI>();
        Shoot<HeaderUI>();
        CloseUI<HeaderUI>();
        Shoot<MainBgUI>();
    });
}

TEST_F(Screenshots, HomeOfAVeteran)
{
    InBothLanguages([&] {
        PrepareVeteran("Res { Gold: 12400 }");
        EditRecord([](auto& record) { record.mutable_role()->set_currentstage(16); });
        // The hours must pass before Boot, so that the idle reward has something to show, unlike
        // the new player's empty one.
        PassTime(5h);
        Boot();
        for (const std::string_view region : {"ember", "frost", "kelp"})
        {
            Shoot<LevelSelectedUI>(region, 0.3f);
            // Four taps to the left per picture take the page from stage 16 to 12 and then to 8,
            // one for each region named above.
            for (int stage = 0; stage < 4; ++stage)
            {
                Tap<LevelSelectedUI>("PageView/Viewport/left");
                Wait(0.25f);
            }
        }
        Tap<LevelSelectedUI>("Bottom/Button");
        Shoot<IdleRewardUI>();
    });
}

TEST_F(Screenshots, Talents)
{
    InBothLanguages([&] {
        PrepareVeteran("Res { Gold: 900 } Talents { Level: 1 Index: 11 } Talents { Level: 2 Index: 22 }");
        Boot();
        Tap<MainUI>("tab/tabs/Talent");
        Shoot<TalentUI>();
        Tap<TalentUI>("List/Viewport/Content/#2/left");
        Shoot<TalentTipsUI>();
        Tap<TalentTipsUI>("dialog/bot/Buttoncost");
        Shoot<TalentUI>("learnt");
    });
}
}
