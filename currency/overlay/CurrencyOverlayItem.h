#pragma once

#include <cstdint>
#include <string>

#include "currency/model/ACurrencyDefinition.h"
#include "currency/model/ACurrencyPocket.h"
#include "platform/animation/Animator.h"
#include "platform/signals/Delegate.h"
#include "platform/ui/Button.h"
#include "view/views/ParentViewBehaviour.h"

namespace Vesk::CurrencySystem::Overlay
{

/// One currency shown by the overlay. It follows the display value of the currency's pocket in the global wallet
/// while shown, and flashes its animator on a gain and plays "spent" on a loss.
class CurrencyOverlayItem : public Vesk::View::ParentViewBehaviour
{
public:
    using DefinitionPtr = Engine::Ptr<ABaseCurrencyDefinition>;

    CurrencyOverlayItem();
    ~CurrencyOverlayItem() override;

    /// Optional button.
    Engine::Ptr<Engine::Button> Button;
    /// Optional animator whose triggers react to changes.
    Engine::Ptr<Engine::Animator> animator;
    std::string FlashStateName = "Flash";
    std::string SpentStateName = "Spent";

    bool Clickable() const { return _clickable; }
    /// With a button, true listens to its clicks and false stops.
    void SetClickable(bool value);

    /// The currency shown.
    virtual DefinitionPtr CurrencyDefinition() const { return _currencyDefinition; }
    /// Shows the currency: follows its pocket of the global wallet.
    virtual void SetCurrencyDefinition(DefinitionPtr definition);
    /// The pocket followed (none without currency manager or pocket).
    const Engine::Ptr<ACurrencyPocket<>>& CurrencyPocket() const { return _pocket; }

    /// A display change of a whole-number currency: the animator's flash or spent trigger for a non-zero delta.
    virtual void HandleIntCurrencyChange(const CurrencyChange<int32_t>& change);
    /// The same for a fractional currency.
    virtual void HandleDoubleCurrencyChange(const CurrencyChange<double>& change);
    /// A click on the button; nothing here.
    virtual void OnClick() {}

    /// Reads "FlashStateName" and "SpentStateName".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    template <class T> void Trigger(T delta);
    void Follow(bool follow);

    bool _clickable = true;
    int32_t _animatorHashFlash = 0;
    int32_t _animatorHashSpent = 0;
    DefinitionPtr _currencyDefinition;
    Engine::Ptr<ACurrencyPocket<>> _pocket;
    bool _following = false;
    Engine::Delegate<void()> _clickListener;
    Engine::Delegate<void(ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>&)> _intListener;
    Engine::Delegate<void(ACurrencyPocket<double>*, const CurrencyChange<double>&)> _doubleListener;
};

} // namespace Vesk::CurrencySystem::Overlay
