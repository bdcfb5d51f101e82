#pragma once

#include "adverts/core/AAdverts.h"

namespace Vesk::Adverts
{

/// The mock source: it takes itself out when created, so the network sources serve every advert.
class MockAdverts : public AAdverts
{
protected:
    void Awake() override;
};

/// The mock banner's set-to-visible flag.
class MockBannerAds : public Engine::MonoBehaviour
{
public:
    bool IsSetToVisible() const { return _isSetToVisible; }
    /// A new value is stored and dispatched; the same value does nothing.
    void SetIsSetToVisible(bool value);
    Engine::Signal<bool>& OnSetToVisibleChangeSignal();

private:
    bool _isSetToVisible = false;
    std::unique_ptr<Engine::Signal<bool>> _onSetToVisibleChange;
};

} // namespace Vesk::Adverts
