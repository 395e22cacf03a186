#pragma once

#include "Game/UI/Screens.h"

namespace Game
{
/// The view of a screen whose content is the child "dialog", which grows a little as the screen opens.
class DialogView : public BaseUI::View
{
public:
    using BaseUI::View::View;

    void DoShowAni(Action callback) override;

    /// Under "safe" when the layout has one. A subclass may use it in its member initialisers.
    [[nodiscard]] RectTransform& Dialog() const { return _dialog; }

protected:
    /// For a dialog that an animator brings in instead: fires its trigger "show", and allows it a second.
    void PlayShow(Action callback) const;

private:
    RectTransform& _dialog = Safe().Child<RectTransform>("dialog");
};
}
