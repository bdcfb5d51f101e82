#pragma once

#include "adverts/core/AAdverts.h"
#include "data/values/MinMaxPair.h"

namespace Vesk::Adverts
{

/// The mock source: it takes itself out when created, so the network sources serve every advert.
class MockAdverts : public AAdverts
{
protected:
    void Awake() override;
};

using Vesk::DataStructures::MinMax::MinMaxPair;

// The mock parts keep only their settings: the mock source removes itself, so none of them is ever asked.

class MockAppOpenAds : public Engine::MonoBehaviour
{
public:
    bool m_AutoLoad = true;
    bool m_TryLoadOnFailedShowRequest = true;
    MinMaxPair m_VirtualLoadTime{1.0f, 5.0f};
};

class MockInterstitialAds : public Engine::MonoBehaviour
{
public:
    bool m_AutoPreload = true;
    int m_AutoPreloadDelay = 5;
    bool m_ReloadAfterShown = true;
    MinMaxPair m_VirtualLoadTime{2.0f, 10.0f};
};

class MockRewardedInterstitialAds : public Engine::MonoBehaviour
{
public:
    bool m_AutoPreload = true;
    int m_AutoPreloadDelay = 5;
    bool m_ReloadAfterShown = true;
    MinMaxPair m_VirtualLoadTime{1.0f, 3.0f};
};

class MockRewardedVideoAds : public Engine::MonoBehaviour
{
public:
    bool m_AutoPreload = true;
    int m_AutoPreloadDelay = 5;
    bool m_ReloadAfterShown = true;
    MinMaxPair m_VirtualLoadTime{1.0f, 3.0f};
};

/// The developer cheats of adverts: a scene component without operations.
class AdsManagerCheats : public Engine::MonoBehaviour
{
};

/// The mock banner's settings and its set-to-visible flag.
class MockBannerAds : public Engine::MonoBehaviour
{
public:
    bool m_AutoPreload = true;
    int m_AutoPreloadDelay = 5;
    bool m_AutoOpenOnPreloadFinish = true;
    bool m_ReloadAfterShown = true;
    MinMaxPair m_VirtualLoadTime{2.0f, 10.0f};

    bool IsSetToVisible() const { return _isSetToVisible; }
    /// A new value is stored and dispatched; the same value does nothing.
    void SetIsSetToVisible(bool value);
    Engine::Signal<bool>& OnSetToVisibleChangeSignal();

private:
    bool _isSetToVisible = false;
    std::unique_ptr<Engine::Signal<bool>> _onSetToVisibleChange;
};

} // namespace Vesk::Adverts
