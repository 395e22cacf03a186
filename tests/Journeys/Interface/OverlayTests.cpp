/*
 * Checks the screens that lie over others: guides, hints, toasts, the talk bubble and the wait for
 * a request. The fixture closes what Boot opened and leaves two bare buttons, so whether a finger
 * can reach them depends on the overlay under test. Many of the tests work with time, waiting to
 * just before and just after the moment at which a screen should close, or long past it to show
 * that no late timer fires.
 */
#include "Engine/UI/Button.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Guides.h"
#include "Game/UI/HintsUI.h"
#include "Game/UI/NetLoadingUI.h"
#include "Game/UI/TalkPopUI.h"
#include "Game/UI/TipsUI.h"
#include "Gameconfig/tutorial.pb.h"
#include "Support/Journey.h"

namespace Testing
{
namespace
{
using testing::ElementsAre;

/// Overlays over two bare buttons, with every other screen closed.
class Overlays : public Journey
{
protected:
    // The record has to be prepared before Boot reads it, and the buttons come after CloseAll.
    // They stand 400 units apart, so that one can be covered or pointed at without the other.
    Overlays()
    {
        Prepare("CurrentStage: 2");
        Boot();
        CanvasManager::Instance().CloseAll();
        Target = AddButton("target", {-200, -300});
        Other = AddButton("other", {200, -300});
    }

    static RectTransform& AddButton(std::string name, Vector2 position)
    {
        SceneObject& object = SceneObject::CreateRect(std::move(name), &CanvasManager::Instance().GetHUD("Buttons"));
        object.Add<Button>();
        object.Get<RectTransform>().SetAnchoredPosition(position);
        return object.Get<RectTransform>();
    }

    /// The screen is still open just before that many seconds have passed, and closed just after.
    template <class UI>
    void ExpectToCloseIn(float seconds)
    {
        WaitFor<UI>();
        // The checks fall 0.1 s either side of the moment: for 3 s, at 2.9 and at 3.1.
        Wait(seconds - 0.1f);
        EXPECT_TRUE(IsOpen<UI>()) << "before " << seconds << " s";
        Wait(0.2f);
        EXPECT_FALSE(IsOpen<UI>()) << "after " << seconds << " s";
    }

    // Points into the table held by DataManager, so the caller must not delete it.
    static const TutorialBean* GuideRow(int type) { return &DataManager::Instance().GetGuideInfo(type); }

