#pragma once

#include "Engine/Scene/Script.h"

namespace LocalDevice
{
/// A line from the device, shown over the game for a moment. It takes no touches, and replaces the one before.
class Notice final : public Engine::Script
{
public:
    static void Show(const std::string& text);

    /// For something that the player asked for and a desktop lacks.
    static void ShowUnavailable();

private:
    void OnUpdate() override;

    static inline Engine::Ref<Notice> _shown;

    float _secondsLeft = 0;
};
}
