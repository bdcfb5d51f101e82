#pragma once

// Object actions on audio sources and mixers.

#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/AudioTweens.h"
#include "ui/tweens/actions/ATweenObjectAction.h"
#include "ui/tweens/actions/ActionFields.h"
#include "ui/tweens/actions/ShortcutTweenAction.h"

namespace Vesk::Tweens
{

/// Fades the volume of an audio source.
class AudioSourceFadeTweenAction final
    : public EndValueTweenAction<AudioSourceFadeTweenAction, Shortcut<Engine::AudioSource>(&Engine::Tweens::DOFade)>
{
};

/// Changes the pitch of an audio source.
class AudioSourcePitchTweenAction final
    : public EndValueTweenAction<AudioSourcePitchTweenAction, &Engine::Tweens::DOPitch>
{
};

/// Moves an exposed parameter of an audio mixer.
class AudioMixerSetFloatTweenAction final : public TweenObjectAction<AudioMixerSetFloatTweenAction, Engine::AudioMixer>
{
public:
    std::string m_Name{};
    float m_Value = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::AudioMixer>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Tweens
