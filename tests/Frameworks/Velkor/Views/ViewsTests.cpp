/*
 * Tests the views that sit inside a screen: list, items, tabs, progress bar and pager. Two screens
 * register them as members of their view, so the sub-views come into being with the screen and
 * follow its life. Each fixture starts archives and canvas, opens its screen, waits for the
 * template and keeps a plain pointer to the view or pager. The tests then use taps, swipes and
 * elapsed time, and compare the callbacks noted in Events.
 */
#include "Engine/UI/UiEffect.h"
#include "Frameworks/Velkor/UI/CanvasManager.h"
#include "Frameworks/Velkor/Views/ItemsView.h"
#include "Frameworks/Velkor/Views/ListView.h"
#include "Frameworks/Velkor/Views/PageView.h"
#include "Frameworks/Velkor/Views/ProgressView.h"
#include "Frameworks/Velkor/Views/TabView.h"
#include "Support/FrameworkTest.h"

namespace Velkor::UI
{
namespace
{
struct Cell : BaseCell
{
    using BaseCell::BaseCell;
    void Update() override { ++Updates; }

    int Updates = 0;
};

struct ShelfUI : BaseUI
{
    struct View : BaseUI::View
    {
        using BaseUI::View::View;

        // The initialisers run while the view is constructed, in the order of declaration, and
        // each needs its named child in the template.
        ListView& List = RegisterView<ListView>(Safe().Child("list"));
        TabView& Tabs = RegisterView<TabView>(Safe().Child("tabs"));
        ProgressView& Bar = RegisterView<ProgressView>(Safe().Child("bar"));
        ItemsView& Items = RegisterView<ItemsView>(Safe().Child("items"));
    };

    UIDescription GetDescription() const override { return {"Shelf", "Screens/Shelf.template"}; }
};

class Shelf : public Testing::FrameworkTest
{
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        ASSERT_TRUE(StartArchives());
        StartCanvas();
        const ShelfUI& screen = CanvasManager::Instance().Open<ShelfUI>();
        Wait(0.3f);
        View = screen.GetView<ShelfUI::View>();
        // Without this the tests would go on with a null view if the template had not arrived in
        // time.
        ASSERT_TRUE(View);
    }

    void Tap(const Component& target)
    {
        Thumb.Tap(target);
        // Buttons share one debounce, so a tap that followed sooner would be ignored.
        Wait(UIHelper::DEBOUNCE);
    }

    ShelfUI::View* View = nullptr;
};

TEST_F(Shelf, GridCellsTakeTapsAndRestWhileTheScreenIsClosed)
{
    View->List.SampleChildren();
    View->List.Bind<Cell, std::string>("item", [](int, Cell& cell, const std::string& name) {
        UIHelper::SetOnClick(cell.GetTransform(), Events.Noting(name));
    });
    for (int i = 0; i < 100; ++i)
        View->List.Add("item", fmt::format("row{}", i));
    View->List.GotoBottom();
    Step();
    const Cell& last = *View->List.GetVisibleView<Cell>(99);
    Tap(last.GetTransform());
    EXPECT_EQ(Events.Take(), "row99");

    View->Close();
    // The cell still exists after the close but must rest. The check against 0 makes sure that it
    // was being updated before.
    const int updates = last.Updates;
    Step();
    EXPECT_GT(updates, 0);
    EXPECT_EQ(last.Updates, updates);
}

TEST_F(Shelf, ItemsAreFilledAtOnceAndReusedLatestFirst)
{
    std::vector<Cell*> cells;
    View->Items.SampleBlueprints();
    View->Items.Bind<Cell, int>("Small", [&](int index, Cell& cell, int value) {
        Events.Note(fmt::format("{}={}", index, value));
        cells.push_back(&cell);
    });
    View->Items.Add("Small", 7);
    // Without a value the callback receives 0, and it runs inside Add, before any step.
    View->Items.Add("Small");
    EXPECT_THAT([&] { View->Items.Add("Plain", 1); }, testing::ThrowsMessage<Error>("Sample not found: Plain"));
    EXPECT_EQ(cells[0]->GetTransform().LocalScale(), Vector3(0.8f));

    // Both cells go back, and the latest is taken first: the third call gets the second cell
    // again, while the first one stays parked and inactive.
    View->Items.Clear();
    View->Items.Add("Small", 9);
    Step();
    EXPECT_EQ(Events.Take(), "0=7 1=0 0=9");
    EXPECT_EQ(cells[2], cells[1]);
    EXPECT_EQ(cells[1]->Updates, 1);
    EXPECT_EQ(cells[0]->GetSceneObject().Path(), "ViewRecycle/Small");
    EXPECT_FALSE(cells[0]->GetSceneObject().IsActiveInHierarchy());
}

TEST_F(Shelf, ALockStopsTapsOnATabButNotItsSelection)
{
    TabView& tabs = View->Tabs;
    tabs.SetOnChange([](const std::string& name) { Events.Note(name); });
    tabs.SetOnLockClick([](const std::string& name) { Events.Note("locked-" + name); });
    tabs.SetLock("C", true);
    EXPECT_EQ(tabs.GetCurrent(), "A");

    // A is current already and the second B repeats the first, so neither is noted. The locked C
    // reports to the lock listener and leaves B selected.
    for (const char* name : {"A", "B", "B", "C"})
        Tap(tabs.Child(name));
    EXPECT_EQ(Events.Take(), "B locked-C");
    for (const char* shown : {"A/inactive", "B/active", "C/lock"})
        EXPECT_TRUE(tabs.Child(shown).IsActive()) << shown;
    EXPECT_FALSE(tabs.Child("A/active").IsActive());

    // Passing true notifies even though B is current. "D" leaves no note, and C is selected in
    // spite of its lock.
    tabs.Select("B", true);
    tabs.Select("D", true);
    tabs.Select("C");
    EXPECT_EQ(Events.Take(), "B C");
}

TEST_F(Shelf, TheBarFinishesOnlyOnArrivingAtExactlyOne)
{
    ProgressView& bar = View->Bar;
    bar.SetFinishCallback(Events.Noting("full"));
    bar.SetProgress(0.5f, 0.5f);
    // Replaces the first animation before it has moved: a quarter of a second into the way from 0
    // to 1 the bar stands at 0.5.
    bar.SetProgress(1, 0.5f);
    Wait(0.25f);
    EXPECT_NEAR(bar.GetProgress(), 0.5f, 0.01f);
    EXPECT_EQ(Events.Take(), "");
    Wait(0.3f);
    // A negative increase leaves the bar at 1.
    bar.IncreaseProgress(-0.5f, 0);
    EXPECT_EQ(bar.GetProgress(), 1);
    EXPECT_EQ(Events.Take(), "full");

    // Overshooting to 1.2 does not finish, and the way back to 1 is cut off by the immediate 0.25,
    // so "full" is not noted.
    bar.SetProgress(1.2f, 0);
    bar.SetProgress(1, 0.5f);
    bar.SetProgress(0.25f, 0);
    Wait(1);
    EXPECT_EQ(bar.GetProgress(), 0.25f);

    bar.SetProgress(1, 0.1f);
    // Disposing stops the running animation, so the callback stays silent when its time is up.
    bar.Dispose();
    Wait(0.2f);
    EXPECT_EQ(Events.Take(), "");
}

struct PagerUI : BaseUI
{
    struct View : BaseUI::View
    {
        using BaseUI::View::View;

