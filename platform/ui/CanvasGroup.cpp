/*
 * Stores the switches and opacity of a group and answers, for a given object, what the groups on
 * and above it allow. Answers are not cached: a query walks up the hierarchy through one shared
 * helper and reads the groups as they stand. The setters store a value only when it differs and
 * then notify the UI components on the object and below, as enabling and disabling do; loading
 * fields stores them without notifying.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/CallbackGuard.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIBehaviour.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
// Walks the enabled groups from `object` up, nearest first, until `visit` answers false or a group ignores its
// parents.
template <class Visit> void ForEachGroupAbove(const GameObject& object, Visit&& visit)
{
    for (const Transform* node = object.transformRaw(); node != nullptr; node = node->parentRaw())
    {
        const GameObject* owner = node->gameObjectRaw();
        if (owner == nullptr)
            continue;
        // Acted on only after the whole object has been seen, so other enabled groups on the same
        // object still count when one of them ignores its parents.
        bool stop = false;
        for (const Ptr<Component>& component : owner->components())
        {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group == nullptr || !group->isActiveAndEnabled())
                continue;
            if (!visit(*group))
                return;
            stop = stop || group->ignoreParentGroups();
        }
        if (stop)
            return;
    }
}
} // namespace

void CanvasGroup::SetAlpha(float value)
{
    // NaN is caught first because comparisons with it are false, so the clamp would not bring it
    // into range.
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (clamped == _alpha)
        return;
    _alpha = clamped;
    NotifyChanged();
}

void CanvasGroup::SetInteractable(bool value)
{
    if (value == _interactable)
        return;
    _interactable = value;
    NotifyChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool value)
{
    if (value == _blocksRaycasts)
        return;
    _blocksRaycasts = value;
    NotifyChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool value)
{
    if (value == _ignoreParentGroups)
        return;
    _ignoreParentGroups = value;
    NotifyChanged();
}

bool CanvasGroup::AllowsInteraction(const GameObject& object)
{
    bool allowed = true;
    // The assigned value is also the answer to the walk, so the first group that refuses ends it
    // and leaves `allowed` false; with no groups it stays true.
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { return allowed = group.interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object)
{
    bool allowed = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { return allowed = group.blocksRaycasts(); });
    return allowed;
}

float CanvasGroup::InheritedAlpha(const GameObject& object)
{
    float alpha = 1.0f;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) {
        // A group of 0.5 under another of 0.5 gives 0.25. Returning true keeps the walk going,
        // since no alpha, not even 0, ends it.
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

void CanvasGroup::EngineEnable() { NotifyChanged(); }

void CanvasGroup::EngineDisable() { NotifyChanged(); }

void CanvasGroup::NotifyChanged()
{
    GameObject* owner = gameObjectRaw();
    if (owner == nullptr || !IsAwake())
        return;
    // An earlier callback may have destroyed a listed component, so each one is checked right
    // before its call.
    for (const Ptr<UIBehaviour>& behaviour : owner->GetComponentsInChildren<UIBehaviour>(true))
        if (behaviour->IsAlive() && behaviour->IsAwake())
            Detail::Guarded([&] { behaviour->OnCanvasGroupChanged(); });
}

void CanvasGroup::ReadFields(const Json& fields, AssetLoadContext& context)
{
    float alpha = _alpha;
    if (context.Read(fields, "alpha", alpha))
        _alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
    context.Read(fields, "interactable", _interactable);
    context.Read(fields, "blocksRaycasts", _blocksRaycasts);
    context.Read(fields, "ignoreParentGroups", _ignoreParentGroups);
}

} // namespace Engine
