/*
 * Drives CanvasManager with small probe screens and checks hook order, stacking, covering, input
 * and failure handling. A screen is opened by type, its template arrives some steps later, and
 * only then does it have a view; many tests act in between by calling the manager's Open without
 * stepping. Probes note their hooks in Events and rename their view object when visibility
 * changes, so Stack can read order and visibility from the children of the canvas root. SetUp has
 * to start the archives and the canvas before a screen can be opened.
 */
#include "Frameworks/Velkor/UI/CanvasManager.h"

#include "Engine/Animation/Animation.h"
#include "Engine/UI/Image.h"
#include "Frameworks/Velkor/ABSystem/ABManager.h"
#include "Frameworks/Velkor/ABSystem/ABPathResolve.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Frameworks/Velkor/UI/UIHelper.h"
#include "Support/FrameworkTest.h"

namespace Velkor::UI
{
namespace
{
using testing::HasSubstr;
using enum UILayer;

// Bits that are combined into the FLAGS argument of Probe; GetDescription takes them apart again.
enum Flag
{
    FULL = 1,
    MASK = 2,
    TAP_CLOSES = 4,
    GLOBAL = 8,
};

class Screens : public Testing::FrameworkTest
{
protected:
    /// Its animations end at once, or when the test says so.
    struct ProbeView : BaseUI::View
    {
        using View::View;

        void OnCreate() override { Events.Note("create"); }
        void DoShowAni(Action callback) override { Animate(std::move(callback)); }
        void DoCloseAni(Action callback) override { Animate(std::move(callback)); }
        // With Slow set, the callback is parked until the test calls EndAnimation. It is not
        // cleared afterwards, so a test can also fire it twice.
        void Animate(Action callback) { Slow ? void(EndAnimation = std::move(callback)) : callback(); }

        bool Slow = false;
        Action EndAnimation;
    };

    // Screens are looked up by type, so a different name, layer or flag set makes a separate
    // screen, while repeating the same arguments reaches the earlier one.
    template <char NAME, UILayer LAYER = Normal, int FLAGS = 0>
    struct Probe : BaseUI
    {
        using View = ProbeView;

        UIDescription GetDescription() const override
        {
            return {"Plain",
                    "Screens/Plain.template",
                    LAYER,
                    (FLAGS & FULL) != 0,
                    (FLAGS & MASK) != 0,
                    (FLAGS & TAP_CLOSES) != 0,
                    (FLAGS & GLOBAL) != 0};
        }

        void OnStart(const Args&) override { Events.Note("start"); }
        // Notes the first argument, or 0 when there is none; an argument of another type makes
        // GetOr throw.
        void OnShow(const Args& args) override { Events.Note(fmt::format("show{}", args.GetOr<int>(0))); }
        void OnResume() override { Events.Note("resume"); }
        void OnClose() override { Events.Note("close"); }
        void OnHide() override { Events.Note("hide"); }
        void OnUpdate() override { ++Updates; }
        void OnLateUpdate() override { ++LateUpdates; }

        void OnVisibleChange() override
        {
            // Shown dereferences the view, which does not exist until the template has arrived.
            if (IsReady())
                Shown().GetSceneObject().Name = IsVisible() ? std::string(1, NAME) : fmt::format("({})", NAME);
        }

        View& Shown() const { return *GetView<View>(); }

        int Updates = 0;
        int LateUpdates = 0;
    };

    void SetUp() override
    {
        FrameworkTest::SetUp();
        ASSERT_TRUE(StartArchives());
        StartCanvas();
    }

    static CanvasManager& Manager() { return CanvasManager::Instance(); }

    // Opens the screen and runs three steps, enough for the template to load and the view to be
    // shown. Tests that need the state before that call Manager().Open directly.
    template <class T>
    T& Open(Args args = {})
    {
        T& screen = Manager().Open<T>(std::move(args));
        Step(3);
        return screen;
    }

