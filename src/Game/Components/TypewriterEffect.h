#pragma once

#include "Engine/Scene/Script.h"
#include "Game/Common.h"

namespace Game
{
/// Reveals the text of the label on its object, by at most one character a frame.
class TypewriterEffect final : public Script
{
public:
    float Interval = 0.02f;  ///< Seconds for each character.

    /// The label keeps what it shows until the first character is due.
    void SetText(std::string text);

    /// Empties the label. A reveal that is under way goes on.
    void Clear() const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::optional<std::string> _fullTxt;
    size_t _index = 0;  ///< Bytes revealed.
    float _time = 0;
};
}
