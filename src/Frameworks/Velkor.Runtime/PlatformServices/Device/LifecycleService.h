#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/Android/AndroidUtils.h"

namespace Velkor
{
/// Tells the native side when the application starts, pauses, resumes and quits.
class LifecycleService final : public Script
{
public:
    static constexpr auto CLSNAME = "com.tollmere.framework.ApplicationLifecycle";
    static constexpr auto ENABLE_DEBUG = "enableDebug";
    static constexpr auto ON_APPLICATION_PAUSE = "onApplicationPause";
    static constexpr auto ON_APPLICATION_RESUME = "onApplicationResume";
    static constexpr auto ON_APPLICATION_QUIT = "onApplicationQuit";

    [[nodiscard]] static const NativeObject& Instance()
    {
        static const NativeObject javaClass = AndroidUtils::GetClass(CLSNAME);
        return javaClass;
    }

private:
    void OnStart() override { Instance().Call(ENABLE_DEBUG, false); }
    void OnPause(bool paused) override { Instance().Call(paused ? ON_APPLICATION_PAUSE : ON_APPLICATION_RESUME); }

    /// The services object ends only with the application.
    void OnDestroy() override { Instance().Call(ON_APPLICATION_QUIT); }
};
}
