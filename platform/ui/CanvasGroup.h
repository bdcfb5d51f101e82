#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/Behaviour.h"

namespace Engine
{

class GameObject;

/// Transparency and input switches of a UI subtree. The switches of the enabled groups on an object and above it
/// combine: the subtree is interactable and catches rays only while every such group allows it, up to and
/// including the first group that ignores its parents; alphas multiply the same way. Each change tells the UI
/// components below.
class CanvasGroup final : public Behaviour, public IAssetFieldReader
{
public:
    /// Opacity of the subtree, 0..1.
    float alpha() const { return _alpha; }
    /// Sets the opacity, clamped to 0..1.
    void SetAlpha(float value);
    /// Whether the subtree's controls accept input.
    bool interactable() const { return _interactable; }
    /// Sets whether the controls accept input.
    void SetInteractable(bool value);
    /// Whether the subtree catches pointer rays.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    /// Sets whether the subtree catches pointer rays.
    void SetBlocksRaycasts(bool value);
    /// Whether groups above this one are ignored.
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    /// Sets whether groups above this one are ignored.
    void SetIgnoreParentGroups(bool value);

    /// True when the enabled groups on `object` and above it let its controls take input.
    static bool AllowsInteraction(const GameObject& object);
    /// True when the enabled groups on `object` and above it let it catch pointer rays.
    static bool AllowsRaycasts(const GameObject& object);
    /// The product of the alphas of the enabled groups on `object` and above it.
    static float InheritedAlpha(const GameObject& object);

    /// Reads "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    // Tells every UI component on the object and below it (inactive ones too) that the groups changed.
    void NotifyChanged();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Engine