        PageView<PageViewItem>& Pager = RegisterView<PageView<PageViewItem>>(Safe().Child("pager"));
    };

    UIDescription GetDescription() const override { return {"Pager", "Screens/Pager.template"}; }
};

class Pages : public Testing::FrameworkTest
{
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        ASSERT_TRUE(StartArchives());
        StartCanvas();
        const PagerUI& screen = CanvasManager::Instance().Open<PagerUI>();
        Step(3);
        ASSERT_TRUE(screen.IsReady());
        Pager = &screen.GetView<PagerUI::View>()->Pager;
        // Notes the page index and its x position; pages are 500 apart, with the current one at 0.
        Pager->SetOnRefresh([](int index, const PageViewItem& page) {
            Events.Note(fmt::format("{}@{}", index, page.GetTransform().LocalPosition().x));
        });
        Pager->SetOnSelectedChange([](int index) { Events.Note(fmt::format("page{}", index)); });
        Wait(0.3f);
    }

    /// The first 50 pixels only start the move.
    void Swipe(float pixels)
    {
        Thumb.Press({540, 100});
        Thumb.MoveTo({540 + std::copysign(50, pixels), 100});
        Thumb.MoveTo({540 + std::copysign(50, pixels) + pixels, 100});
        Thumb.Release();
    }

    PageView<PageViewItem>* Pager = nullptr;
};

TEST_F(Pages, TurnPastHalfAPageAndNeverBeyondTheEnds)
{
    Pager->Show(3, 2);
    // Swiping is off until Enable is set, so what is noted comes from Show alone.
    Swipe(300);
    EXPECT_EQ(Events.Take(), "1@-500 2@0");

    Pager->Enable = true;
    // The last page has no next one, and 250 is exactly half a page, which is not enough to turn.
    Swipe(-300);
    Swipe(250);
    EXPECT_EQ(Events.Take(), "");
    // Two swipes reach page 0; the third finds no page before it and changes nothing.
    for (int i = 0; i < 3; ++i)
        Swipe(300);
    EXPECT_EQ(Events.Take(), "page1 0@-500 page0");
    EXPECT_EQ(Pager->Child("Viewport/Content").LocalPosition(), Vector3(0));
    EXPECT_EQ(Pager->Child<UiEffect>("left/Image").Grey, 1);
    EXPECT_EQ(Pager->Child<UiEffect>("right/Image").Grey, 0);
}

TEST_F(Pages, ASlideTurnsOnePageWhateverHappensMeanwhile)
{
    Pager->Show(5, 0);
    Events.Take();
    Thumb.Tap(Pager->Child("right"));
    Wait(0.25f);
    // The second tap and the swipe fall into the running slide and are ignored, so just page 1 is
    // reached.
    Thumb.Tap(Pager->Child("right"));
    Swipe(-300);
    Wait(1);
    EXPECT_EQ(Events.Take(), "page1 2@500");

    Thumb.Tap(Pager->Child("right"));
    // Refills the pager during a slide; the slide's end must not move the index to a page that is
    // gone.
    Pager->Show(1, 0);
    Wait(1);
    EXPECT_EQ(Pager->GetCurrentIndex(), 0);
}

TEST_F(Pages, APagerWithoutAPageTemplateIsRefused)
{
    // Viewport and Content are provided, so the missing page template is the one thing left to
    // report.
    SceneObject& pager = SceneObject::CreateRect("pager");
    SceneObject& viewport = SceneObject::CreateRect("Viewport", &pager.GetTransform());
    SceneObject::CreateRect("Content", &viewport.GetTransform());
    EXPECT_THAT([&] { std::ignore = BaseGroupView::Create<PageView<PageViewItem>>(pager, nullptr); },
                testing::ThrowsMessage<Error>("need child name of [Item]"));
}
}
}
