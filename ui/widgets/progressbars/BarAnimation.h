#pragma once

// What the animated and delta bars share: the tween of the shown value, the hand-over to the global sequencer and
// the authored timing.

#include <string>

#include "platform/json/JsonFwd.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "progression/sequences/ISequenceAction.h"

namespace Engine
{
class AssetLoadContext;
}

namespace Vesk::CustomUI
{
class AProgressBarController;
}

namespace Vesk::CustomUI::BarAnimation
{

/// A float tween from the bar's current shown value to its `Progress` over `duration` with `ease`, written through
/// the bar's `DisplayedProgress` setter. It holds the bar weakly: once the bar is gone it writes nothing.
Engine::Ptr<Engine::Tween> ShownValueTween(AProgressBarController& bar, float duration, Engine::Ease ease);

/// Hands `action` to the global sequencer; false when no sequencer is registered.
bool HandToSequencer(const Engine::Ptr<SequenceActions::ISequenceAction>& action);

/// Reads "Duration", "Delay" and "Ease": a negative or non-finite time or an unknown ease is logged (naming `owner`)
/// and the old value kept.
void ReadTiming(const Engine::Json& fields, Engine::AssetLoadContext& context, const std::string& owner,
                float& duration, float& delay, Engine::Ease& ease);

} // namespace Vesk::CustomUI::BarAnimation
