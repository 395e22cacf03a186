/*
 * Tests ListView on real layouts: row offsets, grids, cell reuse, jumping, arrows, snapping and
 * the coasting estimate. Make builds a scroll view of 500 by 500 from markup, binds the template
 * "item" and adds rows whose value is ten times their index. A step then places the cells, and
 * Shown compares each visible cell's value and position with its row while collecting the names.
 * Most tests build their list with Make, may bind "item" again with their own callback, and then
 * step or move the finger.
 */
#include "Frameworks/Velkor/Views/ListView.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/ScrollRect.h"
#include "Frameworks/Velkor/Behaviour/BehaviourManager.h"
#include "Support/FrameworkTest.h"

namespace Velkor::UI
{
namespace
{
using testing::ElementsAre;
using testing::ThrowsMessage;

constexpr auto COLUMN = R"(<LinearLayout vertical="true"/>)";

class Lists : public Testing::FrameworkTest
{
protected:
    struct Cell : BaseCell
    {
        explicit Cell(SceneObject& object) : BaseCell(object) { ++Made; }
        void Dispose() override { Events.Note("dispose"); }

        // Counts constructed cells, which lets a test tell a reused cell from a new one.
        static inline int Made = 0;
        // No row has a negative value, so a cell that was never bound fails the check in Shown.
        int Value = -1;
    };

    /// A list of 500 by 500 with the cell template "item": 100 high, or as a horizontal list 500 wide.
    void Make(std::string_view layout, int rows, bool vertical = true)
    {
        // The earlier list stays alive in _made, so it has to be unregistered to stop being
        // updated.
        if (List)
            BehaviourManager::Instance().Unregister(*List);
        SceneObject& object = Show(fmt::format(R"(
            <rect size="500"><Graphic/>
              <ScrollRect viewport="Viewport" content="Viewport/Content" vertical="{0}"/>
              <rect name="Viewport" anchor="stretch">
                <rect name="Content" anchor="{1}" pivot="{1}">{2}<rect name="item" size="500 100"/></rect>
                <rect name="left" anchor="top left" size="40"><Button/></rect>
                <rect name="right" anchor="bottom right" size="40"><Button/></rect>
              </rect>
            </rect>)",
                                               vertical, vertical ? "top wide" : "left tall", layout));
        List = _made.emplace_back(BaseGroupView::Create<ListView>(object, nullptr)).get();
        BehaviourManager::Instance().Register(*List);
        // The templates are taken from the content's children before a row can use "item".
        List->SampleChildren();
        List->Bind<Cell, int>("item", [](int, Cell& cell, int value) { cell.Value = value; });
        for (int i = 0; i < rows; ++i)
            List->Add("item", i * 10);
        Step();
    }

    RectTransform& Content() const { return List->Child<RectTransform>("Viewport/Content"); }

    std::vector<float> Offsets() const
    {
        std::vector<float> offsets;
        for (int id = 0; id < List->Count(); ++id)
            offsets.push_back(List->GetCellInfo(id).Offset);
        return offsets;
    }

    /// The names of the cells, in order. Each must stand where its row belongs.
    std::string Shown() const
    {
        for (int i = 0; i < List->Count(); ++i)
            if (const Cell* cell = List->GetVisibleView<Cell>(i))
            {
                // Relies on the values that Make assigns; tests that add rows themselves and call
                // this keep to index times ten.
                EXPECT_EQ(cell->Value, i * 10);
                // World y grows upwards, so the distance from the content's upper edge down to the
                // cell's upper edge is the row's offset. This fits vertical lists.
                EXPECT_NEAR(Content().WorldRect().Max.y - cell->GetRect().WorldRect().Max.y, Offsets()[i], 0.01f) << i;
            }
        std::string names;
        // Inactive children are skipped, so idle cells do not show up in the names.
        for (const Transform* child : Content().Children())
            names += child->IsActive() ? child->Name() : "";
        return names;
    }

