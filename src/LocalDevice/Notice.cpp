#include "LocalDevice/Notice.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Native/NativeBridge.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "LocalDevice/NativeClass.h"

namespace LocalDevice
{
namespace
{
constexpr float SHOWN_SECONDS = 2.5f;
constexpr float FADE_SECONDS = 0.3f;
}

void Notice::Show(const std::string& text)
{
    if (_shown)
        _shown->Owner().Destroy();

    const AssetPtr<Template> layout = Resources::Load<Template>("DeviceNotice");
    if (!layout)
        return Log::Error("[Device] The package holds no notice to show \"{}\" in", text);

    SceneObject& object = layout->Instantiate();
    SceneManager::KeepAcrossScenes(object);
    _shown = object.Add<Notice>();
    _shown->_secondsLeft = SHOWN_SECONDS;
    _shown->Child<Text>("plate/text").SetText(text);
}

void Notice::ShowUnavailable()
{
    Show(NativeBridge::Device().Locale.starts_with("zh") ? "此设备不支持该功能" : NOT_AVAILABLE);
}

void Notice::OnUpdate()
{
    _secondsLeft -= Time::RealDeltaTime();
    Child<CanvasGroup>("plate").Alpha = Clamp01(_secondsLeft / FADE_SECONDS);
    if (_secondsLeft <= 0)
        Owner().Destroy();
}
}
