/*
 * Holds what animated bars share: building the tween of the shown value, handing an action to the
 * global sequencer, and reading the timing fields. The tween reads and writes through the bar's
 * DisplayedProgress, so each step takes the bar's own path for showing a value.
 */
#include "ui/widgets/progressbars/BarAnimation.h"

#include <cmath>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/tween/TweenManager.h"
#include "progression/sequences/IGlobalSequencer.h"
#include "ui/widgets/progressbars/AProgressBarController.h"

namespace Vesk::CustomUI::BarAnimation
{

Engine::Ptr<Engine::Tween> ShownValueTween(AProgressBarController& bar, float duration, Engine::Ease ease)
{
    // A weak pointer keeps the tween from holding the bar alive.
    Engine::Weak<AProgressBarController> weakBar = bar.SharedAs<AProgressBarController>();
    const float start = bar.DisplayedProgress();
    auto tween = Engine::Tweens::To(
        [weakBar, start] {
            // Once the bar is gone, the getter falls back to the shown value at creation.
            auto owner = weakBar.lock();
            return owner ? owner->DisplayedProgress() : start;
        },
        [weakBar](float value) {
            // The object may still be in memory after it was destroyed, so being alive is checked
            // as well.
            if (auto owner = weakBar.lock(); Engine::IsAlive(owner))
                owner->DisplayedProgress(value);
        },
        bar.Progress(), duration);
    tween->SetEase(ease);
    return tween;
}

bool HandToSequencer(const Engine::Ptr<SequenceActions::ISequenceAction>& action)
{
    auto sequencer = Core::GlobalManager::AGame::Service<SequenceActions::IGlobalSequencer>();
    if (!sequencer)
        return false;
    sequencer->AddSingleImmediate(action);
    return true;
}

namespace
{
void ReadSeconds(const Engine::Json& fields, Engine::AssetLoadContext& context, const char* key,
                 const std::string& owner, float& out)
{
    // Read into a local so that a rejected value never reaches the caller's setting.
    float seconds = out;
    if (!context.Read(fields, key, seconds))
        return;
    // Zero is accepted; negative, infinite and not-a-number values keep the old setting.
    if (std::isfinite(seconds) && seconds >= 0.0f)
        out = seconds;
    else
        VDEBUG_LOG_ERROR(std::string("Invalid ") + key + " on " + owner + ", keeping " + std::to_string(out));
}
} // namespace

void ReadTiming(const Engine::Json& fields, Engine::AssetLoadContext& context, const std::string& owner,
                float& duration, float& delay, Engine::Ease& ease)
{
    ReadSeconds(fields, context, "Duration", owner, duration);
    ReadSeconds(fields, context, "Delay", owner, delay);
    // Read as a plain integer so the range can be checked before the cast.
    int64_t raw = 0;
    if (!context.Read(fields, "Ease", raw))
        return;
    if (Engine::IsValidEnumValue<Engine::Ease>(raw))
        ease = static_cast<Engine::Ease>(raw);
    else
        VDEBUG_LOG_ERROR("Unknown Ease " + std::to_string(raw) + " on " + owner + ", keeping " +
                         std::to_string(static_cast<int64_t>(ease)));
}

} // namespace Vesk::CustomUI::BarAnimation
