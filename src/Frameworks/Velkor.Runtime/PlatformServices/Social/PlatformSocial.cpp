#include "Frameworks/Velkor.Runtime/Platform.h"

namespace Velkor
{
void Platform::SignIn(SocialPlatform platform, const std::string& payload, TextCallback complete)
{
    Social().SignIn(platform, payload, std::move(complete));
}

void Platform::SignOut(SocialPlatform platform, TextCallback complete)
{
    Social().SignOut(platform, std::move(complete));
}
}
