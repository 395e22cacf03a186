/*
 * Runs the shop: pet draws with gems, packs and the first-purchase offer for money, and the
 * monthly limits on a minor's spending. Most tests enter through the shop tab and take the result
 * from the reward dialog, whose cells are counted before it is closed. Others replace single data
 * tables or call the shop's classes directly, to reach states that the shipped data does not
 * offer. Table changes have to be loaded before the dialog that reads them is opened.
 */
#include "Engine/Assets/Package.h"
#include "Engine/Core/Files.h"
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Billing/BillingManager.h"
#include "Game/Data/DataManager.h"
#include "Game/Data/PlayerPrefsManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/State/StateHome.h"
#include "Game/UI/CNA/CNAfangchenmiUI.h"
#include "Game/UI/FirstIAPUI.h"
#include "Game/UI/GachaEffUI.h"
#include "Game/UI/GachaRatioUI.h"
#include "Game/UI/Guides.h"
#include "Game/UI/LevelSelectedUI.h"
#include "Game/UI/MainUI.h"
#include "Game/UI/RewardsUI.h"
#include "Game/UI/ShopCells.h"
#include "Support/Errands.h"
#include "Support/Messages.h"
#include "pb/clientmsgtype.pb.h"

#include "Gameconfig/iap.pb.h"

namespace Testing
{
namespace
{
using testing::ElementsAre;

class Shop : public Errands<>
{
protected:
    void Enter(const std::string& role = "")
    {
        PrepareVeteran(role);
        Boot();
        Tap<MainUI>("tab/tabs/Shop");
    }

    /// The number of cells that the reward dialog showed.
    int TakeRewards(std::string_view title)
    {
        EXPECT_EQ(TextOf<RewardsUI>("dialog/top1/title"), Localize(title));
        // Counted before the tap, which closes the dialog.
        const int count = ShownChildren(At<RewardsUI>("dialog/itemlist"));
        Tap<RewardsUI>("dialog/btn/Buttonbig");
        return count;
    }

    /// The other tables stay as they ship.
    static void ReplaceTables(const std::vector<Table>& tables)
    {
        Package package(ProgramFolder() / "package");
        auto files = Data::TableFilesAmong(package.Open("Data").LoadAll());
        for (const Table& table : tables)
            *std::ranges::find(files, table.Key, &Data::TableFile::Key) = Serialise(table);
        DataManager::Instance().Load(files);
    }

