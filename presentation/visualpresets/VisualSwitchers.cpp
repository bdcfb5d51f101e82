/*
 * Writes the values of presets into labels, graphics, renderers, particle systems and parent
 * transforms. Each ApplyValue checks the kind of value and the target before it writes, and a
 * mismatch leaves the target as it was. FilterTarget answers separately which components a
 * switcher takes, so ApplyValue repeats its own checks and does not depend on it. The small
 * helpers at the top decide whether a subclass counts as a match.
 */
#include "presentation/visualpresets/VisualSwitchers.h"

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "data/gradients/ColorGradient.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/Prefab.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "presentation/localization/LocalizedString.h"

namespace Vesk::VisualPresets
{

namespace
{

using Engine::Any;
using Localization::LocalizedString;

// Matches the type itself and no subclass. Object values are tested by their class and read by
// pointer afterwards: IsExactly<Engine::Sprite> goes with As<Engine::Ptr<Engine::Sprite>>.
template <class T> bool IsExactly(const Any& value) { return !value.IsNull() && value.Type() == typeid(T); }

// Compares the runtime class, so a component derived from T fails here although As<T> would accept
// it. The null test must come first because typeid dereferences the target.
template <class T> bool IsExactlyComponent(const std::shared_ptr<Engine::Component>& target)
{
    return target != nullptr && typeid(*target) == typeid(T);
}

// Accepts T and classes derived from it; a null target or another class gives null, which callers
// use as their branch condition.
template <class T> Engine::Ptr<T> As(const std::shared_ptr<Engine::Component>& target)
{
    return std::dynamic_pointer_cast<T>(target);
}

// Shared by both text switchers: they take the same targets and differ only in the values they
// accept.
bool IsLabelOrStringEvent(const Any& target)
{
    return target.Is<Engine::Ptr<Engine::RichTextLabel>>() || target.Is<Engine::Ptr<Engine::LocalizeStringEvent>>();
}

// A gradient made from one colour is constant, with that colour as minimum and maximum, so an
// earlier colour range does not survive.
void SetStartColor(Engine::ParticleSystem& system, Engine::Color color)
{
    system.main().startColor = Engine::MinMaxGradient(color);
}

} // namespace

bool StringVisualSwitcher::FilterTarget(const Any& target) const { return IsLabelOrStringEvent(target); }

void StringVisualSwitcher::ApplyValue(const std::shared_ptr<Engine::Component>& target, const Any& value)
{
    // Null covers both another kind of value and an empty reference, so the branches below need a
    // single test.
    const auto localized =
        value.Is<Engine::Ptr<LocalizedString>>() ? value.As<Engine::Ptr<LocalizedString>>() : nullptr;
    // A label gets the text as it reads now and is not bound to the reference. A string event can
    // only take a reference, so a plain string leaves it unchanged.
    if (auto label = As<Engine::RichTextLabel>(target))
    {
        if (localized != nullptr)
            label->SetText(localized->ToString());
        else if (IsExactly<std::string>(value))
            label->SetText(value.As<std::string>());
    }
    else if (auto event = As<Engine::LocalizeStringEvent>(target); event != nullptr && localized != nullptr)
        event->SetStringReference(localized);
}

bool LocalizedStringVisualSwitcher::FilterTarget(const Any& target) const { return IsLabelOrStringEvent(target); }

void LocalizedStringVisualSwitcher::ApplyValue(const std::shared_ptr<Engine::Component>& target, const Any& value)
{
    // Plain strings stop here, which is the difference from StringVisualSwitcher: a label keeps
    // its text.
    if (!value.Is<Engine::Ptr<LocalizedString>>())
        return;
    const auto localized = value.As<Engine::Ptr<LocalizedString>>();
    // An empty reference keeps the text on show and does not clear it.
    if (localized == nullptr)
        return;
    if (auto label = As<Engine::RichTextLabel>(target))
        label->SetText(localized->ToString());
    else if (auto event = As<Engine::LocalizeStringEvent>(target))
        event->SetStringReference(localized);
}

bool ColorVisualSwitcher::FilterTarget(const Any& target) const
{
    return target.Is<Engine::Ptr<Engine::Graphic>>() || target.Is<Engine::Ptr<Engine::SpriteRenderer>>() ||
           target.Is<Engine::Ptr<Engine::ParticleSystem>>();
}

void ColorVisualSwitcher::ApplyValue(const std::shared_ptr<Engine::Component>& target, const Any& value)
{
    if (!IsExactly<Engine::Color>(value))
        return;
    const auto color = value.As<Engine::Color>();
    // Graphics match with their subclasses, such as Image, while sprite renderers and particle
    // systems must be exactly that class; a subclass of those is left alone.
    if (auto graphic = As<Engine::Graphic>(target))
        graphic->SetColor(color);
    else if (IsExactlyComponent<Engine::SpriteRenderer>(target))
        As<Engine::SpriteRenderer>(target)->SetColor(color);
    else if (IsExactlyComponent<Engine::ParticleSystem>(target))
        SetStartColor(*As<Engine::ParticleSystem>(target), color);
}

bool GradientVisualSwitcher::FilterTarget(const Any& target) const
{
    return target.Is<Engine::Ptr<Engine::RichTextLabel>>();
}

void GradientVisualSwitcher::ApplyValue(const std::shared_ptr<Engine::Component>& target, const Any& value)
{
    using DataStructures::Gradients::ColorGradient;
    auto label = As<Engine::RichTextLabel>(target);
    if (label == nullptr || !IsExactly<ColorGradient>(value))
        return;
    const auto gradient = value.As<ColorGradient>();
    // The corners are passed row by row, top before bottom and left before right; a changed order
    // would turn or mirror the gradient.
    label->SetColorGradient(
        Engine::VertexGradient(gradient.TopLeft(), gradient.TopRight(), gradient.BottomLeft(), gradient.BottomRight()));
}

void ParticleSystemColorVisualSwitcher::ApplyValue(const std::shared_ptr<Engine::ParticleSystem>& target,
                                                   const Any& value)
{
    // The element's weak pointer can still answer for a destroyed component while someone holds
    // it, so a test for null alone would not be enough.
    if (Engine::IsAlive(target) && IsExactly<Engine::Color>(value))
        SetStartColor(*target, value.As<Engine::Color>());
}

void SpriteRendererColorVisualSwitcher::ApplyValue(const std::shared_ptr<Engine::SpriteRenderer>& target,
                                                   const Any& value)
{
    if (Engine::IsAlive(target) && IsExactly<Engine::Color>(value))
        target->SetColor(value.As<Engine::Color>());
}

bool SpriteVisualSwitcher::FilterTarget(const Any& target) const
{
    return target.Is<Engine::Ptr<Engine::Image>>() || target.Is<Engine::Ptr<Engine::SpriteRenderer>>();
}

void SpriteVisualSwitcher::ApplyValue(const std::shared_ptr<Engine::Component>& target, const Any& value)
{
    if (!IsExactly<Engine::Sprite>(value))
        return;
    const auto sprite = value.As<Engine::Ptr<Engine::Sprite>>();
    // An Image subclass is accepted here, but a sprite renderer has to be of the exact class.
    if (auto image = As<Engine::Image>(target))
        image->SetSprite(sprite);
    else if (IsExactlyComponent<Engine::SpriteRenderer>(target))
        As<Engine::SpriteRenderer>(target)->SetSprite(sprite);
}

void SpriteRendererSpriteVisualSwitcher::ApplyValue(const std::shared_ptr<Engine::SpriteRenderer>& target,
                                                    const Any& value)
{
    if (Engine::IsAlive(target) && IsExactly<Engine::Sprite>(value))
        target->SetSprite(value.As<Engine::Ptr<Engine::Sprite>>());
}

void RendererMaterialTarget::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Read into a local first, so a missing or negative index leaves the stored one unchanged. The
    // upper bound depends on the renderer and is checked when a material is applied.
    int index = 0;
    if (!context.Read(fields, "_MaterialIndex", index))
        return;
    if (index < 0)
    {
        context.Error("_MaterialIndex", "must not be negative, but is " + std::to_string(index));
        return;
    }
    m_MaterialIndex = index;
}