    Ref<RectTransform> Target;
    Ref<RectTransform> Other;
    // Checked when the fixture is destroyed: an expected call that never came fails the test then.
    testing::MockFunction<void()> Callback;
};

TEST_F(Overlays, AGuideClosesWhenItsTimeIsUp)
{
    // Expects exactly one call. The later guides carry no callback, so their end must not trigger
    // it again.
    EXPECT_CALL(Callback, Call());
    StartGuide(Guide::MERGE).SetCallback(Callback.AsStdFunction());
    ExpectToCloseIn<GuideUI>(3);
    EXPECT_THAT(ServerRole().tutorial(), ElementsAre(Guide::MERGE));

    StartGuide(Guide::AUTO_SKILL, *Target);
    // The table keeps the time in milliseconds.
    ExpectToCloseIn<GuideUI>(static_cast<float>(GuideRow(Guide::AUTO_SKILL)->time()) / 1000);

    StartGuide(Guide::MERGE);
    // Opens the guide again over the running one, with a time of 0, which sets no limit. The 3
    // seconds of the guide started before must not close it either.
    OpenUI<GuideUI>({GuideRow(Guide::MERGE), 0, nullptr, 0.0f});
    Wait(20);
    EXPECT_TRUE(IsOpen<GuideUI>());
}

TEST_F(Overlays, AForcedGuideLetsOnlyItsTargetBeTapped)
{
    EXPECT_CALL(Callback, Call()).Times(0);
    ContinueGuide(Guide::FIRST_PET, 2, *Target).SetCallback(Callback.AsStdFunction());
    WaitFor<GuideUI>();
    Wait(2);
    EXPECT_TRUE(Finger::CanReach(*Target));
    EXPECT_FALSE(Finger::CanReach(*Other));
    EXPECT_THAT(Texts<GuideUI>(), ElementsAre(Localize("GUIDE_6_2")));
    EXPECT_EQ(Role().GetSubGuide(), 2);

    // A blank text hides the bubble, and the hand goes on pointing.
    ContinueGuide(Guide::BATTLE_AFTER_TALENT, 0, *Other);
    // The same screen now serves another guide, so the forced target moves along: the first button
    // is blocked from here on.
    Step();
    EXPECT_THAT(Texts<GuideUI>(), testing::IsEmpty());
    EXPECT_TRUE(Shows<GuideUI>("hand"));
    EXPECT_EQ(At<GuideUI>("hand").Position(), Other->Position());
    EXPECT_FALSE(Finger::CanReach(*Target));

    // Without a target nothing is forced.
    OpenUI<GuideUI>({GuideRow(Guide::FIRST_PET)});
    EXPECT_FALSE(Shows<GuideUI>("hand"));
    EXPECT_TRUE(Finger::CanReach(*Target) && Finger::CanReach(*Other));

    // Closing the screen from outside does not count as finishing the guide, so the callback must
    // stay silent, even through the long wait that follows.
    CloseUI<GuideUI>();
    Wait(20);
}

TEST_F(Overlays, AGuideHandReachesUpFromBelowUnlessTheScreenEndsThere)
{
    const float halfHeight = CanvasManager::Instance().GetCanvasResolution().y / 2;
    // A height such as 160 - halfHeight puts the control's centre 160 above the bottom edge. At 60
    // and 160 there is no room for the hand underneath, so it comes from above; at 320 it comes
    // from below again.
    const struct
    {
        const char* name;
        float y;  ///< From the middle of the screen.
        bool fromBelow;
    } cases[] = {{"middle", 0, true},
                 {"low", 160 - halfHeight, false},
                 {"foot", 60 - halfHeight, false},
                 {"above the foot", 320 - halfHeight, true}};
    for (const auto& c : cases)
    {
        RectTransform& control = AddButton(c.name, {0, c.y});
        control.SetSize({300, 120});
        ContinueGuide(Guide::FIRST_PET, 3, control);
        Step();
        // The tilt node itself lies at the fingertip, while its first child has the extent of the
        // hand.
        const Rect hand = At<GuideUI>("hand/tilt").Children().front()->GetRect().WorldRect();
        const Rect target = control.WorldRect();
        EXPECT_EQ(hand.Center().y < target.Center().y, c.fromBelow) << c.name;
        EXPECT_TRUE(hand.Min.y >= 0) << c.name << " leaves the screen";

        // The fingertip rests near the edge that it reaches from, so the words in the middle of the control show.
        const float tip = At<GuideUI>("hand/tilt").Position().y;
        // For a control 120 high this leaves the outer 30 units to the fingertip.
        const float quarter = target.Height() / 4;
        if (c.fromBelow)
            EXPECT_TRUE(tip > target.Min.y && tip < target.Min.y + quarter) << c.name << ": " << tip;
        else
            EXPECT_TRUE(tip < target.Max.y && tip > target.Max.y - quarter) << c.name << ": " << tip;
    }
}

TEST_F(Overlays, AGuideAtAPointEndsByATapOnItsHighlight)
{
    StartGuide(Guide::FIRST_MONSTER, Target->Position()).SetCallback(Callback.AsStdFunction());
    WaitFor<GuideUI>();
    Wait(0.6f);
    // The guide was given a bare position, so even the button lying there is covered, and the
    // highlight takes the tap in its place.
    EXPECT_FALSE(Finger::CanReach(*Target) || Finger::CanReach(*Other));
    TapScreen(Other->Position());
    EXPECT_TRUE(IsOpen<GuideUI>());

    EXPECT_CALL(Callback, Call());
    TapScreen(Target->Position());
    EXPECT_FALSE(IsOpen<GuideUI>());
    // One call is expected, so a timer that still ended the guide now would fail the test with a
    // second one.
    Wait(20);
}

TEST_F(Overlays, AHintLiesOnTheRoomiestSideAndPointsAtItsAnchor)
{
    using Dir = HintsUI::Dir;
    constexpr float GAP = 50;
    // Side points from the anchor towards the hint, with y growing upwards: an anchor at a height
    // of 200 has more room above it and gets {0, 1}. A side that is asked for wins over the
    // roomiest one.
    const struct
    {
        Vector2 Anchor;
        Dir Asked;
        Vector2 Side;
    } cases[] = {
        {{540, 960}, Dir::None, {0, -1}}, {{540, 200}, Dir::None, {0, 1}}, {{1040, 1800}, Dir::None, {0, -1}},
        {{1060, 940}, Dir::Top, {0, 1}},  {{900, 30}, Dir::Left, {-1, 0}}, {{100, 1900}, Dir::Right, {1, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(fmt::format("{}, {}", c.Anchor.x, c.Anchor.y));
        OpenUI<HintsUI>({Vector3(c.Anchor, 0), GAP, "Title", "A text that takes up more than a single line", c.Asked});
        const RectTransform& bubble = At<HintsUI>("dialog").GetRect();
        const RectTransform& arrow = bubble.Child<RectTransform>("arrow");
        Wait(0.6f);

        const Rect bounds = bubble.WorldRect();
        // It stays clear of the screen's edges.
        constexpr float MARGIN = 20;
        const Rect screen{Vector2(MARGIN), Vector2(Host.ScreenSize) - MARGIN};
        EXPECT_TRUE(screen.Contains(bounds.Min) && screen.Contains(bounds.Max));
        const float depth = c.Side.x != 0 ? arrow.Width() : arrow.Height();
        // The arrow's far edge lies at GAP plus the arrow's width from the anchor, and its centre
        // half its depth nearer. An arrow 40 wide and 30 high would have its centre at 50 + 40 -
        // 15 = 75 above or below the anchor, but at 50 + 40 - 20 = 70 beside it.
        EXPECT_LT(glm::distance(Vector2(arrow.Position()), c.Anchor + c.Side * (GAP + arrow.Width() - depth / 2)),
                  0.1f);
        // This is the arrow's own upward direction on the screen, which must lead away from the
        // anchor.
        EXPECT_LT(glm::distance(Vector2(arrow.TransformPoint({0, 1, 0}) - arrow.Position()), c.Side), 0.01f);
    }

    // The press alone closes the hint, without waiting for the finger to lift.
    Thumb.Press({540, 960});
    EXPECT_FALSE(IsOpen<HintsUI>());
}

TEST_F(Overlays, AToastStaysForASecondAfterItsLastText)
{
    OpenUI<TipsUI>({"one"});
    EXPECT_EQ(Toast(), "one");
    Wait(1.15f);  // It is fading out by now.
    // The first text has 0.15 s left. The second must get its full 1.3 s and not what remains of
    // that.
    OpenUI<TipsUI>({"two"});
    EXPECT_EQ(Toast(), "two");
    ExpectToCloseIn<TipsUI>(1.3f);
}

TEST_F(Overlays, TheTalkBubbleTypesEachTextAfresh)
{
    OpenUI<TalkPopUI>({"Ahoy", Vector3(300, 900, 0), 5.0f});
    WaitFor<TalkPopUI>();
    Wait(1);
    EXPECT_EQ(TextOf<TalkPopUI>("main"), "Ahoy");
    // Opened while the first text still has about 4 s to go. The new text starts empty, at its own
    // position and with its own time.
    OpenUI<TalkPopUI>({"Land ho", Vector3(500, 700, 0), 2.0f});
    EXPECT_EQ(TextOf<TalkPopUI>("main"), "");
    EXPECT_EQ(At<TalkPopUI>("main").Position(), Vector3(500, 700, 0));
    ExpectToCloseIn<TalkPopUI>(2);
}

TEST_F(Overlays, TheRequestWaitBlocksAtOnceAndShowsAfterASecond)
{
    // The dropped request gets no answer, which keeps the wait screen up long enough to be looked
    // at.
    Server().DropRequest("SET_TUTORIAL");
    Role().FinishGuide(Guide::MERGE);
    // The screen must exist as soon as the request is out, though its mask is still transparent.
    const CanvasGroup& mask = At<NetLoadingUI>("mask").Get<CanvasGroup>();
    Wait(0.9f);
    EXPECT_FALSE(Finger::CanReach(*Target));
    EXPECT_EQ(mask.Alpha, 0);
    Wait(0.4f);
    EXPECT_EQ(mask.Alpha, 1);

    // The shield is opened before the wait ends, so once that is gone the button is blocked by the
    // shield alone.
    OpenUI<IapShieldUI>();
    WaitForClosed<NetLoadingUI>();
    EXPECT_FALSE(Finger::CanReach(*Target));
    CloseUI<IapShieldUI>();
    EXPECT_TRUE(Finger::CanReach(*Target));
}
}
}
