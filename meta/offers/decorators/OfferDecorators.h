#pragma once

// The five decorator kinds of the game, each with its context.

#include <string>

#include "meta/offers/decorators/OfferDecoratorDefinition.h"
#include "purchasing/iap/ProductID.h"

namespace Vesk::VisualPresets
{
class ColorVisualPreset;
class SpriteVisualPreset;
} // namespace Vesk::VisualPresets

namespace Cogfront
{

/// The colours and sprites of a universal visual decoration.
class UniversalVisualDecoratorPreset final : public Engine::ScriptableObject
{
public:
    /// Reads "_Colors" and "_Sprites" (inline presets).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<Vesk::VisualPresets::ColorVisualPreset> m_Colors;
    Engine::Ptr<Vesk::VisualPresets::SpriteVisualPreset> m_Sprites;
};

class UniversalVisualDecoratorContext final : public ADecoratorContext
{
public:
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    Engine::Ptr<UniversalVisualDecoratorPreset> m_Preset;
};

class TextDecoratorContext final : public ADecoratorContext
{
public:
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    std::string m_Text;
};

class PriceDecoratorContext final : public ADecoratorContext
{
public:
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    Vesk::Purchasing::ProductID m_Product;
};

class IAPDiscountDecoratorContext final : public ADecoratorContext
{
public:
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    Vesk::Purchasing::ProductID m_OriginalProduct;
    Vesk::Purchasing::ProductID m_CurrentProduct;
};

/// The offer whose first purchase the decoration announces; filled at run time by the offer's provider.
class FirstTimePurchaseDecoratorContext final : public ADecoratorContext
{
public:
    const std::string& OfferID() const { return _offerID; }
    void SetOfferID(std::string offerID) { _offerID = std::move(offerID); }

private:
    std::string _offerID;
};

class UniversalVisualDecorator final : public OfferDecoratorWithContext<UniversalVisualDecoratorContext>
{
};
class TextDecorator final : public OfferDecoratorWithContext<TextDecoratorContext>
{
};
class PriceDecorator final : public OfferDecoratorWithContext<PriceDecoratorContext>
{
};
class IAPDiscountDecorator final : public OfferDecoratorWithContext<IAPDiscountDecoratorContext>
{
};
class FirstTimePurchaseDecorator final : public OfferDecoratorWithContext<FirstTimePurchaseDecoratorContext>
{
};

} // namespace Cogfront
