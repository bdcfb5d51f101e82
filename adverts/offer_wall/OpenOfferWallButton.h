#pragma once

#include <string>

#include "platform/object/EnumRange.h"
#include "platform/signals/Signal.h"
#include "view/views/ParentViewBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::Adverts
{
class IAds;
} // namespace Vesk::Adverts

namespace Vesk::Adverts::OfferWallUtils
{

/// How the open button shows whether the wall can be opened.
enum class ActionOnOfferWallAvailabilityChanged
{
    SetButtonInteractable = 0,
    SetToggle = 1,
    SetButtonActive = 2,
    SetGraphicAlpha = 3,
    DispatchEvent = 4,
};

/// The button that opens the offer wall through the advert service and shows whether it can be opened.
class OpenOfferWallButton : public Vesk::View::ParentViewBehaviour
{
public:
    /// The button (found on the same object when none is set).
    Engine::Ptr<Engine::Button> Button() const { return m_Button.lock(); }
    void SetButton(const Engine::Ptr<Engine::Button>& button) { m_Button = button; }
    /// How availability is shown ("_WhenOfferWallAvailabilityChanged").
    ActionOnOfferWallAvailabilityChanged WhenOfferWallAvailabilityChanged() const
    {
        return m_WhenOfferWallAvailabilityChanged;
    }
    void SetWhenOfferWallAvailabilityChanged(ActionOnOfferWallAvailabilityChanged action)
    {
        m_WhenOfferWallAvailabilityChanged = action;
    }
    void SetToggleableBehaviour(const Engine::Ptr<StateControls::Toggle::AToggleableBehaviour>& toggle)
    {
        m_ToggleableBehaviour = toggle;
    }
    /// The placement passed to the wall, none when empty ("_PlacementID").
    const std::string& LocationID() const { return m_PlacementID; }
    void SetLocationID(std::string placementID) { m_PlacementID = std::move(placementID); }

    /// Dispatched after a failed open.
    Engine::Signal<>& SignalOfferWallAvailable() { return _signalOfferWallAvailable; }
    /// The wall opened (true) or closed.
    Engine::Signal<bool>& SignalOfferWallVisible() { return _signalOfferWallVisible; }

    /// Whether the service has the wall ready (false without the service).
    virtual bool IsOfferWallAndRewardReady();
    /// Shows the availability as configured.
    virtual void UpdateState(bool ready);
    /// Opens the wall, with short device messages when it cannot.
    virtual void OnClick();

    /// Reads "_WhenOfferWallAvailabilityChanged" and "_PlacementID".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    virtual void OnFailedToShowOfferWall();

    /// Finds the button.
    void Awake() override;
    /// Follows the wall's loaded and visibility reports, binds the click once and shows the availability.
    void OnShow() override;
    /// Stops following them and unbinds the click.
    void OnHide() override;

    Engine::Weak<Engine::Button> m_Button;
    ActionOnOfferWallAvailabilityChanged m_WhenOfferWallAvailabilityChanged =
        ActionOnOfferWallAvailabilityChanged::SetButtonInteractable;
    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> m_ToggleableBehaviour;
    std::string m_PlacementID;
    bool _isClickListenerRegistered = false;

private:
    void OnLoadedChanged(bool loaded);
    void OnVisibleChanged(bool visible);
    Engine::Signal<bool>::Callback LoadedListener();
    Engine::Signal<bool>::Callback VisibleListener();
    Engine::Signal<>::Callback ClickListener();

    Engine::Signal<> _signalOfferWallAvailable;
    Engine::Signal<bool> _signalOfferWallVisible;
    Engine::Weak<IAds> _followedAds;
    Engine::Weak<Engine::Button> _boundButton;
};

} // namespace Vesk::Adverts::OfferWallUtils

template <> struct Engine::EnumRange<Vesk::Adverts::OfferWallUtils::ActionOnOfferWallAvailabilityChanged>
{
    static constexpr auto
        First = Vesk::Adverts::OfferWallUtils::ActionOnOfferWallAvailabilityChanged::SetButtonInteractable,
        Last = Vesk::Adverts::OfferWallUtils::ActionOnOfferWallAvailabilityChanged::DispatchEvent;
};
