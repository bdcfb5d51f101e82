#pragma once

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Prefab;
class Transform;
} // namespace Engine

namespace Cogfront
{

/// The debug shop: a cheat slot for every gear definition of the game, in the definitions' order.
class CheatGearShopController : public Engine::MonoBehaviour
{
public:
    /// "_CheatSlotTemplate" (an object with a `CheatSlot`) and "_SlotsParent".
    void SetSceneReferences(Engine::Ptr<Engine::Prefab> cheatSlotTemplate, Engine::Ptr<Engine::Transform> slotsParent);

protected:
    /// Makes the slots; a template without a cheat slot makes none and is reported.
    void Start() override;

private:
    Engine::Ptr<Engine::Prefab> m_CheatSlotTemplate;
    Engine::Ptr<Engine::Transform> m_SlotsParent;
};

} // namespace Cogfront
