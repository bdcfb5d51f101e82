#pragma once

#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Analytics::IronSource
{

/// A place for advert tracking on the ironSource SDK, which this game does not use: it tracks nothing.
class IronSourceAdvertisementTracking : public Engine::MonoBehaviour
{
public:
    void Register() {}
    void Unregister() {}
};

} // namespace Vesk::Analytics::IronSource
