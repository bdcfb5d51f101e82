#include "progression/unlockables/BaseUnlocker.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Unlockables
{

BaseUnlocker::~BaseUnlocker() { Terminate(); }

void BaseUnlocker::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    // Raw binding: Terminate, at the latest in the destructor, takes this same delegate off again (one made in the
    // destructor would not know the owner any more, so it would not compare equal).
    _onRequirementChanged = Engine::Delegate<void()>::Bind(this, &BaseUnlocker::Refresh);
    for (const Engine::Ptr<IRequirement>& requirement : m_Requirements)
    {
        if (!requirement)
            continue;
        requirement->RegisterListeners();
        requirement->StateChangedSignal().AddListener(_onRequirementChanged);
    }
    Refresh();
}

void BaseUnlocker::Terminate()
{
    if (!_initialized)
        return;
    _initialized = false;
    for (const Engine::Ptr<IRequirement>& requirement : m_Requirements)
    {
        if (!requirement)
            continue;
        requirement->StateChangedSignal().RemoveListener(_onRequirementChanged);
        requirement->UnregisterListeners();
    }
}

void BaseUnlocker::SetRequirements(std::vector<Engine::Ptr<IRequirement>> requirements)
{
    const bool wasInitialized = _initialized;
    Terminate();
    m_Requirements = std::move(requirements);
    if (wasInitialized)
        Initialize();
}

void BaseUnlocker::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadPolymorphicList(fields, "_Requirements", m_Requirements);
}

void BaseUnlocker::Refresh()
{
    // A requirement may signal after Terminate when it dispatches a walk it began before.
    if (!_initialized)
        return;
    const bool unlocked = EvaluateRequirements();
    if (unlocked == _isUnlocked)
        return;
    _isUnlocked = unlocked;
    _unlockedStateChangedSignal.Dispatch(unlocked);
}

bool BaseUnlocker::EvaluateRequirements() const
{
    for (const Engine::Ptr<IRequirement>& requirement : m_Requirements)
        if (requirement && !requirement->Evaluate())
            return false;
    return true;
}

} // namespace Vesk::Unlockables
