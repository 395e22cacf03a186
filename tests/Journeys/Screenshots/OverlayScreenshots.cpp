/*
 * Pictures what lies over the other screens: the splash and loading bar, the update dialog,
 * guides, speech bubbles, hints, error tips and waiting shields. Most are opened directly instead
 * of being reached by play, and are closed or waited out before the next, so that they don't
 * overlap in a picture.
 */
#include "Game/Notices.h"
#include "Game/UI/AppUpdateTipsUI.h"
#include "Game/UI/Guides.h"
#include "Game/UI/HintsUI.h"
#include "Game/UI/LoadingUI.h"
#include "Game/UI/NetLoadingUI.h"
#include "Game/UI/TalkPopUI.h"
#include "Game/UI/TipsUI.h"
#include "Support/Screenshots.h"

namespace Testing
{
TEST_F(Screenshots, LoadingAndUpdate)
{
    InBothLanguages([&] {
        // A minimum this high makes the start end at the update dialog, which is why Start is used
        // and not Boot.
        ServerOptions.MinimumAppVersion = 990000;
        Start();
        Step(3);
        Shoot("Splash");
        Shoot<LoadingUI>("", 0.45f);
        Shoot<AppUpdateTipsUI>();
    });
}

TEST_F(Screenshots, Overlays)
{
    InBothLanguages([&] {
        PrepareVeteran();
        Boot();
        const Vector3 middle(Vector2(Host.ScreenSize) / 2.0f, 0);

        StartGuide(Guide::FIRST_MONSTER, middle);
        Shoot<GuideUI>("", 2);
        CloseUI<GuideUI>();

        // The second guide points at a control, so a bare rectangle of known place and size is
        // made for it.
        RectTransform& control =
            SceneObject::CreateRect("control", &CanvasManager::Instance().GetHUD("Controls")).Get<RectTransform>();
        control.SetPosition({middle.x, 120, 0});
        control.SetSize({220, 180});
        ContinueGuide(Guide::FIRST_PET, 1, control);
        Shoot<GuideUI>("control", 1.4f);
        CloseUI<GuideUI>();

        OpenUI<TalkPopUI>({Localize("GUIDE_15_0"), middle, 2.0f});
        // The bubble is opened with 2.0 and shot at 1.9, just before it goes; it then closes
        // without a tap.
        Shoot<TalkPopUI>("", 1.9f);
        WaitForClosed<TalkPopUI>();

        OpenUI<HintsUI>({middle, 60.0f, Localize("ITEM_NAME_20003"), Localize("ITEM_DES_20003")});
        Shoot<HintsUI>();
        CloseUI<HintsUI>();

        ShowNetworkError();
        Shoot<TipsUI>();
        WaitForClosed<TipsUI>();

        OpenUI<IapShieldUI>();
        Shoot<IapShieldUI>("", 1.3f);
        CloseUI<IapShieldUI>();
        OpenUI<IAPLoadingUI>();
        Shoot<IAPLoadingUI>("", 1.3f);
        CloseUI<IAPLoadingUI>();
        OpenUI<NetLoadingUI>();
        Shoot<NetLoadingUI>("", 1.3f);
    });
}
}
