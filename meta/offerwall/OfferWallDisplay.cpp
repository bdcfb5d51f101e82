/*
 * Keeps a button's look in step with the advert service and opens the offer wall on a click. The
 * service is looked up on each show, and its two change signals are followed between OnShow and
 * OnHide. Signals, clicks and shows all end in Refresh, which works the state out afresh.
 */
#include "meta/offerwall/OfferWallDisplay.h"

#include "adverts/core/IAds.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/ui/Button.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"

namespace Cogfront::Entities::OfferWall
{

using Vesk::Core::GlobalManager::AGame;

// These strings are passed to the multi-state control as state ids, so they must match the ids set
// up there. A value outside the enum also gives "Unavailable".
const char* ToString(OfferWallState state)
{
    switch (state)
    {
    case OfferWallState::Ready:
        return "Ready";
    case OfferWallState::Opened:
        return "Opened";
    case OfferWallState::Unavailable:
        break;
    }
    return "Unavailable";
}

OfferWallDisplay::OfferWallDisplay()
    : _onClick(Engine::Signal<>::Callback::Bind(this, &OfferWallDisplay::OnClick)),
      _onWallChanged(Engine::Signal<bool>::Callback::Bind(this, &OfferWallDisplay::OnWallChanged))
{
}

OfferWallDisplay::~OfferWallDisplay() = default;

void OfferWallDisplay::Awake()
{
    AViewBehaviour::Awake();
    if (m_Button)
        m_Button->onClick().AddListener(_onClick);
}

void OfferWallDisplay::OnDestroy()
{
    if (m_Button)
        m_Button->onClick().RemoveListener(_onClick);
    AViewBehaviour::OnDestroy();
}

void OfferWallDisplay::OnShow()
{
    AGame::TryGetService(_adsManager);
    if (_adsManager)
    {
        _adsManager->OnOfferWallLoadedChangeSignal().AddListener(_onWallChanged);
        _adsManager->OnOfferWallVisibleChangeSignal().AddListener(_onWallChanged);
    }
    Refresh();
}

void OfferWallDisplay::OnHide()
{
    // The listeners are removed only while an advert service is still registered.
    if (_adsManager && AGame::IsServiceRegistered<Vesk::Adverts::IAds>())
    {
        _adsManager->OnOfferWallLoadedChangeSignal().RemoveListener(_onWallChanged);
        _adsManager->OnOfferWallVisibleChangeSignal().RemoveListener(_onWallChanged);
    }
}

OfferWallState OfferWallDisplay::CurrentState() const
{
    // Readiness is tested first: a wall reported visible but not ready still counts as
    // Unavailable.
    if (!_adsManager || !_adsManager->IsOfferWallReady())
        return OfferWallState::Unavailable;
    return _adsManager->IsOfferWallVisible() ? OfferWallState::Opened : OfferWallState::Ready;
}

void OfferWallDisplay::Refresh()
{
    if (m_MultiState)
        m_MultiState->SetCurrentState(ToString(CurrentState()));
}

void OfferWallDisplay::OnWallChanged(bool value)
{
    // One callback serves both signals, so the flag may mean loaded or visible; the state is read
    // from the service instead.
    static_cast<void>(value);
    Refresh();
}

void OfferWallDisplay::OnClick()
{
    if (!_adsManager || !_adsManager->ShowOfferWallIfReady(m_LocationID))
        VDEBUG_LOG_ERROR("[OfferWall] Failed to show on Click");
    Refresh();
}

} // namespace Cogfront::Entities::OfferWall
