#pragma once

#include <string>

#include "data/definitions/AUniqueDefinition.h"
#include "view/screens/IScreenDefinition.h"

namespace Vesk::View
{

/// The definition asset of a screen whose scene is a scene of the build list, named by its path.
class ScreenDefinition : public Vesk::Data::AUniqueDefinition, public IScreenDefinition
{
public:
    /// The screen's identifier: its unique ID.
    const std::string& ID() const override { return UniqueID(); }
    /// Path (or name) of the screen's scene in the build list (authored as "_ScenePath").
    const std::string& ScenePath() const { return m_ScenePath; }
    /// Sets the scene path.
    void SetScenePath(std::string path) { m_ScenePath = std::move(path); }

    /// Reads "_ScenePath"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Authored as "_ScenePath".
    std::string m_ScenePath;
};

} // namespace Vesk::View
