#pragma once

#include "liveops/tutorials/ATutorialAction.h"
#include "platform/object/Object.h"

namespace Vesk::Tutorials
{
class ATutorialSceneObjectReference;
} // namespace Vesk::Tutorials

namespace Cogfront::Entities::Tutorial::Scripts
{

/// Activates or deactivates the scene object its reference resolves to; nothing for an unset or unresolved one.
class EnableReferencedObject final : public Vesk::Tutorials::ATutorialAction
{
public:
    void Execute() override;
    /// Reads "_Reference" (polymorphic) and "_State".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    void SetReference(Engine::Ptr<Vesk::Tutorials::ATutorialSceneObjectReference> reference)
    {
        m_Reference = std::move(reference);
    }
    void SetState(bool state) { m_State = state; }

private:
    Engine::Ptr<Vesk::Tutorials::ATutorialSceneObjectReference> m_Reference;
    bool m_State = false;
};

} // namespace Cogfront::Entities::Tutorial::Scripts
