#pragma once

#include <cstdint>
#include <functional>

#include "core/extensions/MonoBehaviourExtensions.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::UniversalOffers::Handlers::AdvertCloseDelay
{

/// Ends an advert purchase whose video was hidden: at once without a delay, else after `delay` seconds of game time
/// on `owner`, unless another purchase has begun by then (`purchaseSerial`, a member of `owner`, has moved on). A
/// completion reported just after the video closed still counts until the delay has passed.
inline void EndAfterClose(Engine::MonoBehaviour& owner, float delay, const uint64_t& purchaseSerial,
                          std::function<void()> end)
{
    if (delay <= 0.0f)
    {
        end();
        return;
    }
    const uint64_t purchase = purchaseSerial;
    Core::ExtensionMethods::MonoBehaviourExtensions::InvokeAfterTime(
        owner.SharedAs<Engine::MonoBehaviour>(),
        [&purchaseSerial, purchase, end = std::move(end)] {
            if (purchase == purchaseSerial)
                end();
        },
        delay);
}

} // namespace Vesk::UniversalOffers::Handlers::AdvertCloseDelay
