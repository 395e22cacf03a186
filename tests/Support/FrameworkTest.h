#pragma once

#include "Frameworks/Velkor/UI/BaseUI.h"
#include "Support/EngineTest.h"

namespace Testing
{
/// What happened, in order.
class Journal
{
public:
    void Note(std::string_view entry) { _text.append(_text.empty() ? "" : " ").append(entry); }
    [[nodiscard]] Engine::Action Noting(std::string entry)
    {
        return [this, entry] { Note(entry); };
    }

    /// The entries since the last call, separated by spaces.
    std::string Take() { return std::exchange(_text, {}); }

private:
    std::string _text;
};

/// The framework's managers, stepped as the game steps them, on the package that is built from tests/Content.
class FrameworkTest : public EngineTest
{
protected:
    FrameworkTest();
    void SetUp() override;

    /// Runs the archive start-up to its end, and gives its result.
    [[nodiscard]] bool StartArchives();

    /// Puts the root canvas up, under a canvas manager.
    void StartCanvas();

    /// A copy of what `xml` describes, under the root canvas.
    Engine::SceneObject& Show(std::string_view xml);

    static inline Journal Events;
    Engine::Ref<Engine::SceneObject> HostObject;
    Engine::Ref<Engine::Transform> Root;
};
}
