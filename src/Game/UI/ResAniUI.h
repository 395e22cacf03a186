#pragma once

#include "Engine/UI/Text.h"
#include "Game/UI/Items/FlyingSprites.h"
#include "Game/UI/Screens.h"

#include <map>

namespace Game
{
/// Flies a reward to its counter in a copy of the header, or a pet to its tab. Each opening adds a flight, and it
/// closes itself after the last. Opened with {Vector3 start, int item or pet type, int count}.
class ResAniUI final : public BaseUI
{
public:
    using AniItem = Game::AniItem;

    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

        void GetItem(const Vector3& pos, int type, int count);

        /// Puts every sprite aside for later flights.
        void Park();

        /// How many sprites stand for an amount.
        [[nodiscard]] static int GetCount(int count) { return std::clamp(count / 10, 3, 10); }

    private:
        struct Counter
        {
            explicit Counter(const Transform& root);

            Transform& Icon;
            Text& Amount;
            Text& Gain;
        };

        void OnUpdate() override;

        [[nodiscard]] Counter* CounterOf(int type);
        static void TextAni(Text& text, int type, int count);
        static void AddTextAni(Text& text, int count);
        void GetRes(const Transform& icon, const Vector3& pos, int type, int count);
        void GetPet(const Vector3& pos, int petType);
        [[nodiscard]] SceneObject& MakePetSprite(int petType) const;

        Counter _coin{Safe().Child("top/Header/Coin")};
        Counter _gold{Safe().Child("top/Header/Gold")};
        Counter _strength{Safe().Child("top/Header/Strength")};
        Transform& _pet = Safe().Child("tabs/Pet");
        Transform& _cacheRoot = Child("cache");
        std::map<int, FlyingSprites> _sprites;  ///< By item or pet type.
        int _taskCount = 0;
    };

private:
    UIDescription GetDescription() const override
    {
        return DescribeScreen("ResAni", UILayer::ResAni, {.IsGlobe = true});
    }

    void OnStart(const Args& args) override { _requests.push_back(args); }
    void OnShow(const Args& args) override;
    void OnClose() override;

    /// Of several openings that wait for the template, only the first reaches `OnShow`.
    std::vector<Args> _requests;
};
}