    /// The views from the bottom up. One that has been hidden is in brackets; one never shown is "Plain".
    std::string Stack() const
    {
        std::string names;
        for (const Transform* child : Root->Children())
            names += (names.empty() ? "" : " ") + child->Name();
        return names;
    }
};

TEST_F(Screens, HooksRunInOrderThroughOpeningClosingAndReuse)
{
    using A = Probe<'A'>;
    // Both openings come before the view exists. Each runs the start hook, but the view is created
    // once and shown with the first arguments, hence "show1".
    Manager().Open<A>({1});
    A& screen = Open<A>({2});
    EXPECT_EQ(Events.Take(), "start start create show1 resume");

    screen.Shown().Slow = true;
    Manager().Open<A>(false, {3});
    Manager().Open<A>({4});
    EXPECT_EQ(Events.Take(), "start show3 resume start show4");

    screen.Close();
    // While the closing animation is pending the manager still finds the screen; it lets go once
    // EndAnimation has run. The repeated EndAnimation and Close must not add a second "hide".
    EXPECT_EQ(Manager().GetUI<A>(), &screen);
    screen.Shown().EndAnimation();
    screen.Shown().EndAnimation();
    screen.Close();
    EXPECT_EQ(Events.Take(), "close hide");
    EXPECT_EQ(Manager().GetUI<A>(), nullptr);

    // A closed screen is kept for reuse: the same object comes back, and "create" is not noted
    // again.
    EXPECT_EQ(&Manager().Open<A>(false, {5}), &screen);
    EXPECT_EQ(Events.Take(), "start show5");
    EXPECT_EQ(Stack(), "A");
    // OnShow reads argument 0 as an int, so the string is detected there and the error leaves
    // through Open.
    EXPECT_THAT([] { Manager().Open<A>({"five"}); },
                testing::ThrowsMessage<Error>(testing::ContainsRegex("Argument 0 of .*Probe.* is .*string")));
}

TEST_F(Screens, StackByLayerAndOpeningAndHideUnderAFullOne)
{
    Open<Probe<'D', Dialog, GLOBAL>>();
    auto& a = Open<Probe<'A', Normal, FULL>>();
    Manager().GetHUD("hud");
    Open<Probe<'U', Under>>();
    auto& b = Open<Probe<'B', Normal, FULL>>();
    // Order follows the layer first and the time of opening second. B covers A, which gets
    // brackets, while the Under screen was covered from the start and keeps its template name
    // "Plain". D lies above the full screens and stays visible.
    EXPECT_EQ(Stack(), "hud Plain (A) B D");
    EXPECT_EQ(&Manager().GetHUD("hud"), &Root->ChildAt(0));

    const int updates = a.Updates, lateUpdates = a.LateUpdates;
    Step();
    // A covered screen gets no Update but still gets its LateUpdate.
    EXPECT_EQ(a.Updates, updates);
    EXPECT_EQ(a.LateUpdates, lateUpdates + 1);

    b.Shown().Slow = true;
    b.Close();
    // A is uncovered as soon as B starts to close, before the animation ends. U stays "Plain"
    // because A is itself a full screen and still covers it.
    EXPECT_EQ(Stack(), "hud Plain A B D");
    b.Shown().EndAnimation();
    Events.Take();
    a.Close();
    EXPECT_EQ(Events.Take(), "close hide") << "what was opened under cover appears without its show hooks";
    EXPECT_EQ(Stack(), "hud U (A) (B) D");

    Open<Probe<'C'>>();
    // This is the same type as the earlier A, so that screen is reused and moves above C.
    Open<Probe<'A', Normal, FULL>>();
    Manager().CloseAll();
    // D carries GLOBAL, and CloseAll leaves it open.
    EXPECT_THAT(Stack(), testing::AllOf(HasSubstr("(U)"), HasSubstr("(C) (A)"), testing::EndsWith(" D")));
}

TEST_F(Screens, AFullScreenStopsCoveringAsItsCloseStarts)
{
    auto& a = Open<Probe<'A'>>();
    auto& full = Open<Probe<'F', Dialog, FULL>>();
    full.Shown().Slow = true;
    full.Close();
    // B is opened below F while F is still animating its close. It must become visible, and the
    // late end of the animation must not hide it again.
    auto& b = Open<Probe<'B'>>();
    Open<Probe<'T', Tip>>();
    full.Shown().EndAnimation();
    EXPECT_TRUE(a.IsVisible() && b.IsVisible());
    EXPECT_EQ(Stack(), "A B (F) T");
}

TEST_F(Screens, ACloseBeforeTheTemplateHolds)
{
    using Wait = Probe<'W', Mask, FULL>;
    auto& below = Open<Probe<'A'>>();
    Wait& wait = Manager().Open<Wait>({1});
    // The full screen covers what is below while its own template is still loading, so reopening A
    // does not make it visible.
    Manager().Open<Probe<'A'>>();
    EXPECT_FALSE(below.IsVisible());
    Events.Take();

    wait.Close();
    Step(3);
    // The template still arrives after the close and its view is created, but no show hook
    // follows.
    EXPECT_EQ(Events.Take(), "close hide create");
    EXPECT_EQ(Manager().GetUI<Wait>(), nullptr);
    EXPECT_TRUE(below.IsVisible());
    EXPECT_TRUE(Testing::Finger::CanReach(below.Shown().Child("safe/first")));

    // The closed opening must not leak its argument: when the template arrives, the view is shown
    // with 2, not 1.
    Manager().Open<Probe<'B'>>({1}).Close();
    Open<Probe<'B'>>({2});
    EXPECT_EQ(Events.Take(), "start close hide start create show2 resume");
}

TEST_F(Screens, ReopeningAndClosingBetweenTwoPassesLeavesNoSecondStep)
{
    auto& screen = Open<Probe<'A'>>();
    screen.Close();
    Step();
    Manager().Open<Probe<'A'>>().Close();
    // Counting starts here and covers the two passes that follow. Together they may add just 1; a
    // screen entered twice would be stepped more often.
    screen.LateUpdates = 0;
    Step();
    Manager().Open<Probe<'A'>>();
    Step();
    EXPECT_EQ(screen.LateUpdates, 1);
}

TEST_F(Screens, HidingPausesOnlyWhatWasRunningAndKeepsObjectsActive)
{
    auto& screen = Open<Probe<'A'>>();
    const ProbeView& view = screen.Shown();
    screen.Close();
    EXPECT_TRUE(view.Child("safe/first").Owner().IsActiveInHierarchy());
    EXPECT_FALSE(Testing::Finger::CanReach(view.Child("safe/first")));
    // Hiding leaves the objects active and instead blocks touches and disables running animations.
    EXPECT_FALSE(view.Child<Animation>("safe/spinner").IsEnabled());

    Open<Probe<'A'>>();
    EXPECT_TRUE(view.Child<Animation>("safe/spinner").IsEnabled());
    // "parked" is still disabled after reopening, so showing must restore what hiding switched off
    // rather than enable every animation.
    EXPECT_FALSE(view.Child<Animation>("safe/parked").IsEnabled());
    EXPECT_THAT([&] { return &view.Child("safe/lost"); },
                testing::ThrowsMessage<Error>(R"(Canvas/A has no child "safe/lost")"));
}

TEST_F(Screens, AMaskSwallowsTapsAndMayClose)
{
    auto& below = Open<Probe<'A'>>();
    auto& modal = Open<Probe<'M', Dialog, MASK>>();
    auto& popup = Open<Probe<'P', Dialog, MASK | TAP_CLOSES>>();
    // The mask is child 0 of the view, so it lies behind the content and leaves "first" reachable.
    EXPECT_EQ(popup.Shown().GetTransform().ChildAt(0).Get<Image>().Tint, (Color{0, 0, 0, 0.3f}));
    EXPECT_TRUE(Testing::Finger::CanReach(popup.Shown().Child("safe/first")));

    // The popup closes on a tap on its mask. The modal below has a mask without TAP_CLOSES, so it
    // stays, and the taps do not get through to A.
    Thumb.Tap(Vector2(10, 10));
    Thumb.Tap(Vector2(10, 10));
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_TRUE(modal.IsVisible() && below.IsVisible());
}

TEST_F(Screens, AllButtonsShareOneDebounce)
{
    const ProbeView& view = Open<Probe<'A'>>().Shown();
    // Setting a listener again replaces the earlier one, so "replaced" is never noted.
    UIHelper::SetOnClick(view.Child("safe/first"), Events.Noting("replaced"));
    for (const char* name : {"first", "second", "spinner"})
        UIHelper::SetOnClick(view.Safe().Child(name), Events.Noting(name));
    Wait(0.3f);
    Events.Take();

    // The ignored tap does not prolong the pause.
    for (const char* name : {"first", "second", "second"})
    {
        // Taps fall at about 0, 0.1 and 0.2 seconds. The one at 0.1 is ignored although it hits
        // another button, and the one at 0.2 counts.
        Thumb.Tap(view.Safe().Child(name));
        Wait(0.1f);
    }
    EXPECT_EQ(Events.Take(), "first second");
}

TEST_F(Screens, BrokenScreensAreNotShownAndLeaveTheOthersWorking)
{
    struct Nameless : BaseUI
    {
    };
    struct Lost : BaseUI
    {
        // Both this screen and Unlisted ask for a full screen on the top layer. If either stayed
        // registered, A would be covered and Stack would not read "A".
        UIDescription GetDescription() const override { return {"Lost", "Screens/Plain.template", Top, true}; }
    };
    struct Unlisted : BaseUI
    {
        UIDescription GetDescription() const override { return {"Plain", "Screens/None.template", Top, true}; }
    };
    EXPECT_THAT([] { Manager().Open<Nameless>(); }, testing::ThrowsMessage<Error>("Unregister ui!"));
    EXPECT_THAT([] { Manager().Open<Unlisted>(); },
                testing::ThrowsMessage<Error>("[Screens/None.template] asset bundle not found!"));
    EXPECT_EQ(Manager().GetUI<Unlisted>(), nullptr);
    // The archive exists but the template in it does not, which shows only after loading; the
    // error is therefore logged and not thrown by Open.
    Open<Lost>();
    Open<Probe<'A'>>();
    EXPECT_EQ(Stack(), "A");
    EXPECT_THAT(Logged.Errors(), HasSubstr("no template [Lost]"));
}

TEST_F(Screens, AViewThatFailsClosesItsScreen)
{
    struct Failing : BaseUI::View
    {
        using View::View;
        // The member initialiser looks up a child that is not there, so constructing the view
        // throws.
        Transform& Lost = Safe().Child("lost");
    };
    using Full = Probe<'F', Top, FULL>;
    Open<Probe<'A'>>().Close();  // The archive is ready from here on, so a template takes one pass of each manager.
    Manager().Open<Full, Failing>();
    // The managers are updated one by one to pin down where the error surfaces: the view is built
    // in the AsyncManager pass.
    ABManager::Instance().Update();
    EXPECT_THROW(AsyncManager::Instance().Update(), Error);
    EXPECT_EQ(Manager().GetUI<Full>(), nullptr);
    Open<Probe<'A'>>();
    EXPECT_EQ(Stack(), "A");
}

TEST_F(Screens, ADamagedArchiveClosesItsScreen)
{
    // A folder in an archive's place cannot be copied over, so the archive stays damaged.
    for (const auto& file : std::filesystem::directory_iterator(ABPathResolve::GetExtendAssetBundlePath()))
        if (file.path().extension() == ".zip")
        {
            remove(file.path());
            create_directory(file.path());
        }
    Open<Probe<'A'>>();
    EXPECT_EQ(Events.Take(), "start close hide");
    EXPECT_THAT(Logged.Errors(), HasSubstr("unready asset bundle [Plain]"));
}

TEST_F(Screens, TeardownDestroysViewsAndIgnoresLateTemplates)
{
    Open<Probe<'A'>>().Close();
    Open<Probe<'B'>>();
    // C is still loading when the manager is disposed; the steps afterwards give its template time
    // to arrive, and it must not appear.
    Manager().Open<Probe<'C'>>();
    Manager().Dispose();
    Step(3);
    EXPECT_EQ(Stack(), "");
}

class NotchedScreens : public Screens
{
protected:
    NotchedScreens()
    {
        // Set in the constructor because SetUp, which runs later, starts the canvas from these
        // values.
        Host.ScreenSize = {1440, 3200};
        Host.SafeArea = Rect{{0, 0}, {1440, 3070}};
    }
};

TEST_F(NotchedScreens, TheSafeAreasInsetsShrinkByTheCanvasScale)
{
    const RectTransform& safe = Open<Probe<'A'>>().Shown().Safe();
    EXPECT_FLOAT_EQ(Manager().GetCanvasScale(), 4.0f / 3);
    EXPECT_FLOAT_EQ(Manager().GetCanvasResolution().y, 2400);
    EXPECT_EQ(safe.AnchorMin(), Vector2(0));
    // The cut-out takes 3200 - 3070 = 130 pixels off the top. Divided by the scale of 4/3 that is
    // 97.5, and 1 - 97.5 / 3200 = 0.969531.
    EXPECT_NEAR(safe.AnchorMax().y, 0.969531f, 1e-6f);
}
}
}
