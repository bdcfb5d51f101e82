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

private:
    std::shared_ptr<VisualPresetBundle> m_Bundle;
};

/// Resolves saved references to shared looks.
class VisualPresetDefinitionTranslator
    : public Saving::DefinitionTranslation::ADefinitionsTranslator<VisualPresetDefinition,
                                                                   VisualPresetDefinitionTranslator>
{
};

} // namespace Vesk::VisualPresets
