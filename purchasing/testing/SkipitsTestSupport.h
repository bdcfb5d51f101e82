#pragma once

#include "platform/object/Object.h"

namespace Engine
{
class Prefab;
} // namespace Engine

namespace Vesk::InfoBubbles
{
class InfoBubbleManager;
} // namespace Vesk::InfoBubbles

namespace Vesk::Skipits
{
class SkipitsBubbleController;
} // namespace Vesk::Skipits

namespace Vesk::Skipits::Testing
{

/// The ticket service's choice bubble: 200 x 100, a pivot, the six arrow states, a video and a ticket button.
Engine::Ptr<Engine::Prefab> ChoiceBubblePrefab();
/// The choice bubble `bubbles` shows now; none when none is.
Engine::Ptr<SkipitsBubbleController> ShownChoiceBubble(const InfoBubbles::InfoBubbleManager& bubbles);
/// A scripted advert network has been asked to show a video.
bool VideoShown();

} // namespace Vesk::Skipits::Testing
