#pragma once

#include <vector>

#include "gameplay/navigation/ScreenController.h"
#include "platform/object/Object.h"

namespace Engine
{
class Prefab;
class Transform;
} // namespace Engine

namespace Vesk::Tutorials
{
class TutorialGameObjectReference;
} // namespace Vesk::Tutorials

namespace Cogfront
{

class AUnitDefinition;

/// The tutorial reference that points at one unit's upgrade button.
struct UnitTutorialReferenceEntry
{
    Engine::Ptr<AUnitDefinition> UnitDefinition;
    Engine::Ptr<Vesk::Tutorials::TutorialGameObjectReference> TutorialReference;
};

/// The upgrades screen: one card per player unit, made when the screen is prepared and removed when it closes.
class UpgradesScreenController : public ScreenController
{
public:
    Engine::Ptr<Engine::Transform> m_CardsRoot;
    /// Holds a `UnitUpgradeCardDisplay`.
    Engine::Ptr<Engine::Prefab> m_CardTemplate;
    std::vector<UnitTutorialReferenceEntry> m_UpgradeButtonTutorialReferences;

    void PrepareScreen(const std::vector<Engine::Any>& parameters) override;
    void OnScreenClosing() override;

protected:
    void Awake() override;

private:
    void ClearCards();
};

} // namespace Cogfront
