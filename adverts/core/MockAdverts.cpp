/*
 * Destroys the mock source as soon as it wakes, and keeps the mock banner's visible flag together
 * with its change signal.
 */
#include "adverts/core/MockAdverts.h"

#include "platform/scene/Lifetime.h"

namespace Vesk::Adverts
{

void MockAdverts::Awake() { Engine::Destroy(this); }

void MockBannerAds::SetIsSetToVisible(bool value)
{
    if (_isSetToVisible == value)
        return;
    _isSetToVisible = value;
    // The signal exists only after a listener has asked for it.
    if (_onSetToVisibleChange)
        _onSetToVisibleChange->Dispatch(value);
}

Engine::Signal<bool>& MockBannerAds::OnSetToVisibleChangeSignal()
{
    if (!_onSetToVisibleChange)
        _onSetToVisibleChange = std::make_unique<Engine::Signal<bool>>();
    return *_onSetToVisibleChange;
}

} // namespace Vesk::Adverts
