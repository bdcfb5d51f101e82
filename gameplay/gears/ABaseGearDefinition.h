#pragma once

#include <memory>

#include "data/definitiontranslation/SavedDefinition.h"
#include "platform/object/Object.h"

namespace Vesk::CurrencySystem
{
class CurrencyAmountInt;
} // namespace Vesk::CurrencySystem

namespace Vesk::VisualPresets
{
class VisualPresetBundle;
} // namespace Vesk::VisualPresets

namespace Cogfront
{

/// The authored definition every gear is made from: its price in run coins, what two of it merge into and its
/// look. Its class says the kind: source, action or modifier. Saved as its unique id.
class ABaseGearDefinition : public Vesk::Saving::DefinitionTranslation::SavedDefinition
{
public:
    /// A new run-coin amount of the price.
    Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt> Price() const;
    /// A new run-coin amount of half the price, rounded towards zero.
    Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt> SellPrice() const;
    /// The authored price.
    int32_t PriceValue() const { return m_Price; }
    void SetPrice(int32_t price) { m_Price = price; }
    /// True when two of these merge into another gear.
    bool CanBeMerged() const { return m_MergeIntoGearDefinition != nullptr; }
    const Engine::Ptr<ABaseGearDefinition>& MergeIntoGearDefinition() const { return m_MergeIntoGearDefinition; }
    void SetMergeIntoGearDefinition(Engine::Ptr<ABaseGearDefinition> definition)
    {
        m_MergeIntoGearDefinition = std::move(definition);
    }
    const std::shared_ptr<Vesk::VisualPresets::VisualPresetBundle>& VisualPresetBundle() const
    {
        return m_VisualPresetBundle;
    }
    /// Whether the gear may be offered.
    virtual bool IsUnlocked() const = 0;

    /// Reads "_UniqueID", "_MergeIntoGearDefinition", "_Price" (0 or more) and "_VisualPresetBundle".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<ABaseGearDefinition> m_MergeIntoGearDefinition;
    int32_t m_Price = 0;
    std::shared_ptr<Vesk::VisualPresets::VisualPresetBundle> m_VisualPresetBundle;
};

} // namespace Cogfront
