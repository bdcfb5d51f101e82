#pragma once

#include <memory>

#include "data/definitiontranslation/SavedDefinition.h"

namespace Vesk::VisualPresets
{
class VisualPresetBundle;
} // namespace Vesk::VisualPresets

namespace Cogfront
{

/// A saved definition holding only a world's look; kept for authored data that names it (`WorldDefinition` is
/// the world the game plays).
class AWorldDefinition : public Vesk::Saving::DefinitionTranslation::SavedDefinition
{
public:
    /// The look; null when not authored.
    const std::shared_ptr<Vesk::VisualPresets::VisualPresetBundle>& Visual() const { return m_Visual; }

    /// Reads "_UniqueID" and "_Visual".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::shared_ptr<Vesk::VisualPresets::VisualPresetBundle> m_Visual;
};

} // namespace Cogfront
