#include "Frameworks/Velkor.Runtime/PlatformServices/Android/AndroidUtils.h"

#include "Frameworks/Velkor.Runtime/PlatformServices/Device/LifecycleService.h"

namespace Velkor
{
void AndroidUtils::Initialize(SceneObject& parent)
{
    parent.Add<LifecycleService>();
    _filesystemService = parent.Add<FilesystemService>();
}

NativeObject AndroidUtils::GetInstance(const std::string& className, std::string_view methodName)
{
    if (const auto found = _androidInstances.find(className); found != _androidInstances.end())
        return found->second;

    const NativeObject javaClass = GetClass(className);
    if (!javaClass)
        return {};
    return _androidInstances[className] = javaClass.Call<NativeObject>(methodName);
}

NativeObject AndroidUtils::GetClass(const std::string& className)
{
    NativeObject javaClass = NativeBridge::OpenClass(className);
    if (!javaClass)
        Log::Error("[AndroidService] Class={} not found!", className);
    return javaClass;
}
}
