#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/Behaviour.h"

namespace Engine
{

/// Transparency and input switches of a UI subtree. Data only.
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
    void SetInteractable(bool value) { _interactable = value; }
    /// Whether the subtree catches pointer rays.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    /// Sets whether the subtree catches pointer rays.
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    /// Whether groups above this one are ignored.
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    /// Sets whether groups above this one are ignored.
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    /// Reads "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Engine
