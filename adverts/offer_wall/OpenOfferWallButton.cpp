/*
 * Keeps a button's look in step with the offer wall's readiness and opens the wall on a click.
 * OnShow subscribes to the advert service and the button, and OnHide undoes exactly those
 * subscriptions through the weak pointers OnShow stored. Each report makes the button ask the
 * service again and pass the answer to UpdateState, which applies the configured display. A failed
 * open goes through OnFailedToShowOfferWall, which logs, toasts and signals the owner.
 */
#include "adverts/offer_wall/OpenOfferWallButton.h"

#include "adverts/core/IAds.h"
#include "core/extensions/ColorExtensionMethods.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "utils/platforms/AndroidToast.h"

namespace Vesk::Adverts::OfferWallUtils
{

using Vesk::Core::GlobalManager::AGame;

void OpenOfferWallButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ParentViewBehaviour::ReadFields(fields, context);
    context.Read(fields, "_WhenOfferWallAvailabilityChanged", m_WhenOfferWallAvailabilityChanged);
    context.Read(fields, "_PlacementID", m_PlacementID);
}

// Builds a new callback on each call. OnShow adds one and OnHide removes another, so both must be
// bound to the same object and method for the removal to find its match.
Engine::Signal<bool>::Callback OpenOfferWallButton::LoadedListener()
{
    return Engine::Signal<bool>::Callback::Bind(this, &OpenOfferWallButton::OnLoadedChanged);
}

Engine::Signal<bool>::Callback OpenOfferWallButton::VisibleListener()
{
    return Engine::Signal<bool>::Callback::Bind(this, &OpenOfferWallButton::OnVisibleChanged);
}

Engine::Signal<>::Callback OpenOfferWallButton::ClickListener()
{
    return Engine::Signal<>::Callback::Bind(this, &OpenOfferWallButton::OnClick);
}

void OpenOfferWallButton::Awake()
{
    ParentViewBehaviour::Awake();
    // A living button set through SetButton before this point is kept; the lookup only fills the
    // gap.
    if (!Engine::IsAlive(m_Button.lock()))
        m_Button = GetComponent<Engine::Button>();
}

void OpenOfferWallButton::OnShow()
{
    ParentViewBehaviour::OnShow();
    Engine::Ptr<IAds> ads;
    if (AGame::TryGetService<IAds>(ads))
    {
        ads->OnOfferWallLoadedChangeSignal().AddListener(LoadedListener());
        ads->OnOfferWallVisibleChangeSignal().AddListener(VisibleListener());
        // Remembered so that OnHide unsubscribes from this very instance, even if the lookup would
        // by then give another one or none.
        _followedAds = ads;
    }
    // The flag keeps a repeated OnShow from binding twice, which would run OnClick twice for one
    // click.
    if (const Engine::Ptr<Engine::Button> button = m_Button.lock();
        !_isClickListenerRegistered && Engine::IsAlive(button))
    {
        button->onClick().AddListener(ClickListener());
        // Held apart from m_Button, because SetButton may swap that while the click is still bound
        // to this one.
        _boundButton = button;
        _isClickListenerRegistered = true;
    }
    // The signals report changes only, so the present state has to be read once here.
    UpdateState(IsOfferWallAndRewardReady());
}

void OpenOfferWallButton::OnHide()
{
    ParentViewBehaviour::OnHide();
    if (const Engine::Ptr<IAds> ads = _followedAds.lock())
    {
        ads->OnOfferWallLoadedChangeSignal().RemoveListener(LoadedListener());
        ads->OnOfferWallVisibleChangeSignal().RemoveListener(VisibleListener());
    }
    _followedAds.reset();
    if (const Engine::Ptr<Engine::Button> button = _boundButton.lock())
        button->onClick().RemoveListener(ClickListener());
    _boundButton.reset();
    _isClickListenerRegistered = false;
}

bool OpenOfferWallButton::IsOfferWallAndRewardReady()
{
    Engine::Ptr<IAds> ads;
    return AGame::TryGetService<IAds>(ads) && ads->IsOfferWallReady();
}

// The reported value is ignored and the service is asked instead, so that every path shows the
// same notion of readiness.
void OpenOfferWallButton::OnLoadedChanged(bool /*loaded*/) { UpdateState(IsOfferWallAndRewardReady()); }

void OpenOfferWallButton::OnVisibleChanged(bool visible)
{
    // Listeners hear of the change before the button's own look is refreshed.
    _signalOfferWallVisible.Dispatch(visible);
    UpdateState(IsOfferWallAndRewardReady());
}

void OpenOfferWallButton::UpdateState(bool ready)
{
    const Engine::Ptr<Engine::Button> button = m_Button.lock();
    switch (m_WhenOfferWallAvailabilityChanged)
    {
    case ActionOnOfferWallAvailabilityChanged::SetButtonInteractable:
        if (Engine::IsAlive(button))
            button->SetInteractable(ready);
        return;
    case ActionOnOfferWallAvailabilityChanged::SetToggle:
        if (const auto toggle = m_ToggleableBehaviour.lock(); Engine::IsAlive(toggle))
            toggle->SetState(ready);
        return;
    case ActionOnOfferWallAvailabilityChanged::SetButtonActive:
        if (Engine::IsAlive(button))
            button->gameObject()->SetActive(ready);
        return;
    case ActionOnOfferWallAvailabilityChanged::SetGraphicAlpha:
        // Only the alpha changes, to 1 when ready and 0.5 when not; the other colour parts are
        // kept. A missing button or target graphic leaves nothing to do.
        if (const Engine::Ptr<Engine::Graphic> graphic = Engine::IsAlive(button) ? button->targetGraphic() : nullptr)
            graphic->SetColor(
                Core::ExtensionMethods::ColorExtensionMethods::WithA(graphic->color(), ready ? 1.0f : 0.5f));
        return;
    // Leaves the button's look alone; owners follow the class's signals instead.
    case ActionOnOfferWallAvailabilityChanged::DispatchEvent:
        return;
    }
}

void OpenOfferWallButton::OnClick()
{
    Engine::Ptr<IAds> ads;
    const bool hasAds = AGame::TryGetService<IAds>(ads);
    if (!hasAds || !ads->IsOfferWallReady())
        Utils::AndroidToast::ShowMessage("Currently unavailable");
    else if (ads->IsOfferWallTurnedOff())
        Utils::AndroidToast::ShowMessage("Disabled");
    // The attempt is made even after a toast above, since the service's own answer decides whether
    // the open failed.
    if (!hasAds || !ads->ShowOfferWallIfReady(m_PlacementID))
        OnFailedToShowOfferWall();
    // After a click the button shows the wall as unavailable until a loaded or visibility report,
    // or the next OnShow, reads the readiness again.
    UpdateState(false);
}

void OpenOfferWallButton::OnFailedToShowOfferWall()
{
    VDEBUG_LOG_ERROR("[Offer wall button] Failed to show on Click");
    Engine::Ptr<IAds> ads;
    if (!AGame::TryGetService<IAds>(ads) || !ads->IsOfferWallReady())
        Utils::AndroidToast::ShowMessage("Currently unavailable");
    else if (ads->IsOfferWallTurnedOff())
        Utils::AndroidToast::ShowMessage("Unavailable");
    else
        Utils::AndroidToast::ShowMessage("Disabled");
    _signalOfferWallAvailable.Dispatch();
    UpdateState(IsOfferWallAndRewardReady());
}

} // namespace Vesk::Adverts::OfferWallUtils
