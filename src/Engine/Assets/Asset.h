#pragma once

#include "Engine/Core/Error.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine
{
/// Something that an archive holds. Assets are shared, and never change once loaded.
class Asset
{
public:
    virtual ~Asset() = default;

    std::string Name;  ///< Within its archive.
};

template <class T>
using AssetPtr = std::shared_ptr<const T>;

/// Finds the assets that another asset names.
class AssetResolver
{
public:
    /// `path` is "<archive>/<asset>". Throws when there is no such asset of that type.
    template <class T>
    [[nodiscard]] AssetPtr<T> Resolve(std::string_view path)
    {
        if (auto asset = std::dynamic_pointer_cast<const T>(Find(path)))
            return asset;
        throw Error("There is no {} \"{}\"", TypeName(typeid(T)), path);
    }

protected:
    ~AssetResolver() = default;

    [[nodiscard]] virtual AssetPtr<Asset> Find(std::string_view path) = 0;
};

struct TextAsset : Asset
{
    std::string Bytes;
};
}
