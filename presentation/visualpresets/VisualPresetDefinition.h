#pragma once

#include <memory>

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "presentation/visualpresets/VisualPresetBundle.h"

namespace Vesk::VisualPresets
{

/// A shared look that several bundles include.
class VisualPresetDefinition : public Saving::DefinitionTranslation::SavedDefinition
{
public:
    /// The look (none when unset).
    const std::shared_ptr<VisualPresetBundle>& Bundle() const { return m_Bundle; }
    void SetBundle(std::shared_ptr<VisualPresetBundle> bundle) { m_Bundle = std::move(bundle); }

    /// Reads "_UniqueID" and "_Bundle" (a plain bundle object, or one whose "$type" names a bundle kind).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        SavedDefinition::ReadFields(fields, context);
        VisualPresetBundle::ReadBundle(fields, "_Bundle", m_Bundle, context);
    }

private:
    std::shared_ptr<VisualPresetBundle> m_Bundle;
};

/// Resolves saved references to shared looks.
class VisualPresetDefinitionTranslator final
    : public Saving::DefinitionTranslation::ADefinitionsTranslator<VisualPresetDefinition,
                                                                   VisualPresetDefinitionTranslator>
{
public:
    using DefinitionType = VisualPresetDefinition;
};

} // namespace Vesk::VisualPresets
