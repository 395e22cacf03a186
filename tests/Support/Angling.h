/*
 * Walks the fishing screens using the taps and waits of the journey it is mixed into. The steps
 * are meant to be chained: GoFishing opens the tab, Cast taps the water and takes the first bait,
 * AwaitHero follows the hero's animation, and ReelIn plays the timing game. What the scene shows
 * is read afresh from its transforms and animator, so no step leaves state behind for the next.
 */
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/UI/FishMainUI.h"
#include "Game/UI/FishOperationUI.h"
#include "Game/UI/HeroFishBaitUI.h"
#include "Game/UI/MainUI.h"
#include "Support/Journey.h"

namespace Testing
{
/// Adds the steps of fishing to a journey.
template <std::derived_from<Journey> Base>
class Angling : public Base
{
protected:
    static constexpr auto HERO = "Bridge/HeroPos/Hero";
    static constexpr auto HOOK = "Bridge/HeroPos/Hero/Bait/Center";

    [[nodiscard]] static Transform& InCove(std::string_view path)
    {
        return SceneManager::FindScene("Fish")->Roots().front()->Child("Field").Child(path);
    }

    [[nodiscard]] static std::string_view HeroState() { return InCove(HERO).template Get<Animator>().CurrentState(); }

    void GoToTab(std::string_view tab) { this->template Tap<MainUI>(fmt::format("tab/tabs/{}", tab)); }

    void GoFishing()
    {
        GoToTab("Fish");
        this->template WaitFor<FishMainUI>();
        this->Step(2);
    }

    void TapWater() { this->TapWorld({0, -2, 0}); }
    void TapInCove(std::string_view prop) { this->TapWorld(InCove(prop).Position() + Vector3(0, 0.3f, 0)); }

    void PickBait(int index)
    {
        this->template Tap<HeroFishBaitUI>(fmt::format("dialog/list/Viewport/Content/#{}/click", index));
    }

    void ConfirmBait() { this->template Tap<HeroFishBaitUI>("dialog/btn/Buttonbig"); }

    /// With the first bait in the list.
    void Cast()
    {
        TapWater();
        PickBait(0);
        ConfirmBait();
    }

    void AwaitHero(std::string_view state, float seconds = 30)
    {
        this->Await([&] { return HeroState() == state; }, fmt::format("the hero's {}", state), seconds);
    }

    /// The degrees from the start of the arc to the pointer, clockwise.
    [[nodiscard]] float PointerInRing()
    {
        const Transform& board = this->template At<FishOperationUI>("Board");
        // Rotation grows counter-clockwise, so subtracting the pointer's gives a clockwise angle.
        // With Round at 40 and the pointer at 350, the difference of -310 wraps to 50.
        return WrapDegrees(board.Child("Round").LocalRotation() - board.Child("Pointer").LocalRotation());
    }

    /// Opens the timing game, and presses inside even the smallest arc or outside even the largest.
    void ReelIn(bool onGreen)
    {
        TapWater();
        this->template WaitFor<FishOperationUI>();
        this->Wait(UIHelper::DEBOUNCE);
        const float aim = onGreen ? 15 : 250;
        // The margin is 10 degrees either way: an aim of 15 accepts a pointer between 5 and 25, an
        // aim of 250 one between 240 and 260.
        this->Await([&] { return std::abs(PointerInRing() - aim) < 10; }, "the pointer");
        this->template Tap<FishOperationUI>("btn");
    }
};
}
