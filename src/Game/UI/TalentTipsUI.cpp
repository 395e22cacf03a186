/*
 * Fills the bubble for one talent point, places it next to the tapped node and carries out the
 * purchase. The arguments arrive in the order in which TalentUI::Item packs them, and the view
 * keeps the level and the point for Buy. Text, button and price are set before the placement,
 * which depends on the dialog's size.
 */
#include "Game/UI/TalentTipsUI.h"

#include "Engine/UI/Layout.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Guides.h"
#include "Gameconfig/talent.pb.h"

namespace Game
{
namespace
{
constexpr int STEP_PAY = 3;

/// A node within this many pixels of the screen's middle has no room beside it.
constexpr float MIDDLE_COLUMN = 20;
}

void TalentTipsUI::OnShow(const Args& args)
{
    GetView<View>()->Refresh(args.Get<int>(0), args.Get<int>(1), args.Get<Vector3>(2), args.Get<float>(3),
                             args.Get<bool>(4));
    CloseUI<GuideUI>();
}

void TalentTipsUI::View::OnCreate()
{
    _costBtn.SetOnClick([this] { Buy(); });
}

void TalentTipsUI::View::Refresh(int level, int point, const Vector3& position, float size, bool isActive)
{
    _level = level;
    _point = point;
    if (const TalentpointBean& bean = DataManager::Instance().GetTalentPoint(point); bean.attributes() != Const::NONE)
        _desc.SetText(Localize(fmt::format("TALENT_DESC_{}", static_cast<int>(bean.attributes())), bean.arg()));

    // A point passed over at an open level is still for sale, at the price of a change.
    const bool isForSale = isActive && !Role().IsActiveTalent(level, point);
    _costBtn.SetActive(isForSale);
    RefreshPrice();
    // PlaceBeside reads the dialog's size, which the new text and the button may have changed.
    Layout::Rebuild(Dialog());
    PlaceBeside(position, size);

    if (isForSale && Role().GetLastingGuide() == Guide::TALENT)
        AsyncManager::Instance().WaitFrame(1, [this] { ContinueGuide(Guide::TALENT, STEP_PAY, _costBtn.GetRect()); });
}

void TalentTipsUI::View::RefreshPrice()
{
    const TalenttreeBean& row = *DataManager::Instance().GetTalentLevelConfig(_level);
    if (Role().IsActiveTalent(_level))
        _costBtn.SetInfo(row.changeneeditem(), row.changeneedcount(), Localize("TALENT_REPLACE"));
    else
        _costBtn.SetInfo(row.obtainneeditem(), row.obtainneedcount(), Localize("TALENT_GET"));
}

void TalentTipsUI::View::PlaceBeside(Vector3 position, float size) const
{
    const Vector2 screen = CanvasManager::Instance().GetScreenResolution();
    // Half the dialog plus half the node, in screen pixels: the distance between centres at which
    // the two just touch. At scale 2, a dialog 300 wide and a node of 100 give 400.
    const Vector2 reach = CanvasManager::Instance().GetCanvasScale() * (Dialog().Size() + size) / 2.0f;
    // Either way the dialog goes towards the middle of the screen, where there is more room.
    if (std::abs(position.x - screen.x / 2) < MIDDLE_COLUMN)
        position.y += position.y < screen.y / 2 ? reach.y : -reach.y;
    else
        position.x += position.x > screen.x / 2 ? -reach.x : reach.x;
    // Keeps the dialog on the screen vertically: with a height of 1000 and a reach of 300, y stays
    // within 300 to 700.
    position.y = std::max(std::min(position.y, screen.y - reach.y), reach.y);
    Dialog().SetPosition(position);
}

void TalentTipsUI::View::Buy()
{
    CloseUI<GuideUI>();
    // The result is ignored, so the bubble closes after a failed purchase too.
    Role().UpdateTalent(_level, _point, [this](bool /*success*/) { Close(); });
}
}
