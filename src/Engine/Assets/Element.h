#pragma once

#include "Engine/Core/Error.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{
/// An error that already names its place in the content.
class ContentError : public Error
{
    using Error::Error;
};

/// One node of a content document, as the builder leaves it: includes, styles and colour names are resolved.
struct Element
{
    std::string Tag;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<Element> Children;
    std::string Source;  ///< "file:line", for messages.

    [[nodiscard]] const std::string* Attribute(std::string_view name) const
    {
        for (const auto& [key, value] : Attributes)
            if (key == name)
                return &value;
        return nullptr;
    }

    /// Runs `read`, and puts this element's place in front of any error that has none yet.
    template <class Function>
    void Blame(Function&& read) const
    {
        try
        {
            read();
        }
        catch (const ContentError&)
        {
            throw;
        }
        catch (const std::exception& error)
        {
            throw ContentError("{}: {}", Source, error.what());
        }
    }
};
}
