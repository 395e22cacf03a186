/*
 * Lets LocalizationText fetch text by key from a provider it cannot delete.
 */
#pragma once

#include "Game/Localization/CompositeFormat.h"

namespace Velkor
{
class ITextProvide
{
public:
    virtual std::string GetText(std::string_view key, std::span<const Game::Localization::FormatArg> args) const = 0;

protected:
    ~ITextProvide() = default;
};
}
