#pragma once

#include "Engine/Assets/ArchiveContents.h"
#include "Engine/Assets/Asset.h"

namespace Engine
{
/// The kinds of asset that an archive can hold.
namespace AssetKind
{
inline constexpr const char* TEXT = "text";
inline constexpr const char* SOUND = "sound";
inline constexpr const char* FONT = "font";
inline constexpr const char* TEXTURE = "texture";
inline constexpr const char* SPRITE = "sprite";
inline constexpr const char* FIGURE = "figure";
inline constexpr const char* CLIPS = "clips";
inline constexpr const char* ANIMATOR = "animator";
inline constexpr const char* TIMELINE = "timeline";
inline constexpr const char* TEMPLATE = "template";
}

/// Makes the asset that a record describes. Throws a `ContentError` at any mistake or damage.
[[nodiscard]] AssetPtr<Asset> BuildAsset(std::string_view name, const AssetRecord& record, AssetResolver& assets);

/// The two halves of "<archive>/<asset>". The path of a template's own archive stands for that template.
struct AssetPath
{
    explicit AssetPath(std::string_view path);

    std::string_view ArchiveName;
    std::string_view AssetName;
};
}
