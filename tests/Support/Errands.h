#pragma once

#include "Game/UI/GuideUI.h"
#include "Game/UI/PetUI.h"
#include "Game/UI/RewardsUI.h"
#include "Game/UI/ShopUI.h"
#include "Support/Journey.h"

#include <functional>

namespace Testing
{
/// Adds to a journey the steps that several take at home: guides, rewards, pets and the shop.
template <std::derived_from<Journey> Base = Journey>
class Errands : public Base
{
protected:
    // In PetUI.
    static constexpr auto CELLS = "bot/com/List/Viewport/Content";
    static constexpr auto MERGE = "bot/com/Merge";
    static constexpr auto MERGE_ALL = "bot/com/AllMerge";

    // In PetInfoUI2.
    static constexpr auto PUT_ON = "dialog/bot/btn/PutOn";
    static constexpr auto ONE_LEVEL = "dialog/bot/btn/Buttonbig";
    static constexpr auto RESET = "dialog/top/var2/item1/Button";

    // In RewardsUI.
    static constexpr auto CONFIRM = "dialog/btn/Buttonbig";

    /// Until the guide has said the text of this key.
    void AwaitGuide(std::string_view key)
    {
        this->Await(
            [&] {
                return Journey::IsOpen<GuideUI>() && Journey::Labelled(this->template At<GuideUI>(), Localize(key));
            },
            key);
    }

    /// What a journey does at a guide's step once the guide says it, before the step is followed.
    using AtStep = std::function<void(std::string_view key)>;

    /// Taps where the hand points, once the guide has said each of these.
    void Follow(std::initializer_list<std::string_view> keys, const AtStep& atEach = {})
    {
        for (const std::string_view key : keys)
        {
            AwaitGuide(key);
            if (atEach)
                atEach(key);
            TapHand();
        }
    }

    /// After a defeat on the home screens: follows the guide to the free draw in the shop and takes what it brings.
    void TakeTheFreeDraw(const AtStep& atEach = {})
    {
        Follow({"GUIDE_8_0", "GUIDE_8_1", "GUIDE_8_2"}, atEach);
        AwaitGuide("GUIDE_8_3");
        if (atEach)
            atEach("GUIDE_8_3");
        TakeRewards();
    }

    void TapHand() { this->TapScreen(Vector2(this->template At<GuideUI>("hand").Position())); }

    [[nodiscard]] Transform& PetCell(int index)
    {
        return this->template At<PetUI>(fmt::format("{}/#{}", CELLS, index));
    }

    void PickPets(std::initializer_list<int> indices)
    {
        for (const int index : indices)
            this->Tap(PetCell(index));
    }

    /// Lets the reward dialog's cells come in, and confirms it.
    void TakeRewards()
    {
        this->template WaitFor<RewardsUI>();
        this->Step(4, 0.1f);
        this->template Tap<RewardsUI>(CONFIRM);
        this->template WaitForClosed<RewardsUI>();
    }

    [[nodiscard]] Transform& InShop(std::string_view path)
    {
        return this->template At<ShopUI>(fmt::format("List/Viewport/Content/{}", path));
    }

    [[nodiscard]] Transform& OnGacha(std::string_view control) { return InShop("[2]lottery").Child(control); }
};
}
