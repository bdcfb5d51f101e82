/*
 * Ties one overlay entry to the pocket of its currency and turns display changes into animator
 * triggers. Follow is the one place that adds and removes the pocket listener, and _following
 * remembers which of the two was done last. Showing, hiding, changing the currency and destruction
 * all go through it. A pocket holds either int32_t or double amounts, so there is a listener for
 * each, and both lead to Trigger.
 */
#include "currency/overlay/CurrencyOverlayItem.h"

#include "core/globalmanager/AGame.h"
#include "currency/model/ICurrencyManager.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::CurrencySystem::Overlay
{

CurrencyOverlayItem::~CurrencyOverlayItem() { Follow(false); }

CurrencyOverlayItem::CurrencyOverlayItem()
    // Raw: the item takes them off the pocket and the button before it goes.
    : _clickListener([this] { OnClick(); }),
      _intListener([this](ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>& change) {
          HandleIntCurrencyChange(change);
      }),
      _doubleListener([this](ACurrencyPocket<double>*, const CurrencyChange<double>& change) {
          HandleDoubleCurrencyChange(change);
      })
{
}

void CurrencyOverlayItem::Awake()
{
    ParentViewBehaviour::Awake();
    // The names are hashed once here, so they must be set before Awake; a later change of the
    // strings has no effect on the triggers.
    _animatorHashFlash = Engine::Animator::StringToHash(FlashStateName);
    _animatorHashSpent = Engine::Animator::StringToHash(SpentStateName);
}

void CurrencyOverlayItem::SetClickable(bool value)
{
    _clickable = value;
    if (!Button)
        return;
    if (value)
        Button->onClick().AddListener(_clickListener);
    else
        Button->onClick().RemoveListener(_clickListener);
}

void CurrencyOverlayItem::SetCurrencyDefinition(DefinitionPtr definition)
{
    const bool following = _following;
    // Follow works on _pocket, so the listener has to come off while the old pocket is still held.
    // Once _pocket is replaced, the old one could no longer be reached.
    Follow(false);
    _currencyDefinition = std::move(definition);
    _pocket.reset();
    Engine::Ptr<ICurrencyManager> manager;
    if (_currencyDefinition && Core::GlobalManager::AGame::TryGetService<ICurrencyManager>(manager))
        _pocket = manager->GetCurrencyPocket(_currencyDefinition);
    // An item that was following goes on with the new pocket; a hidden one waits for OnShow.
    if (following)
        Follow(true);
}

template <class T> void CurrencyOverlayItem::Trigger(T delta)
{
    // A zero delta triggers nothing. Otherwise the sign decides: +5 gives the flash, -3 the spent
    // trigger.
    if (!animator || delta == T{})
        return;
    animator->SetTrigger(delta > T{} ? _animatorHashFlash : _animatorHashSpent);
}

void CurrencyOverlayItem::HandleIntCurrencyChange(const CurrencyChange<int32_t>& change)
{
    Trigger<int32_t>(change.ChangeDelta);
}

void CurrencyOverlayItem::HandleDoubleCurrencyChange(const CurrencyChange<double>& change)
{
    Trigger<double>(change.ChangeDelta);
}

void CurrencyOverlayItem::Follow(bool follow)
{
    // Repeated calls with the same value do nothing, so the listener is not added twice and
    // OnDestroy may safely be followed by the destructor.
    if (follow == _following)
        return;
    // Set even when there is no pocket, so that an item shown before it has a currency starts
    // following as soon as SetCurrencyDefinition finds one.
    _following = follow;
    if (const auto intPocket = std::dynamic_pointer_cast<ACurrencyPocket<int32_t>>(_pocket))
    {
        if (follow)
            intPocket->SignalOnCurrencyDisplayValueChange().AddListener(_intListener);
        else
            intPocket->SignalOnCurrencyDisplayValueChange().RemoveListener(_intListener);
    }
    else if (const auto doublePocket = std::dynamic_pointer_cast<ACurrencyPocket<double>>(_pocket))
    {
        if (follow)
            doublePocket->SignalOnCurrencyDisplayValueChange().AddListener(_doubleListener);
        else
            doublePocket->SignalOnCurrencyDisplayValueChange().RemoveListener(_doubleListener);
    }
}

void CurrencyOverlayItem::OnShow()
{
    ParentViewBehaviour::OnShow();
    if (_clickable && Button)
        Button->onClick().AddListener(_clickListener);
    Follow(true);
}

void CurrencyOverlayItem::OnHide()
{
    ParentViewBehaviour::OnHide();
    // Removed whatever _clickable says; the flag itself is kept, so the next OnShow can restore
    // the clicks.
    if (Button)
        Button->onClick().RemoveListener(_clickListener);
    Follow(false);
}

void CurrencyOverlayItem::OnDestroy()
{
    ParentViewBehaviour::OnDestroy();
    SetClickable(false);
    Follow(false);
}

void CurrencyOverlayItem::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ParentViewBehaviour::ReadFields(fields, context);
    context.Read(fields, "FlashStateName", FlashStateName);
    context.Read(fields, "SpentStateName", SpentStateName);
}

} // namespace Vesk::CurrencySystem::Overlay
