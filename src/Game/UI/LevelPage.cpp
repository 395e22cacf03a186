/*
 * Fills one page of the stage list with a picture of the stage and, if the player has got that
 * far, its name and drops. Refresh compares the stage with the role's level, has RefreshBanner
 * choose between the banner and the icon, and stops there for a stage still ahead. Otherwise
 * RefreshRewards rebuilds the reward list out of the two kinds of cell that the constructor bound.
 */
#include "Game/UI/LevelPage.h"

#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/Sprites/SpritesManager.h"
#include "Game/UI/Items/ItemView.h"
#include "Game/UI/Items/PetItemView.h"
#include "Gameconfig/level.pb.h"

namespace Game
{
namespace
{
using Data::ItemDrop;
using Data::PetDrop;

// Rates are divided by this as floats, so a Rate of 250 reaches ShowRate as 0.25.
constexpr float PER_MILLE = 1000;

void ShowPet(int /*index*/, PetItemView& cell, const PetDrop& drop)
{
    cell.Refresh(drop.Type, 0, false, true);
    cell.ShowRate(static_cast<float>(drop.Rate) / PER_MILLE);
}

void ShowItem(int /*index*/, ItemView& cell, const ItemDrop& drop)
{
    cell.Refresh(drop.Item, false, true);
    cell.ShowRate(static_cast<float>(drop.Rate) / PER_MILLE);
}
}

// _info is declared before _rewardItemsView, so it is already bound when the initializer looks for
// the list in it.
LevelSelectedUI::LevelPage::LevelPage(SceneObject& sceneObject)
    : BaseCell(sceneObject),
      _rewardItemsView(BaseGroupView::Create<ItemsView>(_info.Child("Reward/list").Owner(), nullptr, false))
{
    _rewardItemsView->SampleChildren();
    _rewardItemsView->Bind<PetItemView, PetDrop>("Peticon", ShowPet);
    _rewardItemsView->Bind<ItemView, ItemDrop>("Itemicon", ShowItem);
}

void LevelSelectedUI::LevelPage::Refresh(int level)
{
    const bool isReached = level <= Role().GetLevel();
    RefreshBanner(level, isReached);
    _info.SetActive(isReached);
    if (!isReached)
        return;
    _levelName.SetText(Localize("LEVEL_FORMAT", level, Localize(fmt::format("LEVEL_NAME{}", level))));
    RefreshRewards(level);
}

void LevelSelectedUI::LevelPage::RefreshRewards(int level)
{
    const DataManager& data = DataManager::Instance();
    // At role level 5, page 5 takes the first-drop lists and pages 1 to 4 the ordinary ones.
    const bool isFirstClear = level == Role().GetLevel();
    const std::vector<PetDrop> pets = isFirstClear ? data.GetLevelFirstDropPets(level) : data.GetLevelDropPets(level);
    const std::vector<ItemDrop> items =
        isFirstClear ? data.GetLevelFirstDropItems(level) : data.GetLevelDropItems(level);

    _rewardItemsView->Clear();
    for (const PetDrop& pet : pets)
        _rewardItemsView->Add("Peticon", pet);
    for (const ItemDrop& item : items)
        _rewardItemsView->Add("Itemicon", item);

    if (pets.empty() && items.empty())
        _levelRewardDrop.SetText(Localize("LEVEL_NO_DROPS"));
    else
        _levelRewardDrop.SetText(Localize(isFirstClear ? "LEVEL_FIRST_CLEAR" : "LEVEL_DROPS"));
}

void LevelSelectedUI::LevelPage::RefreshBanner(int level, bool isReached)
{
    const LevelBean* config = DataManager::Instance().GetLevelConfig(level);
    const int banner = config ? config->banner() : 0;
    // A reached stage without a config, or with banner 0, falls back to the icon as well.
    const bool isAlive = isReached && banner != 0;
    _banner.SetActive(isAlive);
    _icon.SetActive(!isAlive);
    if (!isAlive)
        return SpritesManager::Instance().ReplaceImage(_icon,
                                                       banner != 0 ? fmt::format("banner{}d", banner) : "unkonw");

    // Sibling indices start at 0 and banners at 1, so banner 3 leaves only the child with index 2
    // active.
    for (Transform* region : _banner.Children())
        region->SetActive(region->SiblingIndex() + 1 == banner);
}
}
