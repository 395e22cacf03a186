#pragma once

#include "Frameworks/Velkor/Views/BaseCell.h"
#include "Game/Common.h"

namespace Engine
{
class Image;
class Text;
class UiEffect;
}

namespace Game
{
/// What item and pet cells share: an icon on a tile, a selection mark and a drop-chance badge.
class SlotCell : public BaseCell
{
public:
    void SetSelected(bool selected) { _select.SetActive(selected); }

    /// Marks a drop as certain or as possible, until the next refresh. A certain drop has the rate 1.
    void ShowRate(float rate);

protected:
    explicit SlotCell(SceneObject& sceneObject);

    [[nodiscard]] bool IsSelected() const { return _select.IsActive(); }

    /// Shows the cell, without its badge.
    void Show(const std::string& iconName, bool selected);

    /// Greys the icon and the tile unless the cell is enabled.
    void ApplyEnable();

    bool _enable = false;  ///< Tappable, and not greyed.

private:
    Transform& _select;
    UiEffect& _bgEff;
    Image& _icon;
    UiEffect& _iconEff;
    Transform& _rate;
    Text& _rateText;
};
}
