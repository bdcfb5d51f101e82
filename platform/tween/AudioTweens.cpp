/*
 * Builds tweens for an audio source's volume and pitch and for a named mixer parameter. Each
 * function hands a getter, a setter, the end value and the duration to a shared helper and returns
 * the tweener it gets back.
 */
#include "platform/tween/AudioTweens.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/ShortcutSupport.h"

#include <utility>

namespace Engine::Tweens
{

namespace
{
const Detail::Property<AudioSource, float> Volume{[](AudioSource& s) { return s.volume(); },
                                                  [](AudioSource& s, float v) { s.SetVolume(v); }};
const Detail::Property<AudioSource, float> Pitch{[](AudioSource& s) { return s.pitch(); },
                                                 [](AudioSource& s, float v) { s.SetPitch(v); }};
} // namespace

Ptr<FloatTweener> DOFade(const Ptr<AudioSource>& source, float endValue, float duration)
{
    return Detail::PropertyTween(source, "source", Volume, endValue, duration);
}

Ptr<FloatTweener> DOPitch(const Ptr<AudioSource>& source, float endValue, float duration)
{
    return Detail::PropertyTween(source, "source", Pitch, endValue, duration);
}

Ptr<FloatTweener> DOSetFloat(const Ptr<AudioMixer>& mixer, std::string floatName, float endValue, float duration)
{
    // Each lambda keeps its own copy of the name, so neither relies on this call's argument once
    // the call has returned.
    return Detail::PropertyTo<float>(
        mixer, "mixer",
        [floatName](AudioMixer& m) {
            // What GetFloat returns is not looked at, so a name it does not fill in reads as 0.
            float value = 0.0f;
            m.GetFloat(floatName, value);
            return value;
        },
        [floatName](AudioMixer& m, float v) { m.SetFloat(floatName, v); }, endValue, duration);
}

} // namespace Engine::Tweens
