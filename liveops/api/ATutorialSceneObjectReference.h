#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Tutorials
{

/// An authored stand-in for a scene object that tutorial steps point at: steps refer to the asset, and the object
/// behind it is assigned or found once the scene is up.
class ATutorialSceneObjectReference : public Engine::ScriptableObject
{
public:
    /// The scene object it stands for; none when unassigned or destroyed.
    virtual Engine::Ptr<Engine::GameObject> GetValue() = 0;
};

/// A reference to a whole scene object, assigned by the scene that holds it. Held weakly: a destroyed object reads
/// as none.
class TutorialGameObjectReference final : public ATutorialSceneObjectReference
{
public:
    Engine::Ptr<Engine::GameObject> GetValue() override
    {
        Engine::Ptr<Engine::GameObject> stored = _storedReference.lock();
        return Engine::IsAlive(stored) ? stored : nullptr;
    }
    /// Points the reference at `value` (or at nothing).
    void SetValue(const Engine::Ptr<Engine::GameObject>& value) { _storedReference = value; }

private:
    Engine::Weak<Engine::GameObject> _storedReference;
};

} // namespace Vesk::Tutorials
