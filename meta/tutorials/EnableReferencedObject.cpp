/*
 * Looks up a scene object through a polymorphic reference when the action runs and switches it to
 * the authored active state.
 */
#include "meta/tutorials/EnableReferencedObject.h"

#include "liveops/api/ATutorialSceneObjectReference.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

void EnableReferencedObject::Execute()
{
    if (m_Reference == nullptr)
        return;
    // The reference is asked on each run, so the object need not exist yet when the fields are
    // read.
    if (const Engine::Ptr<Engine::GameObject> object = m_Reference->GetValue(); Engine::IsAlive(object))
        object->SetActive(m_State);
}

void EnableReferencedObject::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATutorialAction::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "_Reference", m_Reference);
    context.Read(fields, "_State", m_State);
}

} // namespace Cogfront::Entities::Tutorial::Scripts
