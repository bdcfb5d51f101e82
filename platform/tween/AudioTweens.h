#pragma once

// Shortcut tweens of audio sources and mixers, linked to them like the transform shortcuts.

#include "platform/tween/ValueTweener.h"

#include <string>

namespace Engine
{

class AudioMixer;
class AudioSource;

namespace Tweens
{
/// Fades the source's volume to `endValue`.
Ptr<FloatTweener> DOFade(const Ptr<AudioSource>& source, float endValue, float duration);
/// Changes the source's pitch to `endValue`.
Ptr<FloatTweener> DOPitch(const Ptr<AudioSource>& source, float endValue, float duration);
/// Moves the mixer's exposed parameter `floatName` to `endValue`; a parameter the mixer does not expose starts
/// from 0 and is not written.
Ptr<FloatTweener> DOSetFloat(const Ptr<AudioMixer>& mixer, std::string floatName, float endValue, float duration);
} // namespace Tweens

} // namespace Engine
