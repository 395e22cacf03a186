#pragma once

#include "Support/Journey.h"

namespace Testing
{
/// Adds to a journey the steps that several take at home: guides, rewards, pets and the shop.
class Errands : public Journey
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
    void AwaitGuide(std::string_view key);

    /// Taps where the hand points, once the guide has said each of these.
    void Follow(std::initializer_list<std::string_view> keys);

    [[nodiscard]] Transform& PetCell(int index);
    void PickPets(std::initializer_list<int> indices);

    [[nodiscard]] Transform& InShop(std::string_view path);
    [[nodiscard]] Transform& OnGacha(std::string_view control) { return InShop("[2]lottery").Child(control); }
};
}
