/*
 * Chooses the text of the limit notice by mode, and decides whether the player may close it.
 */
#include "Game/UI/CNA/CNAfangchenmiUI.h"

namespace Game
{
namespace
{
std::string_view NoticeKey(int mode)
{
    switch (mode)
    {
    case CNAfangchenmiUI::CURFEW: return "IDCARD_VERIFY_SLEEP_TIME";
    case CNAfangchenmiUI::PAY_LIMIT_FROM_16: return "IDCARD_VERIFY_PAY_LIMIT_EXCEEDS_16";
    case CNAfangchenmiUI::PAY_LIMIT_8_TO_16: return "IDCARD_VERIFY_PAY_LIMIT_8_TO_16";
    default: return "IDCARD_VERIFY_PAY_LIMIT_UNDER_8";
    }
}
}

void CNAfangchenmiUI::View::OnCreate()
{
    DialogView::OnCreate();
    UIHelper::SetOnClick(_close, [this] { Close(); });
}

void CNAfangchenmiUI::View::Refresh(int mode)
{
    _desc.SetText(Localize(NoticeKey(mode)));
    // The curfew notice loses its close button; other modes keep it, including an unknown one such
    // as 7, which gets the default text.
    _close.SetActive(mode != CURFEW);
}
}