    static int ShownChildren(const Transform& parent)
    {
        // Cells that are switched off, and children that have no "click" part, do not count.
        const auto isCell = [](const Transform* child) { return child->IsActive() && child->Find("click"); };
        return static_cast<int>(std::ranges::count_if(parent.Children(), isCell));
    }
};
}

TEST_F(Shop, TheGuideLeadsToTheFreeDraw)
{
    Prepare("CurrentStage: 3 Tutorial: [1, 2, 3, 4, 6, 8, 9, 14]");
    Boot();
    Role().SetLastingGuide(Guide::FREE_DRAW);
    // Home is entered anew, since the guide was set after the boot had already shown it.
    FSMManager::Instance().ChangeTo<StateHome>({"Level"});
    AwaitGuide("GUIDE_8_1");
    Tap<MainUI>("tab/tabs/Shop");

    AwaitGuide("GUIDE_8_2");
    // While the guide points at the free draw, the button for ten is out of reach and the one for
    // a single paid draw is hidden.
    EXPECT_FALSE(Finger::CanReach(OnGacha("Buttoncost2")));
    EXPECT_FALSE(OnGacha("Buttoncost").IsActive());
    const int64_t gems = Role().GetSkarvelCoin();
    const int pets = Role().GetPets().size();
    Tap(OnGacha("free"));
    WaitFor<GachaEffUI>();
    EXPECT_FALSE(IsOpen<GuideUI>());

    AwaitGuide("GUIDE_8_3");
    EXPECT_EQ(Role().GetLastingGuide(), 0);
    EXPECT_EQ(TakeRewards("GACHA_RESULT_TITLE"), 1);
    EXPECT_EQ(ServerRole().pets_size(), pets + 1);
    EXPECT_EQ(Role().GetSkarvelCoin(), gems);
    EXPECT_FALSE(OnGacha("free").IsActive());
    EXPECT_TRUE(OnGacha("Buttoncost").IsActive());
}

TEST_F(Shop, DrawsOneAndTenWhileTheGemsLast)
{
    // A count of 1 means that the free draw is used up, so the paid button is there to tap.
    Enter("Res { SkarvelCoin: 1050 } Gacha { NormalGacha { Count: 1 } }");
    Server().Refuse("NORMAL_GACHA");
    Tap(OnGacha("Buttoncost"));
    EXPECT_EQ(Toast(), Localize("TIPS_NETWORK_ERROR"));
    EXPECT_FALSE(IsOpen<GachaEffUI>());

    Tap(OnGacha("Buttoncost"));
    EXPECT_EQ(TakeRewards("GACHA_RESULT_TITLE"), 1);
    Tap(OnGacha("Buttoncost2"));
    EXPECT_EQ(TakeRewards("GACHA_RESULT_TITLE"), 10);
    // The refused draw cost nothing. One draw and ten together took 1000 of the 1050 gems.
    EXPECT_EQ(ServerRole().res().skarvelcoin(), 50);

    Tap(OnGacha("Buttoncost"));
    EXPECT_EQ(Toast(), Localize("TIPS_RES_NOT_ENOUGH", "Gems"));
    // The three requests are the refused one, the single draw and the ten. The last tap was
    // stopped before sending, for want of gems.
    EXPECT_EQ(Server().Received("NORMAL_GACHA").size(), 3);
}

TEST_F(Shop, TheRevealHasTheColourOfTheBestPet)
{
    Enter();
    for (const auto& [type, colour] : {std::pair{10102, "green"}, {10203, "blue"}, {10304, "purple"}, {10405, ""}})
    {
        // The better pet sits in the middle of two common ones, so the colour has to come from the
        // best of the three and not from the first or last.
        PetList pets(3, Parse<pb::Pet>("Type: 10101"));
        pets[1].set_type(type);
        // Comparing the std::string with the literal compares the text. An empty colour matches
        // none of the three effects, so all of them must be hidden.
        OpenUI<GachaEffUI>({pets});
        for (const std::string effect : {"green", "blue", "purple"})
            EXPECT_EQ(Shows<GachaEffUI>(effect), effect == colour) << type << effect;
        // The reveal ends between 1.4 and 1.6 seconds, and the rewards open only after it. They
        // are closed again so that the next colour starts without them.
        Wait(1.4f);
        EXPECT_FALSE(IsOpen<RewardsUI>());
        WaitForClosed<GachaEffUI>(0.2f);
        WaitFor<RewardsUI>().Close();
    }
}

TEST_F(Shop, TheOddsRunFromTheRarestDown)
{
    Enter();
    Tap(OnGacha("Buttoninfo"));
    EXPECT_EQ(TextOf<GachaRatioUI>("dialog/bot/list/Viewport/Content/[1]item"), "Epic +1: 1.5%");
    // Scrolls as far as the last of the group's eight pets.
    ScrollTo(At<GachaRatioUI>("dialog/bot/list"), "[4]item/itemlist/pet8");
    const Transform& commonest = At<GachaRatioUI>("dialog/bot/list/Viewport/Content/[4]item");
    EXPECT_EQ(TextOf(commonest), "Fine: 64%");
    EXPECT_EQ(ShownChildren(commonest.Child("itemlist")), 8);
    Tap<GachaRatioUI>("dialog/top/btn_close");
    WaitForClosed<GachaRatioUI>();
}

TEST_F(Shop, SellsAPackAtTheStoresPrice)
{
    Enter("Res { SkarvelCoin: 5 }");
    const Vector2 listSize = InShop("").GetRect().Size();
    Tap<MainUI>("tab/tabs/Level");
    Tap<MainUI>("tab/tabs/Shop");
    // The size was taken at the first showing, so rows built a second time would make the list
    // longer.
    EXPECT_EQ(InShop("").GetRect().Size(), listSize) << "a second showing adds no rows";

    Transform& pack = ScrollTo(At<ShopUI>("List"), "[4]line/#2");
    EXPECT_THAT(Texts(pack), ElementsAre("1200", "$9.99"));
    EXPECT_EQ(pack.Child<SpriteList>("image").GetIndex(), 3);
    EXPECT_EQ(At(pack, "image/Effs/#0").Name(), "eff3");
    Tap(pack);
    EXPECT_EQ(TakeRewards("IAP_RESULT_TITLE"), 1);
    // The 5 gems from the start and the 1200 of the pack.
    EXPECT_EQ(Role().GetSkarvelCoin(), 1205);
}

TEST_F(Shop, TheFirstPurchaseOfferGoesOnceItIsBought)
{
    PrepareVeteran();
    Boot();
    Tap<LevelSelectedUI>("btnlist/gift");
    EXPECT_THAT(Texts<FirstIAPUI>("dialog/Buttonbig/text"), ElementsAre("$0.99"));
    EXPECT_EQ(ShownChildren(At<FirstIAPUI>("dialog/list")), 4);

    // Buys a pack that is not the offer while the offer's dialog is open.
    BillingManager::Instance().Buy(1001, 0);
    EXPECT_EQ(TakeRewards("IAP_RESULT_TITLE"), 1);
    EXPECT_TRUE(IsOpen<FirstIAPUI>()) << "another pack leaves it open";

    Tap<FirstIAPUI>("dialog/Buttonbig");
    EXPECT_EQ(TakeRewards("IAP_RESULT_TITLE"), 4);
    EXPECT_FALSE(IsOpen<FirstIAPUI>());
    // With the offer bought, the button that leads to it goes as well.
    EXPECT_FALSE(Shows<LevelSelectedUI>("btnlist/gift"));
    EXPECT_EQ(ServerRole().pets().rbegin()->type(), 10804);
}

TEST_F(Shop, AnOfferSkipsItsEmptyEntriesAndStaysUntilItsLimit)
{
    Enter();
    // Of the items only the first counts: the second has id 0, the third has count 0 and the
    // fourth has no count at all. Of the pets, 10301 is given twice and fills two cells, while id
    // 0 is skipped despite its count of 5.
    ReplaceTables({{"iap-Firstrecharge",
                    {"id: 2001 identifier: 'skarvel.first' show: 1 buyLimit: 2 item: [20001, 0, 20002, 30001] "
                     "count: [500, 100, 0] petType: [10301, 0] petCount: [2, 5]"}}});
    OpenUI<FirstIAPUI>();
    EXPECT_EQ(ShownChildren(At<FirstIAPUI>("dialog/list")), 1 + 2);

    for (const int bought : {1, 2})
    {
        // Feeds in the result as if a purchase had come through. With a limit of 2 the first
        // leaves the offer open and the second closes it.
        Role().SyncBuyGold(Parse<pb::BUY_GOLD_RESULT>(
            fmt::format("Identifier: 'skarvel.first' IAPInfo {{ BuyInfo {{ Type: 2001 BuyCount: {} }} }}", bought)));
        Wait(0.5f);
        EXPECT_EQ(IsOpen<FirstIAPUI>(), bought < 2);
    }
}

TEST_F(Shop, FollowsOtherTables)
{
    Enter();
    Table packs{"iap-Skarvelscoin"};
    for (int id = 1001; id <= 1004; ++id)
        packs.Rows.push_back(fmt::format("id: {0} identifier: 'skarvel.{0}' count: {0}", id));
    ReplaceTables({packs, {"iap-Firstrecharge", {"id: 2001 identifier: 'skarvel.first' show: 0"}}});

    OpenUI<ShopUI>();
    Step(2);
    // Three packs fill a line, so the fourth stands alone in the next one. The store has no price
    // for its identifier, which shows as "-.-".
    EXPECT_THAT(Texts(InShop("[5]line")), ElementsAre("1004", "-.-")) << "a short line hides its empty places";

    // An offer with show 0 closes by itself, on the second opening just as on the first.
    for (int opening = 0; opening < 2; ++opening)
    {
        OpenUI<FirstIAPUI>();
        WaitForClosed<FirstIAPUI>(1);
    }
}

TEST_F(Shop, AMinorsSpendingIsLimited)
{
    using namespace std::chrono;
    Now = sys_days(2031y / March / 15);
    Enter();
    // Under 16 a single purchase may cost 50 and a month 200, otherwise 100 and 400, and reaching
    // a limit exactly is allowed: 160 + 40 passes, 160 + 45 does not. Spending from another month,
    // from the same month of another year or with an impossible date such as 2031-3-40 is
    // forgotten, so the total starts again at the price. A month written as 03 counts like 3.
    const struct
    {
        bool isUnder16;
        float price;
        const char* lastDate;
        float spent, total;  ///< A total of 0 is a refusal.
    } cases[] = {
        {true, 60, "", 0, 0},
        {true, 45, "2031-3-1", 160, 0},
        {true, 40, "2031-3-1", 160, 200},
        {true, 50, "2031-2-28", 200, 50},
        {true, 50, "2030-3-15", 200, 50},
        {true, 50, "2031-3-40", 200, 50},
        {false, 101, "soon", 0, 0},
        {false, 100, "2031-03-09", 301, 0},
        {false, 100, "2031-3-9", 300, 400},
    };
    PlayerPrefsManager& prefs = PlayerPrefsManager::Instance();
    ShopUI::IAPItem place(InShop("[4]line/#0").Owner());
    SkarvelscoinBean pack;
    // The place keeps the pointer and reads the price through it, which is why changing the pack
    // below needs no further Refresh. The pack has to stay alive as long as the place is used.
    place.Refresh(&pack);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(fmt::format("{} after {} on {}", c.price, c.spent, c.lastDate));
        pack.set_cnyprice(c.price);
        prefs.SaveString("LAST_MONTH_BUY", c.lastDate);
        prefs.SaveFloat("MONTH_BUY", c.spent);

        const bool accepted = c.total > 0;
        EXPECT_EQ(place.CheckMonthBuy(c.isUnder16), accepted);
        // A refusal leaves the stored amount and date as they were, and an accepted purchase
        // replaces both.
        EXPECT_EQ(prefs.GetFloat("MONTH_BUY"), accepted ? c.total : c.spent);
        EXPECT_THAT(prefs.GetString("LAST_MONTH_BUY"), testing::StartsWith(accepted ? "2031-3-1" : c.lastDate));
        ASSERT_EQ(IsOpen<CNAfangchenmiUI>(), !accepted);
        if (accepted)
            continue;
        EXPECT_THAT(TextOf<CNAfangchenmiUI>("dialog/text"), testing::HasSubstr(c.isUnder16 ? "200" : "400"));
        // Closed here because the next case expects the dialog only if it is refused itself.
        Tap<CNAfangchenmiUI>("dialog/top/btn_close");
    }
}

TEST_F(Shop, AMinorsSpendingOutlastsACrash)
{
    Launch([&] {
        Enter();
        ShopUI::IAPItem place(InShop("[4]line/#0").Owner());
        SkarvelscoinBean pack;
        pack.set_cnyprice(40);
        place.Refresh(&pack);
        // The check itself books the 40, with no purchase following, and the amount has to be
        // stored before the kill.
        EXPECT_TRUE(place.CheckMonthBuy(true));
        Kill();
    });
    Launch([&] {
        Boot();
        EXPECT_EQ(PlayerPrefsManager::Instance().GetFloat("MONTH_BUY"), 40);
    });
}
}
