#pragma once
// The concrete visual switchers, one per kind of value and target.

#include <string>

#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "presentation/visualpresets/AVisualSwitcher.h"
#include "presentation/visualpresets/VisualIDs.h"

namespace Vesk::VisualPresets
{

/// Texts into rich-text labels (a localized text as its current text) and localized texts into localize-string
/// components.
class StringVisualSwitcher : public AVisualSwitcher<StringVisualID>
{
public:
    int SortOrder() const override { return 10; }
    std::string TypeLabel() const override { return "String"; }
    bool FilterTarget(const Engine::Any& target) const override;
    std::shared_ptr<IVisualSwitcher> GetCopy() const override { return CopyAs<StringVisualSwitcher>(); }

protected:
    void ApplyValue(const std::shared_ptr<Engine::Component>& target, const Engine::Any& value) override;
};

/// Localized texts only: into rich-text labels as their current text, into localize-string components as the
/// reference (the text then follows the locale).
class LocalizedStringVisualSwitcher : public AVisualSwitcher<StringVisualID>
{
public:
    int SortOrder() const override { return 10; }
    std::string TypeLabel() const override { return "Localized String"; }
    bool FilterTarget(const Engine::Any& target) const override;
    std::shared_ptr<IVisualSwitcher> GetCopy() const override { return CopyAs<LocalizedStringVisualSwitcher>(); }

protected:
    void ApplyValue(const std::shared_ptr<Engine::Component>& target, const Engine::Any& value) override;
};

/// Colours into UI graphics, sprite renderers and particle systems' start colours.
class ColorVisualSwitcher : public AVisualSwitcher<ColorVisualID>
{
public:
    int SortOrder() const override { return 20; }
    std::string TypeLabel() const override { return "Colors"; }
    bool FilterTarget(const Engine::Any& target) const override;
    std::shared_ptr<IVisualSwitcher> GetCopy() const override { return CopyAs<ColorVisualSwitcher>(); }

protected:
    void ApplyValue(const std::shared_ptr<Engine::Component>& target, const Engine::Any& value) override;
};

/// Four-corner gradients into rich-text labels (their gradient switch is left as it is).
class GradientVisualSwitcher : public AVisualSwitcher<GradientVisualID>
{
public:
    int SortOrder() const override { return 20; }
    std::string TypeLabel() const override { return "Gradients"; }
    bool FilterTarget(const Engine::Any& target) const override;
    std::shared_ptr<IVisualSwitcher> GetCopy() const override { return CopyAs<GradientVisualSwitcher>(); }

protected:
    void ApplyValue(const std::shared_ptr<Engine::Component>& target, const Engine::Any& value) override;
};

/// Colours into particle systems' start colours.
class ParticleSystemColorVisualSwitcher : public AVisualSwitcher<Engine::ParticleSystem, ColorVisualID>
{
public:
    int SortOrder() const override { return 21; }
    std::string TypeLabel() const override { return "Colors"; }
    std::shared_ptr<IVisualSwitcher> GetCopy() const override { return CopyAs<ParticleSystemColorVisualSwitcher>(); }

protected:
    void ApplyValue(const std::shared_ptr<Engine::ParticleSystem>& target, const Engine::Any& value) override;
};

/// Colours into sprite renderers.
class SpriteRendererColorVisualSwitcher : public AVisualSwitcher<Engine::SpriteRenderer, ColorVisualID>
{
public:
    int SortOrder() const override { return 22; }
    std::string TypeLabel() const override { return "SpriteRenderer Color"; }
    std::shared_ptr<IVisualSwitcher> GetCopy() const override { return CopyAs<SpriteRendererColorVisualSwitcher>(); }

protected:
    void ApplyValue(const std::shared_ptr<Engine::SpriteRenderer>& target, const Engine::Any& value) override;
};

/// Sprites into UI images and sprite renderers.
class SpriteVisualSwitcher : public AVisualSwitcher<SpriteVisualID>
{
public:
    int SortOrder() const override { return 30; }
    std::string TypeLabel() const override { return "Sprites"; }
    bool FilterTarget(const Engine::Any& target) const override;
    std::shared_ptr<IVisualSwitcher> GetCopy() const override { return CopyAs<SpriteVisualSwitcher>(); }

protected:
    void ApplyValue(const std::shared_ptr<Engine::Component>& target, const Engine::Any& value) override;
};

/// Sprites into sprite renderers.
class SpriteRendererSpriteVisualSwitcher : public AVisualSwitcher<Engine::SpriteRenderer, SpriteVisualID>
{
public:
    int SortOrder() const override { return 31; }
    std::string TypeLabel() const override { return "Sprites"; }
    std::shared_ptr<IVisualSwitcher> GetCopy() const override { return CopyAs<SpriteRendererSpriteVisualSwitcher>(); }

protected:
    void ApplyValue(const std::shared_ptr<Engine::SpriteRenderer>& target, const Engine::Any& value) override;
};

/// One material slot of a renderer.
struct RendererMaterialTarget
{
    Engine::Weak<Engine::Renderer> m_Renderer;
    int m_MaterialIndex = 0;
    Engine::Ptr<Engine::Renderer> Renderer() const { return m_Renderer.lock(); }
    int MaterialIndex() const { return m_MaterialIndex; }
    /// Reads "_MaterialIndex" (not negative); the renderer is bound in code.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

/// Materials into one slot of a renderer's shared materials (an index outside them changes nothing).
class RendererMaterialVisualSwitcher : public AVisualSwitcher<RendererMaterialTarget, MaterialVisualID>
{
public:
    using Target = RendererMaterialTarget;
    int SortOrder() const override { return 40; }
    std::string TypeLabel() const override { return "Materials"; }
    std::shared_ptr<IVisualSwitcher> GetCopy() const override { return CopyAs<RendererMaterialVisualSwitcher>(); }

protected:
    void ApplyValue(const std::shared_ptr<Target>& target, const Engine::Any& value) override;
};

/// Object templates instantiated as the only child of a parent (the earlier children are destroyed).
class TemplateVisualSwitcher : public AVisualSwitcher<Engine::Transform, TemplateVisualID>
{
public:
    int SortOrder() const override { return 50; }
    std::string TypeLabel() const override { return "Templates"; }
    std::string TargetColumnName() const override { return "Parent"; }
    std::shared_ptr<IVisualSwitcher> GetCopy() const override { return CopyAs<TemplateVisualSwitcher>(); }

protected:
    void ApplyValue(const std::shared_ptr<Engine::Transform>& target, const Engine::Any& value) override;
};

} // namespace Vesk::VisualPresets
