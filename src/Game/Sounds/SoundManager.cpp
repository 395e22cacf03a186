/*
 * Loads the sound clips into a map by name and plays them from there. Init must have finished
 * loading before a name can be found; until then requests are silent.
 */
#include "Game/Sounds/SoundManager.h"

#include "Engine/Audio/AudioSource.h"
#include "Frameworks/Velkor/ABSystem/ABManager.h"
#include "Game/Data/PlayerPrefsManager.h"

namespace Game::Sounds
{
SoundManager::SoundManager(SceneObject& sceneObject)
    : Manager(sceneObject), _source(sceneObject.GetOrAdd<AudioSource>())
{
}

void SoundManager::Init(Action callback)
{
    ABManager::Instance().LoadAllAssetsAsync("Sounds", [this, callback = std::move(callback)](const auto& assets) {
        // Emptied first, so that a second Init does not take its own clips for duplicates.
        _sounds.clear();
        for (const AssetPtr<Asset>& asset : assets)
        {
            const auto clip = std::dynamic_pointer_cast<const AudioClip>(asset);
            // Assets that are not audio clips cast to null and are skipped; a repeated name throws
            // instead of hiding one of the clips.
            if (clip && !_sounds.try_emplace(clip->Name, clip).second)
                throw Error("The sound {} occurs twice", clip->Name);
        }
        if (callback)
            callback();
    });
}

void SoundManager::PlayMusic(std::string_view name)
{
    // With no audible clip, the source is left as it is, so music that is already playing goes on.
    if (const auto clip = AudibleClip(name, "SETTING_MUSIC"))
    {
        _source->Clip = clip;
        _source->Play();
    }
}

void SoundManager::PauseMusic()
{
    _source->Pause();
}

void SoundManager::PlaySound(std::string_view name)
{
    if (const auto clip = AudibleClip(name, "SETTING_SOUND"))
        _source->PlayOneShot(clip);
}

AssetPtr<AudioClip> SoundManager::AudibleClip(std::string_view name, std::string_view switchKey) const
{
    const auto found = _sounds.find(name);
    // A switch that has not been set counts as on.
    return found != _sounds.end() && PlayerPrefsManager::Instance().GetBool(switchKey, true) ? found->second : nullptr;
}
}
