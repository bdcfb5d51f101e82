/*
 * Loads decorator configurations, presets and contexts from authored asset fields. A configuration
 * pairs a referenced decorator definition with its own inline context, whose concrete class
 * decides which settings are read. The first-time-purchase context has no reader here because its
 * offer ID is set at run time.
 */
#include "meta/offers/decorators/OfferDecorators.h"

#include "meta/offers/decorators/OfferDecoratorDefinitionsTranslator.h"
#include "platform/assets/AssetLoadContext.h"
#include "presentation/visualpresets/VisualPresets.h"

namespace Cogfront
{

void OfferDecoratorConfig::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Decorator", m_Decorator);
    // The member is typed as the base class, so the data must name the concrete context, and it
    // has to suit the decorator's ContextType.
    context.ReadPolymorphic(fields, "_Context", m_Context);
}

void UniversalVisualDecoratorPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ScriptableObject::ReadFields(fields, context);
    // The preset is created inside the callback, so m_Colors keeps its earlier value, null by
    // default, if the callback is not run.
    context.ReadObject(fields, "_Colors", [this, &context](const Engine::Json& object) {
        m_Colors = std::make_shared<Vesk::VisualPresets::ColorVisualPreset>();
        m_Colors->ReadFields(object, context);
    });
    context.ReadObject(fields, "_Sprites", [this, &context](const Engine::Json& object) {
        m_Sprites = std::make_shared<Vesk::VisualPresets::SpriteVisualPreset>();
        m_Sprites->ReadFields(object, context);
    });
}

void UniversalVisualDecoratorContext::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The preset is a referenced asset, not inline data, so several contexts can share one.
    context.ReadReference(fields, "_Preset", m_Preset);
}

void TextDecoratorContext::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Text", m_Text);
}

void PriceDecoratorContext::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Vesk::Purchasing::ProductID::Read(fields, "_Product", context, m_Product);
}

void IAPDiscountDecoratorContext::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Vesk::Purchasing::ProductID::Read(fields, "_OriginalProduct", context, m_OriginalProduct);
    Vesk::Purchasing::ProductID::Read(fields, "_CurrentProduct", context, m_CurrentProduct);
}

} // namespace Cogfront
