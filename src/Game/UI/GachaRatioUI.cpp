/*
 * Lists the gacha's pets by rarity, one cell to each group. The view fills the list once, on
 * creation, and later showings only redraw the visible cells. Each cell derives its title and
 * background from its place in the list, so the order of insertion matters.
 */
#include "Game/UI/GachaRatioUI.h"

#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Frameworks/Velkor/Components/ColorList.h"
#include "Game/Data/DataManager.h"
#include "Game/UI/Items/PetItemView.h"

#include "Gameconfig/gacha.pb.h"

#include <ranges>

namespace Game
{
/// The pets of one rarity.
class GachaRatioUI::PetRatioGroupView final : public BaseCell
{
public:
    using Group = std::vector<const Gachapetweight1Bean*>;

    // Wraps the icons already in the layout, so their number limits how many pets a group can
    // show.
    explicit PetRatioGroupView(SceneObject& sceneObject) : BaseCell(sceneObject)
    {
        for (const Transform* icon : Child("itemlist").Children())
            _itemsView.push_back(std::make_unique<PetItemView>(icon->Owner()));
    }

    /// `index` is the place in the list, which begins with the rarest.
    void Refresh(int index, const Group& group)
    {
        // Places count from 0 but the colours are asked for from 1. Titles run the other way:
        // place 0 takes title 4 and place 3 takes title 1.
        _titleBg.Use(index + 1);
        _title.SetText(Localize(fmt::format("GACHA_PROBABILITY_TITLE_{}", RAREST_TITLE - index)));
        // Spare icons are refreshed with type 0, so that a reused cell keeps no pets from its
        // former group.
        for (size_t i = 0; i < _itemsView.size(); ++i)
            _itemsView[i]->Refresh(i < group.size() ? group[i]->pettype() : 0, 0, false, true);
        Layout::Rebuild(GetRect());
    }

private:
    static constexpr int RAREST_TITLE = 4;

    Text& _title = Child<Text>("title/text");
    ColorList& _titleBg = Child<ColorList>("title");
    std::vector<std::unique_ptr<PetItemView>> _itemsView;
};

void GachaRatioUI::View::OnCreate()
{
    DialogView::OnCreate();
    _list.SampleChildren();
    _list.Bind<PetRatioGroupView, PetRatioGroupView::Group>(
        "item", [](int index, PetRatioGroupView& cell, const auto& group) { cell.Refresh(index, group); });
    UIHelper::SetOnClick(Dialog().Child("top/btn_close"), [this] { Close(); });
    Refresh();
}

void GachaRatioUI::View::Refresh()
{
    _list.Clear();
    const auto groups = DataManager::Instance().GetGachaRatioPets();
    // The groups are walked backwards to put the rarest at place 0, as the cell's title arithmetic
    // expects.
    for (const PetRatioGroupView::Group& group : std::views::reverse(groups))
        _list.Add("item", group, true);
    _list.GotoTop();
}
}
