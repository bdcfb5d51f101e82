#pragma once

// The views of an offer's decorations: slots waiting for one decorator kind each, groups of slots, and the
// appliers that put a decoration's context on the view.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/logging/Debug.h"
#include "currency/displays/CurrencyDisplay.h"
#include "meta/offers/OfferVisualBundle.h"
#include "meta/offers/decorators/OfferDecorators.h"
#include "platform/scene/MonoBehaviour.h"
#include "purchasing/offers/PurchaseContext.h"

namespace Engine
{
class Text;
} // namespace Engine

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::UniversalOffers
{
class IBaseOffer;
namespace View
{
class ProductPriceDisplay;
} // namespace View
} // namespace Vesk::UniversalOffers

namespace Vesk::VisualPresets
{
class ColorVisualSwitcher;
class SpriteVisualSwitcher;
} // namespace Vesk::VisualPresets

namespace Cogfront
{

class LocalOfferManager;

/// `AOfferDecoratorWithContextApplier<>` is the untyped base of the appliers, `AOfferDecoratorWithContextApplier<T>`
/// the base of those that apply a T.
template <class... T> class AOfferDecoratorWithContextApplier;

/// Puts one decoration's context on the view.
template <> class AOfferDecoratorWithContextApplier<> : public Engine::MonoBehaviour
{
public:
    /// The context class it accepts.
    virtual std::type_index ContextType() const = 0;
    /// Applies a context of that class; any other logs and changes nothing.
    virtual void ApplyContext(const Engine::Ptr<ADecoratorContext>& context) = 0;
};

template <class TContext> class AOfferDecoratorWithContextApplier<TContext> : public AOfferDecoratorWithContextApplier<>
{
public:
    std::type_index ContextType() const override { return typeid(TContext); }

    void ApplyContext(const Engine::Ptr<ADecoratorContext>& context) override
    {
        if (auto typed = std::dynamic_pointer_cast<TContext>(context))
            ApplyTypedContext(typed);
        else
            VDEBUG_LOG_ERROR("Trying to apply invalid decorator context type");
    }

protected:
    virtual void ApplyTypedContext(const Engine::Ptr<TContext>& context) = 0;
};

/// One decorator slot of a display: its toggle is on exactly while the shown offer carries the slot's kind.
class OfferDecoratorPreset final
{
public:
    /// Turns the toggle off, then applies each decoration of the slot's kind (in list order) and turns it on.
    void ApplyDecorators(const OfferDecoratorList& configs) const;

    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> Toggle() const { return m_Toggle.lock(); }

    Engine::Ptr<AOfferDecoratorDefinition> m_Definition;
    Engine::Weak<Vesk::StateControls::Toggle::AToggleableBehaviour> m_Toggle;
    Engine::Weak<AOfferDecoratorWithContextApplier<>> m_Applier;
};

/// A group of decorator slots applied together.
class OfferDecoratorsController final : public Engine::MonoBehaviour
{
public:
    /// Applies the decorations to each slot in list order.
    void SetDecorators(const OfferDecoratorList& decorators) const;

    std::vector<OfferDecoratorPreset> m_DecoratorPresets;
};

/// Recolours and re-skins the view by the decoration's preset.
class UniversalVisualDecoratorApplier final : public AOfferDecoratorWithContextApplier<UniversalVisualDecoratorContext>
{
public:
    std::shared_ptr<Vesk::VisualPresets::ColorVisualSwitcher> m_GraphicColors;
    std::shared_ptr<Vesk::VisualPresets::SpriteVisualSwitcher> m_ImageSprites;

protected:
    void ApplyTypedContext(const Engine::Ptr<UniversalVisualDecoratorContext>& context) override;
};

/// Shows the decoration's text.
class TextDecoratorApplier final : public AOfferDecoratorWithContextApplier<TextDecoratorContext>
{
public:
    Engine::Weak<Engine::Text> m_Text;

protected:
    void ApplyTypedContext(const Engine::Ptr<TextDecoratorContext>& context) override;
};

/// Shows the store price of the decoration's product.
class PriceDecoratorApplier final : public AOfferDecoratorWithContextApplier<PriceDecoratorContext>
{
public:
    Engine::Weak<Vesk::UniversalOffers::View::ProductPriceDisplay> m_ProductPriceDisplay;

protected:
    void ApplyTypedContext(const Engine::Ptr<PriceDecoratorContext>& context) override;
};

/// Shows the original product's price and the discount of the current product against it, in whole percent.
class IAPDiscountDecoratorApplier final : public AOfferDecoratorWithContextApplier<IAPDiscountDecoratorContext>
{
public:
    Engine::Weak<Vesk::UniversalOffers::View::ProductPriceDisplay> m_OriginalPriceDisplay;
    Engine::Weak<Engine::Text> m_DiscountText;

protected:
    void ApplyTypedContext(const Engine::Ptr<IAPDiscountDecoratorContext>& context) override;
};

/// The badge of an offer whose first purchase is doubled: on until the offer is bought, and a target price that
/// mirrors the source price while the badge may still show.
class FirstTimePurchaseDecoratorApplier final
    : public AOfferDecoratorWithContextApplier<FirstTimePurchaseDecoratorContext>
{
public:
    using OfferPtr = Engine::Ptr<Vesk::UniversalOffers::IBaseOffer>;
    using PurchaseContextPtr = Engine::Ptr<Vesk::UniversalOffers::PurchaseContext>;
    using AmountPtr = Vesk::CurrencySystem::View::CurrencyDisplay::AmountPtr;

    Engine::Weak<Vesk::StateControls::Toggle::AToggleableBehaviour> m_ToggleableBehaviour;
    Engine::Weak<Vesk::CurrencySystem::View::CurrencyDisplay> m_SourcePriceDisplay;
    Engine::Weak<Vesk::CurrencySystem::View::CurrencyDisplay> m_TargetPriceDisplay;

protected:
    void ApplyTypedContext(const Engine::Ptr<FirstTimePurchaseDecoratorContext>& context) override;
    void OnDestroy() override;

private:
    void OnOfferPurchased(OfferPtr offer, PurchaseContextPtr purchase);
    void HandleCurrencyChange(AmountPtr oldAmount, AmountPtr newAmount);
    void Unsubscribe();

    bool _initialized = false;
    // The context of the first application: the one purchases are compared with.
    Engine::Ptr<FirstTimePurchaseDecoratorContext> _firstContext;
    Engine::Weak<LocalOfferManager> _offers;
    Engine::Weak<Vesk::CurrencySystem::View::CurrencyDisplay> _subscribedSource;
};

} // namespace Cogfront
