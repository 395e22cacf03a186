#pragma once

namespace Velkor
{
class ILanProvide
{
public:
    /// The current language, as an index into the supported ones.
    virtual int GetLan() const = 0;

protected:
    ~ILanProvide() = default;
};
}