void RendererMaterialVisualSwitcher::ApplyValue(const std::shared_ptr<Target>& target, const Any& value)
{
    if (!value.Is<Engine::Ptr<Engine::Material>>())
        return;
    const auto renderer = target->Renderer();
    if (!Engine::IsAlive(renderer))
        return;
    // Edits a copy of the array and writes it back whole, so the other slots keep their materials.
    auto materials = renderer->sharedMaterials();
    const int index = target->MaterialIndex();
    // With two materials, indexes 0 and 1 pass and 2 changes nothing. The negative test has to
    // precede the cast to size_t, and it is needed because code can set the index without
    // ReadFields.
    if (index < 0 || index >= static_cast<int>(materials.size()))
        return;
    materials[static_cast<size_t>(index)] = value.As<Engine::Ptr<Engine::Material>>();
    renderer->SetSharedMaterials(std::move(materials));
}

void TemplateVisualSwitcher::ApplyValue(const std::shared_ptr<Engine::Transform>& target, const Any& value)
{
    if (!IsExactly<Engine::GameObject>(value))
        return;
    const auto objectTemplate = value.As<Engine::Ptr<Engine::GameObject>>();
    const bool parentMissing = !Engine::IsAlive(target);
    if (parentMissing || !Engine::IsAlive(objectTemplate))
    {
        // The id is not passed in, so it is looked up for the warning through the first element
        // that has this target and an id; without one the text stays empty.
        std::string id;
        for (const auto& element : m_Elements)
        {
            if (element != nullptr && element->Target() == target && element->VisualId() != nullptr)
            {
                id = element->VisualId()->Name();
                break;
            }
        }
        // When parent and template are both missing, the parent is the one named.
        VDEBUG_LOG_WARNING(
            fmt::format("TemplateVisualSwitcher: {} of ID {} is null!", parentMissing ? "Parent" : "Template", id));
        return;
    }
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
    // once.
    for (int index = target->childCount() - 1; index >= 0; --index)
        Engine::Destroy(target->GetChild(index)->gameObject());
    auto instance = Engine::Instantiate(objectTemplate, target);
    if (instance == nullptr)
        return;
    instance->SetHideFlags(Engine::HideFlags::DontSave);
    // The instance takes the template's name and moves to the parent's origin: a template at (3,
    // 0, 0) ends at (0, 0, 0). Rotation and scale are not touched here.
    instance->SetName(objectTemplate->Name());
    instance->transform()->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
}

} // namespace Vesk::VisualPresets
