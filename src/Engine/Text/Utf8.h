#pragma once

#include <string>
#include <string_view>

namespace Engine
{
/// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
[[nodiscard]] char32_t TakeCharacter(std::string_view& text);

[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);
[[nodiscard]] std::string EncodeUtf8(std::u32string_view characters);
}
