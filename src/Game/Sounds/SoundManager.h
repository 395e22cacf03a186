#pragma once

#include "Engine/Assets/Asset.h"
#include "Frameworks/Velkor/Behaviour/Manager.h"
#include "Game/Common.h"

#include <map>

namespace Engine
{
class AudioClip;
class AudioSource;
}

namespace Game::Sounds
{
/// Plays the clips of the archive "Sounds" by name, as far as the player's switches allow. An unknown name is silent.
class SoundManager final : public Manager<SoundManager>
{
public:
    /// Plays through the object's audio source, and gives it one if it has none.
    explicit SoundManager(SceneObject& sceneObject);

    using Manager::Init;

    /// Loads the clips, then calls back.
    void Init(Action callback);

    void PlayMusic(std::string_view name);
    void PauseMusic();
    /// Plays once, over the music.
    void PlaySound(std::string_view name);

private:
    /// Null when there is no such clip or the switch is off.
    AssetPtr<AudioClip> AudibleClip(std::string_view name, std::string_view switchKey) const;

    Ref<AudioSource> _source;
    std::map<std::string, AssetPtr<AudioClip>, std::less<>> _sounds;
};
}

namespace Game
{
using Sounds::SoundManager;
}
