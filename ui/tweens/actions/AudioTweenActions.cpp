/*
 * Builds and reads the mixer parameter tween; the ease and delay are added afterwards by
 * TryGetTween.
 */
#include "ui/tweens/actions/AudioTweenActions.h"

#include "platform/assets/AssetLoadContext.h"
#include "data/values/ValueJson.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::Tweens
{

Engine::Ptr<Engine::Tween> AudioMixerSetFloatTweenAction::GetTween(const Engine::Ptr<Engine::AudioMixer>& target)
{
    return Engine::Tweens::DOSetFloat(target, m_Name, m_Value, Duration());
}

void AudioMixerSetFloatTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // This override replaces the base reader, so without this call the delay would stay 0 and the
    // duration 1 second.
    ATweenObjectAction<>::ReadFields(fields, context);
    Vesk::Utils::ReadAssetValue(fields, "_Name", m_Name, context);
    Vesk::Utils::ReadAssetValue(fields, "_Value", m_Value, context);
}

} // namespace Vesk::Tweens
