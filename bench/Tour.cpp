/*
 * Boots the game on a large save, then walks through its screens, handing each stop to the
 * subclass through OnVisited. BootHoarder has to come first, because the visits use the pets and
 * mails it prepares. VisitEverything then goes from home to cove to battle. Screens are waited for
 * and left to settle before they count as visited, and Record or Draw turns the current frame into
 * the one draw list they share.
 */
#include "Tour.h"

#include "Engine/Render/Mipmaps.h"
#include "Engine/Render/Offscreen.h"
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleHero.h"
#include "Game/Save/SaveManager.h"
#include "Game/State/StateHome.h"
#include "Game/UI/Battle/BattleChooseSkillUI.h"
#include "Game/UI/Battle/BattleEnemyTipsUI.h"
#include "Game/UI/Battle/BattlePauseUI.h"
#include "Game/UI/Battle/DefeatUI.h"
#include "Game/UI/Battle/VictoryUI.h"
#include "Game/UI/BookUI.h"
#include "Game/UI/FirstIAPUI.h"
#include "Game/UI/FishBagUI.h"
#include "Game/UI/GachaEffUI.h"
#include "Game/UI/GachaRatioUI.h"
#include "Game/UI/IdleRewardUI.h"
#include "Game/UI/LevelSelectedUI.h"
#include "Game/UI/MailDetailUI.h"
#include "Game/UI/MailUI.h"
#include "Game/UI/PetInfoUI2.h"
#include "Game/UI/PetUI.h"
#include "Game/UI/RewardsUI.h"
#include "Game/UI/SettingUI.h"
#include "Game/UI/ShopUI.h"
#include "Game/UI/SignUI.h"
#include "Game/UI/StrengthTipsUI.h"
#include "Game/UI/TalentTipsUI.h"
#include "Game/UI/TalentUI.h"
#include "Support/BattleStaging.h"

namespace Bench
{
using namespace Testing;

namespace
{
constexpr int HOARDED_PETS = 300;
constexpr int HOARDED_MAILS = 200;
// BootHoarder hands this width to the mipmaps and Draw renders at this size, so the two stay in
// step.
constexpr glm::ivec2 WINDOW_PIXELS{540, 960};
constexpr float REST_SECONDS = 0.7f;
}

void Tour::BootHoarder()
{
    std::string role = Formation({10111, 10211, 10511, 10811}) + "Res { HP: 5000 SkarvelCoin: 5000 Gold: 9000 } ";
    // Ids start at 5 because the formation supplies the four pets still needed for 300. Id 5 gets
    // type 10101 + 500 + 5 = 10606, and id 300 gets 10101 + 400 + 3 = 10504.
    for (int id = 5; id <= HOARDED_PETS; ++id)
        role += fmt::format("Pets {{ Id: {} Type: {} Level: 1 }} ", id, 10101 + id % 8 * 100 + id % 11);
    for (int fish = 40001; fish <= 40012; ++fish)
        role += fmt::format("Items {{ ItemType: {0} Count: 9 }} Profile {{ FishIllustrations: {0} }} ", fish);
    PrepareVeteran(role);
    for (int mail = 1; mail <= HOARDED_MAILS; ++mail)
        PrepareMail(fmt::format("Title: 'News from the harbour, no. {0}' Content: 'The pier is mended.' "
                                "ItemList {{ ItemType: 20002 Count: {0} }}",
                                mail));

    // The fixture would keep every line in memory.
    Log::SetSink(nullptr);
    // As a window of that size says when it opens.
    Mipmaps::Expect(static_cast<float>(WINDOW_PIXELS.x) / Host.ScreenSize.x);
    Boot();
    // Mails are numbered from 1, so finding the last one stands for the rest. A smaller hoard
    // would make the tour lighter than it claims to be.
    if (std::ssize(Role().GetPets()) < HOARDED_PETS || !Role().GetMail(HOARDED_MAILS))
        throw Error("The hoard did not arrive");
}

void Tour::VisitEverything()
{
    VisitHome();
    VisitCove();
    VisitBattle();
    // Ends on the screen that VisitHome waits for first.
    FSMManager::Instance().ChangeTo<StateHome>({"Level"});
    Arrive<LevelSelectedUI>();
}

const DrawList& Tour::Record()
{
    // The returned reference is to this member, so a later Record or Draw changes what the caller
    // holds.
    Application::Draw(_list);
    return _list;
}

void Tour::Draw()
{
    Offscreen::Instance().Draw(Record(), WINDOW_PIXELS);
}

void Tour::VisitHome()
{
    Arrive<LevelSelectedUI>();
    Tap<LevelSelectedUI>("Bottom/Button");
    Arrive<IdleRewardUI>();
    CloseUI<IdleRewardUI>();
    Glance<MailUI>();
    Glance<MailDetailUI>({*Role().GetMail(1)});
    Glance<SignUI>();
    Glance<SettingUI>();
    Glance<StrengthTipsUI>();
    Glance<FirstIAPUI>();
    // All three tabs report the same stop name, since it comes from the type of the screen.
    for (const char* tab : {"monster", "skill", "fishing"})
        Glance<BookUI>({tab});

    GoToTab("Pet");
    Arrive<PetUI>();
    Glance<PetInfoUI>({10705, 0});
    Glance<PetInfoUI2>({10111, 1});
    // This stays within PetUI, so there is no new screen to wait for and the stop is named by
    // hand.
    Tap<PetUI>("bot/com/Switch");
    Rest("merging");

    GoToTab("Talent");
    Arrive<TalentUI>();
    Tap<TalentUI>("List/Viewport/Content/#2/left");
    Arrive<TalentTipsUI>();
    CloseUI<TalentTipsUI>();

    GoToTab("Shop");
    Arrive<ShopUI>();
    Glance<GachaRatioUI>();
    Tap<ShopUI>("List/Viewport/Content/[2]lottery/Buttoncost2");
    Arrive<GachaEffUI>();
    Arrive<RewardsUI>();
    CloseUI<RewardsUI>();
}

void Tour::VisitCove()
{
    GoFishing();
    Arrive<FishMainUI>();
    Glance<FishBagUI>();
    TapWater();
    Arrive<HeroFishBaitUI>();
    PickBait(0);
    ConfirmBait();
    AwaitHero("tip");
    // The second tap opens the fishing screen, so it waits until the bait is confirmed and the
    // hero has reached "tip".
    TapWater();
    Arrive<FishOperationUI>();
    CloseUI<FishOperationUI>();
}

void Tour::VisitBattle()
{
    EnterBattle(5);
    Rest("the battle");
    Glance<BattleEnemyTipsUI>({true});
    Glance<BattleChooseSkillUI>({5, Field().GetHero().GetSkills(), 0});
    Glance<BattlePauseUI>();
    // Both result screens are opened directly with fixed figures and empty lists, so neither needs
    // the battle to be played out.
    Glance<VictoryUI>({90.0f, 4, ItemList(), PetList()});
    Glance<DefeatUI>({90.0f, 4, ItemList(), PetList()});
}

void Tour::Rest(std::string_view stop)
{
    // The wait comes before the call, and Glance closes its screen only after OnVisited returns.
    Wait(REST_SECONDS);
    OnVisited(stop);
}
}
