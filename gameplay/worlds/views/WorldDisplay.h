#pragma once

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "presentation/visualpresets/VisualSwitcherBundle.h"

namespace Vesk::CustomUI
{
class ParentAtomicDisplay;
} // namespace Vesk::CustomUI

namespace Cogfront
{

class WorldInstance;

/// Shows one world: its look through the visual switchers and the world itself through the child displays of the
/// parent display.
class WorldDisplay : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// Applies the world's look (when it has one) and hands the world to the parent display (when set).
    void SetWorld(const Engine::Ptr<WorldInstance>& world);

    /// The switchers the world's look is applied to ("_Visual").
    Vesk::VisualPresets::VisualSwitcherBundle& Visual() { return m_Visual; }
    /// The display whose children receive the world; null for none.
    const Engine::Ptr<Vesk::CustomUI::ParentAtomicDisplay>& ParentAtomicDisplay() const
    {
        return m_ParentAtomicDisplay;
    }
    void SetParentAtomicDisplay(Engine::Ptr<Vesk::CustomUI::ParentAtomicDisplay> display)
    {
        m_ParentAtomicDisplay = std::move(display);
    }

    /// Reads "_Visual".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Vesk::VisualPresets::VisualSwitcherBundle m_Visual;
    Engine::Ptr<Vesk::CustomUI::ParentAtomicDisplay> m_ParentAtomicDisplay;
};

} // namespace Cogfront
