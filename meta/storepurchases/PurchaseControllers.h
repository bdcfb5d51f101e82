#pragma once

// Views with a buy button and a price text for one store product: plain, with a currency amount, or with a reward
// display.

#include <string>

#include "core/logging/Debug.h"
#include "meta/storepurchases/PurchaseDefinition.h"
#include "platform/purchasing/Product.h"
#include "platform/purchasing/PurchasingTypes.h"
#include "platform/object/TypeName.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/localization/LocalizedString.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::Purchasing
{
class IPurchasingManager;
} // namespace Vesk::Purchasing

namespace Vesk::CurrencySystem::View
{
class CurrencyDisplay;
} // namespace Vesk::CurrencySystem::View

namespace Vesk::Rewards::Display
{
class ARewardInstanceDisplayController;
} // namespace Vesk::Rewards::Display

namespace Cogfront
{

/// `APurchaseController<>` is the untyped base, `APurchaseController<TDefinition>` the controller of one definition
/// class.
template <class... T> class APurchaseController;

/// The buy button (off while the store is not running, and by default while a purchase or a restore runs) and the
/// price text of one product.
template <> class APurchaseController<> : public Vesk::View::AViewBehaviour
{
public:
    using ProductPtr = Engine::Ptr<Engine::Purchasing::Product>;

    virtual Engine::Ptr<APurchaseDefinition> BaseDefinition() const = 0;
    /// Refused, with an error, unless the definition is of the controller's class.
    virtual void SetDefinition(const Engine::Ptr<APurchaseDefinition>& definition) = 0;
    virtual void RefreshDefinitionVisual() = 0;
    virtual void RefreshProductVisual();
    virtual void HandlePurchasingUnavailable();
    virtual void HandleProductNotFound();
    virtual void ShowProduct(const ProductPtr& product);
    virtual void OnPurchaseButtonClicked();
    virtual void OnStateChange();
    /// Hears the end of each purchase of the controller's own product; empty here.
    virtual void OnPurchaseResult(const ProductPtr& product, bool successful,
                                  Engine::Purchasing::PurchaseFailureReason failureReason);

    Engine::Weak<Engine::Button> m_PurchaseButton;
    bool m_DisableInteractionWhenPurchasing = true;
    Engine::Weak<Engine::Text> m_PriceText;

    /// Reads "_DisableInteractionWhenPurchasing".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    Engine::Ptr<Vesk::Purchasing::IPurchasingManager> PurchasingManager() const { return _purchasingManager.lock(); }

private:
    void OnPurchaseResultCheck(ProductPtr product, bool successful, bool productConsumed,
                               Engine::Purchasing::PurchaseFailureReason reason);
    Engine::Signal<>::Callback StateListener();
    Engine::Signal<ProductPtr, bool, bool, Engine::Purchasing::PurchaseFailureReason>::Callback ResultListener();

    Engine::Weak<Vesk::Purchasing::IPurchasingManager> _purchasingManager;
    Engine::Weak<Engine::Button> _boundButton;
};

template <class TDefinition> class APurchaseController<TDefinition> : public APurchaseController<>
{
public:
    const Engine::Ptr<TDefinition>& Definition() const { return m_Definition; }
    Engine::Ptr<APurchaseDefinition> BaseDefinition() const override { return m_Definition; }

    void SetDefinition(const Engine::Ptr<APurchaseDefinition>& definition) override
    {
        if (auto typed = std::dynamic_pointer_cast<TDefinition>(definition))
        {
            SetDefinition(typed);
            return;
        }
        const std::string typeName = definition ? Engine::TypeName(typeid(*definition)) : std::string("null");
        VDEBUG_LOG_ERROR("[PurchaseController] Cannot set definition of type " + typeName +
                         " to controller requiring type " + Engine::TypeName<TDefinition>());
    }

    virtual void SetDefinition(const Engine::Ptr<TDefinition>& definition)
    {
        m_Definition = definition;
        RefreshDefinitionVisual();
        if (IsVisible())
            OnStateChange();
    }

    Engine::Ptr<TDefinition> m_Definition;
};

/// Also shows the definition's name, description and icon.
template <class TDefinition = PurchaseDefinition> class BasePurchaseController : public APurchaseController<TDefinition>
{
public:
    void RefreshDefinitionVisual() override
    {
        const auto& definition = this->Definition();
        if (!definition)
            return;
        if (const auto text = m_NameText.lock(); Engine::IsAlive(text) && definition->m_NameLocalized)
            text->SetText(definition->m_NameLocalized->GetLocalizedString());
        if (const auto text = m_DescriptionText.lock(); Engine::IsAlive(text) && definition->m_DescriptionLocalized)
            text->SetText(definition->m_DescriptionLocalized->GetLocalizedString());
        if (const auto image = m_IconImage.lock(); Engine::IsAlive(image))
            image->SetSprite(definition->m_Icon);
    }

    Engine::Weak<Engine::Text> m_NameText;
    Engine::Weak<Engine::Text> m_DescriptionText;
    Engine::Weak<Engine::Image> m_IconImage;
};

/// Also shows the first currency the product gives, summed.
class CurrencyPurchaseController : public BasePurchaseController<>
{
public:
    void RefreshDefinitionVisual() override;

    Engine::Weak<Vesk::CurrencySystem::View::CurrencyDisplay> m_CurrencyDisplay;
};

/// Also shows what the product gives.
class RewardDisplayPurchaseController : public BasePurchaseController<>
{
public:
    void RefreshDefinitionVisual() override;

    Engine::Weak<Vesk::Rewards::Display::ARewardInstanceDisplayController> m_RewardDisplay;
};

} // namespace Cogfront
