/*
 * Draws one level of the talent tree from its configuration and the role's choices. `Refresh` sets
 * up the whole row: it puts the animation away, shows the nodes and colours the lines, for which
 * it also looks at the next level. `Active` and `PlayEff` touch the nodes alone. `PlayAnimation`
 * dims the lines and leaves the lighting to the animator until the next `Refresh`.
 */
#include "Game/UI/TalentGroupCell.h"

#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Gameconfig/talent.pb.h"

namespace Game
{
namespace
{
constexpr std::array<std::string_view, 3> COLUMN_NAMES = {"left", "mid", "right"};
// Marks an empty column, so 0 can't serve as a real point.
constexpr int NO_POINT = 0;
constexpr int DIM = 1;
constexpr int LIT = 2;

/// A level's points by column. One stands in the middle, and two at the sides.
std::array<int, 3> PointsOf(int level)
{
    const TalenttreeBean* row = DataManager::Instance().GetTalentLevelConfig(level);
    // A level without a row has no points. `Refresh` relies on this when it asks for the level
    // after the last one.
    switch (row ? row->points_size() : 0)
    {
    case 0: return {NO_POINT, NO_POINT, NO_POINT};
    case 1: return {NO_POINT, row->points(0), NO_POINT};
    case 2: return {row->points(0), NO_POINT, row->points(1)};
    default: return {row->points(0), row->points(1), row->points(2)};
    }
}

bool IsChosen(int level, int point)
{
    return point != NO_POINT && Role().IsActiveTalent(level, point);
}

/// For a level that has a choice.
size_t ChosenColumn(int level)
{
    const std::array<int, 3> points = PointsOf(level);
    // The right column is the fallback and is not checked itself, so the answer means nothing for
    // a level without a choice.
    return IsChosen(level, points[0]) ? 0 : IsChosen(level, points[1]) ? 1 : 2;
}

void ShowLine(ColorList& line, int point, bool isLit)
{
    line.SetActive(point != NO_POINT);
    line.Use(isLit ? LIT : DIM);
}
}

// Reads `_line` of the cell under construction, so the class must declare `_line` before
// `_columns`. For "left" the lines are "leftup" and "leftdown".
TalentUI::GroupCell::Column::Column(const GroupCell& cell, const std::string& name)
    : Node(cell.Child(name).Owner()), UpLine(cell._line.Child<ColorList>(name + "up")),
      DownLine(cell._line.Child<ColorList>(name + "down"))
{
}

void TalentUI::GroupCell::Refresh(int level)
{
    _animator.SetActive(false);
    _line.SetActive(Role().HasChildTalent(level));
    const bool leadsOn = Role().IsChildActive(level);
    _centerLine.Use(leadsOn ? LIT : DIM);

    const std::array<int, 3> points = PointsOf(level);
    const std::array<int, 3> nextPoints = PointsOf(level + 1);
    for (size_t i = 0; i < _columns.size(); ++i)
    {
        _columns[i].Node.SetActive(points[i] != NO_POINT);
        // Being chosen is not enough to light the line from a node: the way must also lead on to
        // the next level.
        ShowLine(_columns[i].UpLine, points[i], leadsOn && IsChosen(level, points[i]));
        ShowLine(_columns[i].DownLine, nextPoints[i], IsChosen(level + 1, nextPoints[i]));
    }
    Active(level);
}

void TalentUI::GroupCell::Active(int level)
{
    const std::array<int, 3> points = PointsOf(level);
    for (size_t i = 0; i < _columns.size(); ++i)
        if (points[i] != NO_POINT)
            _columns[i].Node.Refresh(level, points[i]);
}

void TalentUI::GroupCell::PlayEff(int level)
{
    _columns[ChosenColumn(level)].Node.PlayEff();
}

void TalentUI::GroupCell::PlayAnimation(int level)
{
    // Here `level` is the row below this one, and without a parent there is no way to light.
    if (!Role().HasParentTalent(level))
        return;
    // `Refresh` may have lit these lines already, which would give away the path before the
    // animation draws it.
    _centerLine.Use(DIM);
    for (const Column& column : _columns)
    {
        column.UpLine.Use(DIM);
        column.DownLine.Use(DIM);
    }
    _animator.SetActive(true);
    // A choice at the left above and at the right below fires the trigger "left_right".
    _animator.SetTrigger(
        fmt::format("{}_{}", COLUMN_NAMES[ChosenColumn(level - 1)], COLUMN_NAMES[ChosenColumn(level)]));
}
}
