/*
 * Forwards a component's name, tag and transform to its owner and runs its life cycle. Activate
 * wakes it once and then enables it, Deactivate undoes the enabling, and RefreshEnabledState
 * follows later flag changes. A shared flag keeps enable and disable calls strictly paired.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"

namespace Engine
{

namespace
{
// Has static storage because tag() returns a reference.
const std::string kUntagged = "Untagged";
}

Component::Component() = default;

Component::~Component() = default;

Ptr<GameObject> Component::gameObject() const
{
    if (_owner == nullptr)
        return nullptr;
    // Locking the weak reference yields null once the owner's last strong reference is gone.
    return std::static_pointer_cast<GameObject>(_owner->weak_from_this().lock());
}

Ptr<Transform> Component::transform() const { return _owner ? _owner->transform() : nullptr; }

const std::string& Component::Name() const { return _owner ? _owner->Name() : Object::Name(); }

void Component::SetName(std::string name)
{
    if (_owner)
        _owner->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

const std::string& Component::tag() const { return _owner ? _owner->tag() : kUntagged; }

bool Component::CompareTag(const std::string& tagName) const { return tag() == tagName; }

bool Component::IsBeingDestroyed() const { return _destroying || (_owner != nullptr && _owner->IsBeingDestroyed()); }

void Component::Activate()
{
    if (!IsAlive())
        return;
    if (!_awoken)
    {
        // Set before the hook, so a nested activation from inside Awake cannot wake it twice.
        _awoken = true;
        EngineAwake();
        // Awake may have deactivated or destroyed its own object.
        if (!IsAlive() || _owner == nullptr || !_owner->activeInHierarchy())
            return;
    }
    if (WantsEnable() && !_enableCalled)
    {
        _enableCalled = true;
        EngineEnable();
    }
}

void Component::Deactivate()
{
    if (_enableCalled)
    {
        _enableCalled = false;
        EngineDisable();
    }
    EngineOwnerDeactivated();
}

void Component::RefreshEnabledState()
{
    // A component not yet awake is left alone; Activate reads the flag when it wakes it.
    if (!IsAlive() || !_awoken || _owner == nullptr || !_owner->activeInHierarchy())
        return;
    bool wanted = WantsEnable();
    if (wanted && !_enableCalled)
    {
        _enableCalled = true;
        EngineEnable();
    }
    else if (!wanted && _enableCalled)
    {
        _enableCalled = false;
        EngineDisable();
    }
}

} // namespace Engine
