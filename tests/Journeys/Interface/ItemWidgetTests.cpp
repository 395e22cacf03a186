/*
 * Puts the small item, pet and price widgets through their states without the screens that
 * normally fill them. The fixture boots the game, instantiates a cell's template on the settings
 * dialog and hands it to a view, after which the tests refresh the view, tap it and read its texts
 * and grey effect. The cost button instead takes over a button of the victory dialog.
 */
#include "Engine/Scene/Template.h"
#include "Engine/UI/UiEffect.h"
#include "Frameworks/Velkor/ABSystem/ABManager.h"
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Battle/VictoryUI.h"
#include "Game/UI/HintsUI.h"
#include "Game/UI/Items/ItemView.h"
#include "Game/UI/Items/PetItemView.h"
#include "Game/UI/SettingUI.h"
#include "Support/Journey.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{
using testing::ElementsAre;

class ItemWidgets : public Journey
{
protected:
    /// Starts the game, and lays a copy of a cell's template over a dialog.
    SceneObject& Cell(const std::string& kind)
    {
        PrepareVeteran("Pets { Id: 7 Type: 10101 Level: 3 }");
        Boot();
        OpenUI<SettingUI>();
        Transform& dialog = At<SettingUI>("dialog");

        SceneObject* cell = nullptr;
        // The callback writes to a local variable by reference, so the function must not return
        // before the Await below has seen the cell arrive.
        ABManager::Instance().LoadAssetAsync<Template>(
            "Canvases/Prefabs/Items/" + kind + ".template", kind,
            [&](const AssetPtr<Template>& layout) { cell = &layout->Instantiate(&dialog); });
        Await([&] { return cell != nullptr; }, "the cell to load");
        return *cell;
    }
};

TEST_F(ItemWidgets, AnItemExplainsItselfUnlessItIsGreyOrHandled)
{
    ItemView item(Cell("Item"));
    item.Refresh(ITEM_GOLD, 5, false, false);
    item.SetEnable(true);
    Tap(item.Child("click"));
    EXPECT_EQ(item.Child<UiEffect>("mask/icon").Grey, 1);

    int handled = 0;
    item.Refresh(ITEM_GOLD, 5, false, true);
    item.SetOnClick([&](const pb::StItemElem&) { ++handled; });
    Tap(item.Child("click"));
    EXPECT_FALSE(IsOpen<HintsUI>());

    // Dispose drops the click handler: the next tap opens the hint and the handler's count stays
    // at 1.
    item.Dispose();
    Tap(item.Child("click"));
    EXPECT_EQ(TextOf<HintsUI>("dialog/title"), Localize("ITEM_NAME_20002"));
    EXPECT_EQ(handled, 1);
}

TEST_F(ItemWidgets, TheRateBadgeLastsUntilTheNextRefresh)
{
    ItemView item(Cell("Item"));
    for (const auto& [rate, key] : {std::pair(0.95f, "ITEM_MARK_CERTAIN"), {0.85f, "ITEM_MARK_PROBABLE"}})
    {
        // On the second pass this has to remove the badge that the rate of 0.95 left behind.
        item.Refresh(ITEM_GOLD, 5, false, true);
        EXPECT_THAT(Texts(item.GetTransform()), ElementsAre("5"));
        item.ShowRate(rate);
        EXPECT_THAT(Texts(item.GetTransform()), ElementsAre(Localize(key), "5"));
    }
}

TEST_F(ItemWidgets, APetCellFollowsItsPetUntilItShowsAKind)
{
    PetItemView cell(Cell("Pet"));
    std::vector<int> tapped;
    // A cell that shows a kind passes null instead of a pet, which is noted as 0.
    cell.SetOnClick([&](const pb::Pet* pet) { tapped.push_back(pet ? pet->id() : 0); });

    cell.Refresh(Role().GetPet(7), true, false);
    // Nothing refreshes the cell after this, so the drop from level 3 to 1 must reach it by
    // itself.
    Role().ResetPetLevel(7, {});
    Tap(cell.Child("click"));
    EXPECT_THAT(Texts(cell.GetTransform()), ElementsAre(Localize("LV_X", 1)));
    EXPECT_TRUE(cell.Child("select").IsActive());

    cell.Refresh(10203, 0, false, true);
    // The cell now shows a kind, so news of its former pet must not bring the level text back.
    EventManager::Instance().Trigger(PetLevelUpEvent(7));
    Tap(cell.Child("click"));
    EXPECT_THAT(Texts(cell.GetTransform()), ElementsAre());
    EXPECT_THAT(tapped, ElementsAre(7, 0));
}

TEST_F(ItemWidgets, ACostButtonIsGreyUntilThePlayerCanPay)
{
    PrepareVeteran("Res { Gold: 99 }");
    // The hour fills the idle reward that is claimed further down, which must lift the 99 gold to
    // at least 100.
    PassTime(std::chrono::hours(1));
    Boot();
    OpenUI<VictoryUI>({9.5f, 5, ItemList(), PetList()});
    CostButtonView button(At<VictoryUI>("bg/list/btnlist/btn_next").Owner());
    int paid = 0;
    button.SetOnClick([&] { ++paid; });
    button.SetInfo(ITEM_GOLD, 100, "Buy");
    // The rejected item must leave the button as it was: the toast below still names gold.
    EXPECT_THROW(button.SetInfo(30001, 1, "Bait"), Error);

    Tap(button.GetTransform());
    EXPECT_EQ(Toast(), Localize("TIPS_RES_NOT_ENOUGH", Localize("ITEM_NAME_20002")));
    EXPECT_EQ(button.Child<UiEffect>("bg").Grey, 1);

    Role().GetIdleReward({});
    Settle();
    EXPECT_EQ(button.Child<UiEffect>("bg").Grey, 0);
    Tap(button.GetTransform());
    EXPECT_EQ(paid, 1);
}
}
}
