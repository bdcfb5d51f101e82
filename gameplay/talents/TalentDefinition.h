#pragma once

#include <cstdint>
#include <string>

#include "data/definitiontranslation/SavedDefinition.h"
#include "integrations/api/AnalyticsID.h"
#include "integrations/api/IAnalyticsIdentifiable.h"
#include "platform/object/Object.h"
#include "platform/sequence/Seq.h"

namespace Vesk::Modifiers
{
class IModifier;
class ILevelableModifierTemplate;
class IncrementLevelableModifierLocalizer;
class TotalLevelableModifierLocalizer;
} // namespace Vesk::Modifiers

namespace Vesk::VisualPresets
{
class VisualPresetBundle;
} // namespace Vesk::VisualPresets

namespace Cogfront
{

/// One permanent stat upgrade: a levelable modifier whose level is how often the talent was bought. The level lives
/// here while the program runs and is rebuilt from the saved chain length at load.
class TalentDefinition : public Vesk::Saving::DefinitionTranslation::SavedDefinition,
                         public Vesk::Analytics::UniqueID::IAnalyticsIdentifiable
{
public:
    int32_t CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int32_t level) { _currentLevel = level; }
    /// The identifier sent with upgrade events ("_AnalyticsID", {"_ID": text}); the asset's name when blank.
    const std::string& AnalyticsID() const override { return m_AnalyticsID.ID(); }
    void SetAnalyticsID(std::string id) override { m_AnalyticsID.SetID(std::move(id)); }
    /// The asset's name.
    std::string AnalyticsName() const override { return Name(); }
    const Engine::Ptr<Vesk::VisualPresets::VisualPresetBundle>& Visual() const { return m_Visual; }
    void SetVisual(Engine::Ptr<Vesk::VisualPresets::VisualPresetBundle> visual) { m_Visual = std::move(visual); }
    const Engine::Ptr<Vesk::Modifiers::ILevelableModifierTemplate>& Modifier() const { return m_Modifier; }
    void SetModifier(Engine::Ptr<Vesk::Modifiers::ILevelableModifierTemplate> modifier)
    {
        m_Modifier = std::move(modifier);
    }

    /// The template's modifier for this talent's unique identifier at CurrentLevel; nothing without a template.
    Engine::Seq<Engine::Ptr<Vesk::Modifiers::IModifier>> GetCurrentModifiers() const;
    /// The same at `level`.
    Engine::Seq<Engine::Ptr<Vesk::Modifiers::IModifier>> GetModifiersForLevel(int32_t level) const;
    /// The template's formatted value at `level`.
    Engine::Seq<std::string> GetModifiersFormated(int32_t level) const;
    /// The text of the change one level adds at `level`; empty without a template or localizer.
    std::string GetModifierChangeLocalized(int32_t level) const;
    /// The text of the total at `level`; empty without a template or localizer.
    std::string GetTotalModifierLocalized(int32_t level) const;

    void Upgrade() { ++_currentLevel; }
    void Reset() { _currentLevel = 0; }

    /// Reads "_UniqueID", "_AnalyticsID", "_Visual", "Modifier" (a template stored with its type),
    /// "_IncrementModifierLocalizer" and "_TotalModifierLocalizer".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Vesk::Analytics::UniqueID::AnalyticsID m_AnalyticsID;
    Engine::Ptr<Vesk::VisualPresets::VisualPresetBundle> m_Visual;
    Engine::Ptr<Vesk::Modifiers::ILevelableModifierTemplate> m_Modifier;
    Engine::Ptr<Vesk::Modifiers::IncrementLevelableModifierLocalizer> m_IncrementModifierLocalizer;
    Engine::Ptr<Vesk::Modifiers::TotalLevelableModifierLocalizer> m_TotalModifierLocalizer;
    int32_t _currentLevel = 0;
};

} // namespace Cogfront
