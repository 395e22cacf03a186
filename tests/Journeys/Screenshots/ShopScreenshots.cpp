/*
 * Pictures the shop, its draw effects and purchase offers, and then a row of account and
 * development screens. The shop is reached through its tab and a real draw is made, after which
 * GachaEffUI is opened directly with chosen pets so that the pictures don't hang on chance.
 * RewardsUI follows the effect without a tap and is closed before the next one.
 */
#include "Game/UI/CNA/CNALoginUI.h"
#include "Game/UI/CNA/CNAShilin.h"
#include "Game/UI/CNA/CNAShimingUI.h"
#include "Game/UI/CNA/CNAXieyiUI.h"
#include "Game/UI/CNA/CNAfangchenmiUI.h"
#include "Game/UI/FirstIAPUI.h"
#include "Game/UI/GachaEffUI.h"
#include "Game/UI/GachaRatioUI.h"
#include "Game/UI/GameDebugUI.h"
#include "Game/UI/MainUI.h"
#include "Game/UI/RewardsUI.h"
#include "Game/UI/ShopUI.h"
#include "Game/UI/StrengthTipsUI.h"
#include "Game/UI/TestUI.h"
#include "Support/Messages.h"
#include "Support/Screenshots.h"

namespace Testing
{
TEST_F(Screenshots, Shop)
{
    InBothLanguages([&] {
        PrepareVeteran("Res { SkarvelCoin: 1250 }");
        Boot();
        OpenUI<FirstIAPUI>();
        Shoot<FirstIAPUI>();
        CloseUI<FirstIAPUI>();

        Tap<MainUI>("tab/tabs/Shop");
        Shoot<ShopUI>("", 1.4f);
        Tap<ShopUI>("List/Viewport/Content/[2]lottery/Buttoninfo");
        Shoot<GachaRatioUI>();
        CloseUI<GachaRatioUI>();

        Tap<ShopUI>("List/Viewport/Content/[2]lottery/Buttoncost2");
        Shoot<GachaEffUI>("shut", 0.3f);
        Shoot<RewardsUI>("gacha");
        CloseUI<RewardsUI>();

        for (int rarity = 2; rarity <= 5; ++rarity)
        {
            // The type is built from the rarity, so 2 gives 10102 and 5 gives 10105, a single pet
            // each time.
            OpenUI<GachaEffUI>({PetList{Parse<pb::Pet>(fmt::format("Type: {}", 10100 + rarity))}});
            Shoot<GachaEffUI>(fmt::format("rarity{}", rarity), 1);
            Shoot<RewardsUI>(fmt::format("rarity{}", rarity));
            CloseUI<RewardsUI>();
        }

        Drag(At<ShopUI>("List"), {0, 700});
        Shoot<ShopUI>("packs", 2);
    });
}

TEST_F(Screenshots, AccountAndDevelopment)
{
    InBothLanguages([&] {
        PrepareVeteran();
        Boot();
        // OpenUI returns a reference to the screen, from which the template parameter is deduced,
        // so a screen is named just once. Closing it here keeps it out of the next picture.
        const auto show = [&]<class UI>(UI& screen) {
            Shoot<UI>();
            screen.Close();
        };
        show(OpenUI<CNAXieyiUI>());
        show(OpenUI<CNALoginUI>());
        show(OpenUI<CNAShimingUI>());
        show(OpenUI<CNAShilin>());
        show(OpenUI<CNAfangchenmiUI>({CNAfangchenmiUI::PAY_LIMIT_FROM_16}));
        show(OpenUI<GameDebugUI>());
        show(OpenUI<TestUI>());
        show(OpenUI<StrengthTipsUI>());
    });
}
}
