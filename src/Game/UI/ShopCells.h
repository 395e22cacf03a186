#pragma once

#include "Engine/UI/Text.h"
#include "Frameworks/Velkor/Components/SpriteList.h"
#include "Game/Data/Beans.h"
#include "Game/UI/Items/CostButtonView.h"
#include "Game/UI/ShopUI.h"

namespace Game
{
class ShopUI::TitleItem final : public BaseCell
{
public:
    using BaseCell::BaseCell;

    void Refresh(const std::string& title) { _title.SetText(title); }

private:
    Text& _title = Child<Text>("text");
};

/// The gacha's row.
class ShopUI::LotteryItem final : public BaseCell
{
public:
    explicit LotteryItem(SceneObject& sceneObject);

    void Refresh();

    /// While the free draw is on offer, it takes the place of the single paid one.
    void RefreshFree();

    /// The draws have no limit to show.
    void RefreshLimitText(int /*count*/) {}

    void Gacha(int count, bool free);

private:
    CostButtonView _one{Child("Buttoncost").Owner()};
    CostButtonView _ten{Child("Buttoncost2").Owner()};
    Transform& _free = Child("free");
    Text& _limitText = Child<Text>("count");
};

/// One pack's place in a line.
class ShopUI::IAPItem final : public BaseCell
{
public:
    explicit IAPItem(SceneObject& sceneObject);

    /// Null hides the place.
    void Refresh(const SkarvelscoinBean* pack);
    void BuyItem() const;

    /// A minor's spending limits, for the markets that set them. A pack within them is added to the month's total; for
    /// any other the notice opens.
    [[nodiscard]] bool CheckMonthBuy(bool isUnder16) const;

private:
    const SkarvelscoinBean* _info = nullptr;
    SpriteList& _icon = Child<SpriteList>("image");
    Text& _cost = Child<Text>("Costitem/num");
    Text& _price = Child<Text>("num");
    std::vector<Transform*> _effs = Child("image/Effs").Children();
};

class ShopUI::LineItem final : public BaseCell
{
public:
    /// A place without a pack holds null.
    using Packs = std::array<const SkarvelscoinBean*, 3>;

    explicit LineItem(SceneObject& sceneObject);

    void Refresh(const Packs& packs);

private:
    std::vector<std::unique_ptr<IAPItem>> _iapItems;
};
}
