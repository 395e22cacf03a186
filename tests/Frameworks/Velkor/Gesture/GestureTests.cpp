#include "Frameworks/Velkor/Gesture/GestureBehaviour.h"
#include "Frameworks/Velkor/Gesture/TouchMove.h"
#include "Support/FrameworkTest.h"

namespace Velkor
{
namespace
{
class Gestures : public Testing::FrameworkTest
{
protected:
    GestureBehaviour& Recogniser() { return HostObject->GetOrAdd<GestureBehaviour>(); }

    static void NoteClick(const ClickInfo& click)
    {
        Events.Note(fmt::format("click@{}{}", click.Position.x, click.IsOverCanvas ? "-ui" : ""));
    }

    Testing::Finger Second{[this] { Step(); }, 1};
};

TEST_F(Gestures, AClickIsShortAndStaysNear)
{
    const struct
    {
        float seconds, pixels;
        bool clicks;
    } cases[] = {{0.5f, 0, true}, {0.51f, 0, false}, {0, 30, true}, {0, 31, false}};
    for (const auto& c : cases)
    {
        ClickListener listener(NoteClick);
        TouchRecord record;
        record.Process(1, {100, 0}, TouchPhase::Began, 0);
        listener.Detect(record, false);
        record.Process(1, {100 + c.pixels, 0}, TouchPhase::Ended, c.seconds);
        listener.Detect(record, true);
        EXPECT_EQ(Events.Take(), c.clicks ? "click@100" : "") << c.seconds << " s, " << c.pixels << " px";
    }
}

TEST_F(Gestures, ClicksKnowTheUiCountTapsAndYieldToASecondFinger)
{
    Show(R"(<rect size="200"><RaycastArea/></rect>)");
    Recogniser().SetOnClickListener(ClickListener(NoteClick));
    Thumb.Tap(Vector2(10, 10));
    Thumb.Tap(Vector2(540, 960));
    Thumb.Press({10, 10});
    Second.Tap(Vector2(50, 50));
    Thumb.Release();
    EXPECT_EQ(Events.Take(), "click@10 click@540-ui");

    const auto once = [this](const ClickInfo& click) {
        Recogniser().SetOnClickListener(std::nullopt);
        NoteClick(click);
    };
    Recogniser().SetOnClickListener(ClickListener(once, 2));
    for (const float x : {1, 2, 3, 4, 5})
    {
        Thumb.Tap(Vector2(x, 10));
        Wait(x == 1 ? 1 : 0.1f);
    }
    EXPECT_EQ(Events.Take(), "click@3");
}

TEST_F(Gestures, AMoveStartsAtTheThresholdAndReportsEachFramesChange)
{
    const auto onMove = [](const MoveInfo& move) {
        Events.Note(fmt::format("{}+{}", move.StartPosition.x, move.Detal.x));
    };
    const auto onTouch = [](const TouchInfo& touch) { Events.Note(touch.IsDown ? "down" : touch.IsUp ? "up" : "."); };
    Recogniser().SetOnMoveListener(MoveListener(onMove, Events.Noting("start"), Events.Noting("finish")));
    Recogniser().SetOnTouchListener(TouchListener(onTouch));
    Thumb.Press({100, 0});
    for (const float x : {129, 130, 135})
        Thumb.MoveTo({x, 0});
    Thumb.Release();
    EXPECT_EQ(Events.Take(), "down . . start . 100+5 up finish");
}

TEST_F(Gestures, SpreadingTwoFingersZoomsIn)
{
    const auto onZoom = [](const ZoomInfo& zoom) { Events.Note(fmt::to_string(zoom.DetalDis)); };
    Recogniser().SetOnZoomListener(ZoomListener(onZoom, Events.Noting("finish")));
    Thumb.Press({100, 0});
    Second.Press({200, 0});
    Second.MoveTo({240, 0});
    Thumb.MoveTo({110, 0});
    Thumb.Release();
    Second.Release();
    EXPECT_EQ(Events.Take(), "40 -10 finish");
}

TEST_F(Gestures, AReleaseIsAClickALongTouchOrTheEndOfADrag)
{
    TouchMove& touch = Show(R"(<rect size="200"><RaycastArea/><TouchMove/></rect>)").Get<TouchMove>();
    touch.OnClick.Add(Events.Noting("click"));
    touch.OnLongTouch.Add([](const Vector3&, bool started) { Events.Note(started ? "held" : "let-go"); });
    touch.OnStartMove.Add([](const auto&, const Vector3& delta) { Events.Note(fmt::format("start{}", delta.x)); });
    touch.OnMove.Add([](const auto&, const Vector3& delta) { Events.Note(fmt::format("move{}", delta.x)); });
    touch.OnUp.Add([](const auto&) { Events.Note("up"); });

    const auto gesture = [&](float heldSeconds, std::initializer_list<float> moves) {
        Thumb.Press({540, 960});
        Wait(heldSeconds);
        for (const float dx : moves)
            Thumb.MoveTo({540 + dx, 960});
        Thumb.Release();
        return Events.Take();
    };
    EXPECT_EQ(gesture(0.6f, {30}), "click");
    EXPECT_EQ(gesture(2, {}), "held let-go");
    EXPECT_EQ(gesture(0.8f, {31, 400}), "held start31 move400 up");
}
}
}