    ListView* List = nullptr;

private:
    // Owns the lists, including replaced ones; List points to the latest.
    std::vector<std::unique_ptr<ListView>> _made;
};

TEST_F(Lists, RowsFollowOneAnotherAtTheirOwnForcedOrMeasuredSize)
{
    Make(R"(<LinearLayout vertical="true" spacing="10" padding="0 5 0 7"/>)", 0);
    List->Add("item", 0);
    // The last argument forces a size of 50 in place of the template's 100.
    List->Add("item", 10, false, 50);
    EXPECT_EQ(List->Add("item", 20), 2);
    Step();
    // After the top padding of 5 each row adds its size and the spacing: 5 + 100 + 10 = 115, then
    // 115 + 50 + 10 = 175. The height is 175 + 100 + 7 = 282.
    EXPECT_THAT(Offsets(), ElementsAre(5, 115, 175));
    EXPECT_EQ(Content().Height(), 282);
    EXPECT_EQ(Shown(), "[1]item[2]item[3]item");

    List->Clear();
    Step();
    // What remains of an empty list is its padding, 5 + 7.
    EXPECT_EQ(Content().Height(), 12);

    // The cell that was stretched comes back, for a row of the usual size.
    for (int i = 0; i < 3; ++i)
        List->Add("item", i * 10);
    Step();
    EXPECT_EQ(Shown(), "[1]item[2]item[3]item");

    List->Clear();
    // The callback sets the height itself. Adding with true measures the row at once, so row 1
    // already reports 30 + 1. Measuring must reuse idle cells, which keeps Made at 3.
    List->Bind<Cell>("item", [](int index, Cell& cell) { cell.GetRect().SetHeight(30.0f + index); });
    EXPECT_EQ(List->Add("item", {}, true), 0);
    EXPECT_EQ(List->GetCellInfo(List->Add("item", {}, true)).Size, 31);
    EXPECT_EQ(Cell::Made, 3);
}

TEST_F(Lists, GridsShowWholeLinesOfAtLeastOneCell)
{
    Make(R"(<GridLayout cell="100 120" spacing="10 20" padding="0 5 0 5" constraint="FixedColumnCount" count="3"/>)",
         7);
    // Three cells share a line, and lines are 120 + 20 apart. The seventh cell alone fills the
    // third line: 285 + 120 + 5 = 410.
    EXPECT_THAT(Offsets(), ElementsAre(5, 5, 5, 145, 145, 145, 285));
    EXPECT_EQ(Content().Height(), 410);

    Make(R"(<GridLayout cell="100 300" spacing="20 0" padding="10 0 10 0"/>)", 40);
    // Of the width, 500 - 20 is usable, enough for four cells with gaps of 20. Index 9 lies in the
    // third line, which starts at 600, and the viewport then covers two lines of 300: indices 8 to
    // 15, named from 1.
    List->Goto(9, -1);
    Step();
    EXPECT_EQ(Shown(), "[9]item[10]item[11]item[12]item[13]item[14]item[15]item[16]item");

    // A cell wider than the viewport still gets a line of its own.
    Make(R"(<GridLayout cell="600 100"/>)", 2);
    EXPECT_THAT(Offsets(), ElementsAre(0, 100));
    // In a horizontal list the lines are columns: two cells of 200 fit into the height of 500, and
    // the third starts the next column at 100.
    Make(R"(<GridLayout cell="100 200"/>)", 3, false);
    EXPECT_THAT(Offsets(), ElementsAre(0, 0, 100));
}

TEST_F(Lists, BrokenSetUpIsNamed)
{
    // Layout, whether the list is vertical, and the expected message. The LowerLeft case breaks
    // two rules, and the corner is the one reported.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"", true, "Failed to find layout group component!"},
        {R"(<GridLayout corner="LowerLeft" constraint="FixedRowCount"/>)", true, "Not support startCorner"},
        {R"(<GridLayout corner="UpperRight"/>)", false, "Not support startCorner"},
        {R"(<GridLayout constraint="FixedRowCount"/>)", true, "Vertical list can not use FixedRowCount"},
        {R"(<GridLayout constraint="FixedColumnCount"/>)", false, "Horizontal list can not use FixedColumnCount"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { Make(std::get<0>(c), 0, std::get<1>(c)); }, ThrowsMessage<Error>(std::get<2>(c)));

    Make(COLUMN, 0);
    List->Bind<Cell>("DeleteHolder", {});
    List->SampleDelete();
    EXPECT_THAT([&] { List->Add("DeleteHolder", {}, true); }, ThrowsMessage<Error>("Sample not found: DeleteHolder"));
    EXPECT_THROW(List->Add("unknown"), Error);
    // Index 0 shows that the two refused additions left no row behind. The float is accepted here
    // although "item" is bound to int; the mismatch surfaces when GotoTop has the cell refreshed.
    EXPECT_EQ(List->GetCellIndex(List->Add("item", 1.5f)), 0);
    EXPECT_THAT([&] { List->GotoTop(); }, ThrowsMessage<Error>(testing::HasSubstr("has float as its data")));
    // Removes the row with the wrong type so that no later pass binds it.
    List->Clear();
}

TEST_F(Lists, DraggingThroughManyRowsReusesAHandfulOfCells)
{
    Make(COLUMN, 300);
    List->Bind<Cell, int>(
        "item", [](int, Cell& cell, int value) { cell.Value = value; }, [](Cell&) { Events.Note("recycle"); });
    EXPECT_EQ(Shown(), "[1]item[2]item[3]item[4]item[5]item");

    Thumb.Drag({540, 800}, {540, 1200});
    for (int frame = 0; frame < 60; ++frame)
    {
        Step();
        EXPECT_NE(Shown(), "");
    }
    EXPECT_GT(List->GetCurrentIndex(), 8);
    EXPECT_EQ(List->GetVisibleView<Cell>(0), nullptr);
    // Five rows fill the viewport, and a sixth is touched when the position lies between two rows.
    EXPECT_LE(Cell::Made, 6);
    // The recycle callback runs before the cell's own Dispose.
    EXPECT_THAT(Events.Take(), testing::StartsWith("recycle dispose recycle dispose"));
}

TEST_F(Lists, ARefreshMayClearTheList)
{
    Make(COLUMN, 0);
    // Clears the list from inside the refresh of its second row, while the cells are still being
    // filled.
    List->Bind<Cell, int>("item", [&](int index, Cell&, int) { index == 1 ? List->Clear() : void(); });
    for (int i = 0; i < 4; ++i)
        List->Add("item", i);
    Step(2);
    EXPECT_EQ(Shown(), "");
}

TEST_F(Lists, GotoAlignsAndClampsAndTheArrowsFollow)
{
    Make(COLUMN, 10);
    const struct
    {
        int index, align;
        float position;
    } cases[] = {{5, -1, 500}, {5, 0, 300}, {5, 1, 100}, {9, -1, 500}, {-3, 0, 0}};
    for (const auto& c : cases)
    {
        List->Goto(c.index, c.align);
        EXPECT_EQ(Content().AnchoredPosition().y, c.position) << c.index << " at " << c.align;
        // The current row is the one in the middle of the viewport: at position 300 the middle is
        // 550, which is row 5.
        EXPECT_EQ(List->GetCurrentIndex(), c.position / 100 + 2);
        Step();
        EXPECT_EQ(List->Child("Viewport/left").IsActive(), c.position > 0);
        EXPECT_EQ(List->Child("Viewport/right").IsActive(), c.position < 500);
    }
}

TEST_F(Lists, AnArrowGlidesByOnePage)
{
    Make("<LinearLayout/>", 2, false);
    List->SetOnStopListener(Events.Noting("stop"));
    // Goes nowhere at the first page, as does GotoNext at the last one below, so a single "stop"
    // is noted.
    List->GotoPre();
    Thumb.Tap(List->Child("Viewport/right"));
    Wait(0.3f);
    List->GotoNext();
    Wait(0.3f);
    EXPECT_EQ(Content().AnchoredPosition().x, -500);
    EXPECT_EQ(List->GetCurrentIndex(), 1);
    EXPECT_EQ(Events.Take(), "stop dispose");
    EXPECT_FALSE(List->Child("Viewport/right").IsActive());
}

TEST_F(Lists, ADragSnapsToThePageThatCoastingWouldReach)
{
    Make("<LinearLayout/>", 20, false);
    int stops = 0, steps = 0;
    List->SetStopAtItem();
    List->SetOnStopListener([&] { ++stops; });
    List->SetOnScrollingListener([&] { ++steps; });

    Thumb.Press({700, 960});
    Thumb.MoveTo({300, 960}, 10);
    // The finger rests before the release so that no speed is left; 400 pixels of a 500 wide page
    // then lead to the next page.
    Wait(1);
    Thumb.Release();
    Wait(0.4f);
    EXPECT_EQ(Content().AnchoredPosition().x, -500);
    // Read after the settling, the count still equals the ten moves of the finger.
    EXPECT_EQ(steps, 10);

    // A flick of several pages overshoots by a tenth of the viewport, and settles back.
    Thumb.Drag({750, 960}, {300, 960}, 4);
    float farthest = 0;
    // The comma records the farthest position at each check before testing for the second stop;
    // the first stop came from the slow drag.
    ASSERT_TRUE(WaitUntil([&] { return farthest = std::max(farthest, -Content().AnchoredPosition().x), stops == 2; }));
    EXPECT_GT(List->GetCurrentIndex(), 2);
    EXPECT_FLOAT_EQ(-Content().AnchoredPosition().x, List->GetCurrentIndex() * 500.0f);
    EXPECT_NEAR(farthest, List->GetCurrentIndex() * 500 + 50, 2);
}

TEST_F(Lists, TheCoastingEstimateAlwaysEnds)
{
    // At a quarter of a second and a rate of 1/16 the speed halves each frame: 10, 5, 2.5, 1.25.
    Step(1, 0.25f);
    // The four speeds add up to 18.75, each lasting a quarter of a second. The next speed, 0.625,
    // no longer counts.
    EXPECT_FLOAT_EQ(ListView::CalculateStoppingDistance(-10, 1.0f / 16), -18.75f / 4);
    EXPECT_FLOAT_EQ(ListView::CalculateStoppingTime(10, 1.0f / 16), 1);
    EXPECT_EQ(ListView::CalculateStoppingTime(-10, 1.0f / 16), 0);
    // At rate 0 one frame of movement remains: 10 * 0.25. At rate 1 the speed would never fall,
    // and a frame of no length never advances, so both give 0 instead of looping.
    EXPECT_EQ(ListView::CalculateStoppingDistance(10, 0), 2.5f);
    EXPECT_EQ(ListView::CalculateStoppingDistance(10, 1), 0);
    Step(1, 0);
    EXPECT_EQ(ListView::CalculateStoppingDistance(10, 0.5f), 0);
}
}
}
