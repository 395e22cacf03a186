#pragma once

#include "Components/LocalizationComponent.h"

namespace Velkor
{
class ITextProvide;

/// Fills the label on its object with the text of a key.
class LocalizationText final : public LocalizationComponent
{
public:
    static inline const ITextProvide* TextProvide = nullptr;

    std::string Key;  ///< Empty leaves the label alone.

    void Describe(Fields& fields) override;

private:
    void Refresh() override;
};
}
