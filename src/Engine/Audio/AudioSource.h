#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace Engine
{
/// Plays one piece of music, and any number of one-shots over it.
class AudioSource final : public Component
{
public:
    /// Starts `Clip` from its beginning, in place of what this source played before.
    void Play();

    /// Silences the music. One-shots still sound.
    void Pause();

    [[nodiscard]] bool IsPlaying() const;

    void PlayOneShot(const AssetPtr<AudioClip>& clip);

    void Describe(Fields& fields) override;

    AssetPtr<AudioClip> Clip;
    bool Loop = true;
    float Volume = 1;  ///< From 0 to 1, for whatever starts from now on.

private:
    void OnDisable() override { Pause(); }

    int _voice = 0;
    float _endsAt = 0;  ///< In real time.
};
}
