#pragma once

#include "Engine/Core/Application.h"
#include "Game/UI/Screens.h"

namespace Game
{
/// Makes the children "text1" and "text2" open the terms of service and the privacy policy, at the setting "legalUrl".
inline void BindLegalLinks(const Transform& parent)
{
    const auto bind = [&parent](const char* link, const char* page) {
        UIHelper::SetOnClick(parent.Child(link),
                             [page] { Application::OpenUrl(Application::Setting("legalUrl") + page); });
    };
    bind("text1", "statics/ToS.html");
    bind("text2", "statics/PrivacyPolicy.html");
}
}
