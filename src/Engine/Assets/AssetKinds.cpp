/*
 * Builds assets from their records, and splits the paths that name them. A table pairs each kind
 * with a function that works from the record's description, its bytes or both; `BuildAsset` picks
 * the function, runs it and names the result. Other assets that a record refers to come through
 * the resolver, so building one asset can lead to building more. A new kind needs a constant in
 * the header and a row in the table.
 */
#include "Engine/Assets/AssetKinds.h"

#include "Engine/Animation/AnimatorGraph.h"
#include "Engine/Animation/Clip.h"
#include "Engine/Animation/Figure.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Template.h"
#include "Engine/Text/Font.h"

namespace Engine
{
namespace
{
using Reader = std::shared_ptr<Asset> (*)(const AssetRecord&, AssetResolver&);

template <class T>
std::shared_ptr<Asset> FromDescription(const AssetRecord& record, AssetResolver& assets)
{
    return std::make_shared<T>(record.Description, assets);
}

template <class T>
std::shared_ptr<Asset> FromBytes(const AssetRecord& record, AssetResolver&)
{
    return std::make_shared<T>(record.Bytes);
}

std::shared_ptr<Asset> ReadText(const AssetRecord& record, AssetResolver&)
{
    auto text = std::make_shared<TextAsset>();
    text->Bytes = record.Bytes;
    return text;
}

std::shared_ptr<Asset> ReadFont(const AssetRecord& record, AssetResolver& assets)
{
    // `Resolve` throws when the named font does not exist, so a null fallback means that the
    // description names none.
    const std::string* fallback = record.Description.Attribute("fallback");
    return std::make_shared<Font>(record.Bytes, fallback ? assets.Resolve<Font>(*fallback) : nullptr);
}

std::shared_ptr<Asset> ReadSprite(const AssetRecord& record, AssetResolver& assets)
{
    auto sprite = std::make_shared<Sprite>();
    Fields fields;
    fields("atlas", sprite->Atlas)("uvMin", sprite->Uv.Min)("uvMax", sprite->Uv.Max)("size", sprite->Size);
    fields("pivot", sprite->Pivot)("borderMin", sprite->BorderMin)("borderMax", sprite->BorderMax);
    ReadContext context{assets};
    fields.Read(record.Description, context);
    // The atlas is the one member checked here, as a description may leave it out without
    // `Resolve` ever being asked for it.
    if (!sprite->Atlas)
        throw Error("The sprite has no atlas");
    return sprite;
}

constexpr std::pair<std::string_view, Reader> READERS[] = {
    {AssetKind::TEXT, ReadText},
    {AssetKind::SOUND, FromBytes<AudioClip>},
    {AssetKind::FONT, ReadFont},
    {AssetKind::TEXTURE, FromBytes<Texture>},
    {AssetKind::SPRITE, ReadSprite},
    {AssetKind::FIGURE, FromDescription<Figure>},
    {AssetKind::CLIPS, FromDescription<ClipSet>},
    {AssetKind::ANIMATOR, FromDescription<AnimatorGraph>},
    {AssetKind::TIMELINE, FromDescription<Timeline>},
    {AssetKind::TEMPLATE, FromDescription<Template>},
};
}

AssetPtr<Asset> BuildAsset(std::string_view name, const AssetRecord& record, AssetResolver& assets)
{
    std::shared_ptr<Asset> asset;
    // Every failure inside gains the record's "file:line", even an unknown kind. An error from a
    // nested asset that already has its place passes unchanged.
    record.Description.Blame([&] {
        const auto* reader = std::ranges::find(READERS, record.Kind, &std::pair<std::string_view, Reader>::first);
        if (reader == std::end(READERS))
            throw Error("There is no kind of asset \"{}\"", record.Kind);
        asset = reader->second(record, assets);
    });
    // The last chance to set the name, since callers receive a pointer to a constant asset.
    asset->Name = name;
    return asset;
}

// "UI/Main/Icon" gives the archive "UI/Main" and the asset "Icon"; "Levels/First.template" gives
// the archive "Levels/First.template" and the asset "First"; a bare "Icon" leaves the archive
// empty. Both halves are views, so the text behind `path` must outlive them.
AssetPath::AssetPath(std::string_view path)
{
    constexpr std::string_view EXTENSION = ".template";
    const size_t slash = path.rfind('/');
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path becomes
    // the asset's name.
    AssetName = path.substr(slash + 1);
    if (AssetName.ends_with(EXTENSION))
    {
        ArchiveName = path;
        AssetName.remove_suffix(EXTENSION.size());
    }
    else if (slash != path.npos)
    {
        ArchiveName = path.substr(0, slash);
    }
}
}
