#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/object/EnumRange.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/scene/Component.h"

namespace Engine
{

class Material;

/// Whether a renderer casts shadows.
enum class ShadowCastingMode
{
    Off = 0,
    On = 1,
    TwoSided = 2,
    ShadowsOnly = 3,
};

/// How a renderer takes light from light probes.
enum class LightProbeUsage
{
    Off = 0,
    BlendProbes = 1,
    UseProxyVolume = 2,
    CustomProvided = 4,
};

/// How a renderer takes reflections from reflection probes.
enum class ReflectionProbeUsage
{
    Off = 0,
    BlendProbes = 1,
    BlendProbesAndSkybox = 2,
    Simple = 3,
};

/// Base of everything drawn in the scene: its materials (shared, or its own instances), lighting settings, its
/// sorting place, a per-renderer property block, and its box in the world. Nothing is drawn headless.
class Renderer : public Component
{
public:
    ~Renderer() override;

    /// The renderer's switch.
    bool enabled() const { return _enabled; }
    /// Switches the renderer.
    void SetEnabled(bool value) { _enabled = value; }

    /// The first shared material (null without materials).
    Ptr<Material> sharedMaterial() const;
    /// Makes `material` the first shared material (the only one when there was none).
    void SetSharedMaterial(Ptr<Material> material);
    /// The shared materials, one per sub-mesh slot.
    const std::vector<Ptr<Material>>& sharedMaterials() const { return _materials; }
    /// Replaces the materials; slots get new shared materials (no own instance any more).
    void SetSharedMaterials(std::vector<Ptr<Material>> materials);
    /// The renderer's own copy of its first material: made on first use from the shared one (named "<name>
    /// (Instance)") and put in its place; null without material.
    Ptr<Material> material();
    /// Gives the renderer `material` as its own first material.
    void SetMaterial(Ptr<Material> material);
    /// Own copies of every material slot, made as `material` makes the first.
    std::vector<Ptr<Material>> materials();

    /// Whether it casts shadows (default On).
    ShadowCastingMode shadowCastingMode() const { return _shadowCastingMode; }
    /// Sets whether it casts shadows.
    void SetShadowCastingMode(ShadowCastingMode mode) { _shadowCastingMode = mode; }
    /// Whether it receives shadows (default true).
    bool receiveShadows() const { return _receiveShadows; }
    /// Sets whether it receives shadows.
    void SetReceiveShadows(bool value) { _receiveShadows = value; }
    /// Light-probe usage (default BlendProbes).
    LightProbeUsage lightProbeUsage() const { return _lightProbeUsage; }
    /// Sets the light-probe usage.
    void SetLightProbeUsage(LightProbeUsage usage) { _lightProbeUsage = usage; }
    /// Reflection-probe usage (default BlendProbes).
    ReflectionProbeUsage reflectionProbeUsage() const { return _reflectionProbeUsage; }
    /// Sets the reflection-probe usage.
    void SetReflectionProbeUsage(ReflectionProbeUsage usage) { _reflectionProbeUsage = usage; }
    /// Whether it may be culled by occluders while it moves (default true).
    bool allowOcclusionWhenDynamic() const { return _allowOcclusionWhenDynamic; }
    /// Sets dynamic occlusion.
    void SetAllowOcclusionWhenDynamic(bool value) { _allowOcclusionWhenDynamic = value; }

    /// Name of the sorting layer (default "Default").
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    /// Sets the sorting layer by name.
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    /// Order within the sorting layer (default 0).
    int sortingOrder() const { return _sortingOrder; }
    /// Sets the order within the layer.
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Copies the renderer's property block into `block` (empty when none was set).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _propertyBlock; }
    /// Copies `block` into the renderer; an empty block removes the overrides.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _propertyBlock = block; }
    /// True when the renderer holds overrides.
    bool HasPropertyBlock() const { return !_propertyBlock.isEmpty(); }

    /// The renderer's box in the world (the empty box at its position when it draws nothing).
    virtual Bounds bounds() const;

protected:
    Renderer();

    /// The world box of `local` under this object's local-to-world matrix.
    Bounds WorldBounds(const Bounds& local) const;

private:
    Ptr<Material> InstanceAt(size_t slot);

    bool _enabled = true;
    std::vector<Ptr<Material>> _materials;
    std::vector<bool> _instanced;
    ShadowCastingMode _shadowCastingMode = ShadowCastingMode::On;
    bool _receiveShadows = true;
    LightProbeUsage _lightProbeUsage = LightProbeUsage::BlendProbes;
    ReflectionProbeUsage _reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;
    bool _allowOcclusionWhenDynamic = true;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    MaterialPropertyBlock _propertyBlock;
};

/// The box around `local`'s eight corners moved by `matrix`.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix);

} // namespace Engine

template <> struct Engine::EnumRange<Engine::ShadowCastingMode>
{
    static constexpr Engine::ShadowCastingMode First = Engine::ShadowCastingMode::Off;
    static constexpr Engine::ShadowCastingMode Last = Engine::ShadowCastingMode::ShadowsOnly;
};
