#pragma once

#include "core/events/IEvent.h"

namespace Vesk::External::CameraShake
{

/// Asks every camera-shake trigger to shake its camera.
struct CameraShakeEvent final : public Vesk::Core::Events::IEvent
{
};

} // namespace Vesk::External::CameraShake
