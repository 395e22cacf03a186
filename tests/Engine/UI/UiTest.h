#pragma once

#include "Engine/Scene/RectTransform.h"
#include "Support/EngineTest.h"
#include "Support/Templates.h"

namespace Testing
{
class UiTest : public EngineTest
{
protected:
    /// Puts the objects on a canvas that takes touches, and runs a frame.
    Engine::Transform& Show(std::string_view objects)
    {
        const auto xml = fmt::format("<rect name='ui'><Canvas/><CanvasScaler/><Raycaster/>{}</rect>", objects);
        Engine::Transform& root = MakeTemplate(xml)->Instantiate().GetTransform();
        Step();
        return root;
    }

    static constexpr Engine::Vector2 MIDDLE{540, 960};
};
}
