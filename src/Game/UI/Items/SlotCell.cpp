/*
 * Draws the parts that item and pet cells have in common. Show sets up the cell for new contents
 * and hides the badge, so ShowRate has to come after it.
 */
#include "Game/UI/Items/SlotCell.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiEffect.h"
#include "Game/UI/Items/ItemLooks.h"
#include "Game/UI/Screens.h"

namespace Game
{
// Members are built in the order of their declaration, so `_icon` and `_rate` exist before the
// members taken from them.
SlotCell::SlotCell(SceneObject& sceneObject)
    : BaseCell(sceneObject), _select(Child("select")), _bgEff(Child<UiEffect>("rare_bg")),
      _icon(Child<Image>("mask/icon")), _iconEff(_icon.Get<UiEffect>()), _rate(Child("rate")),
      _rateText(_rate.Child<Text>("rate"))
{
}

void SlotCell::ShowRate(float rate)
{
    // 0.95 counts as certain and 0.85 as only probable.
    const bool isCertain = std::abs(rate - 1) < 0.1f;
    _rate.SetActive(true);
    _rateText.SetText(Localize(isCertain ? "ITEM_MARK_CERTAIN" : "ITEM_MARK_PROBABLE"));
}

void SlotCell::Show(const std::string& iconName, bool selected)
{
    SetActive(true);
    SetSelected(selected);
    ShowIcon(_icon, iconName);
    _rate.SetActive(false);
}

void SlotCell::ApplyEnable()
{
    _iconEff.Grey = _bgEff.Grey = _enable ? 0 : 1;
}
}
