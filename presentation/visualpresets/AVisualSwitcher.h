#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ScriptableObject.h"

#include "presentation/visualpresets/IVisualSwitcher.h"
#include "presentation/visualpresets/VisualSwitcherElement.h"

namespace Vesk::VisualPresets
{

template <class... T> class AVisualSwitcher;

/// The base of every switcher: the editor's column names.
template <> class AVisualSwitcher<> : public IVisualSwitcher
{
public:
    std::string TargetColumnName() const override { return "Target"; }
    std::string VisualIdColumnName() const override { return "ID"; }
};

/// A switcher over elements whose targets are `TTarget` (a component kind or a plain record).
template <class TTarget, class TVisualID>
class AVisualSwitcher<TTarget, TVisualID> : public AVisualSwitcher<>, public Engine::IAssetFieldReader
{
public:
    using Element = VisualSwitcherElement<TTarget, TVisualID>;
    using ElementList = std::vector<std::shared_ptr<Element>>;

    ElementList& Elements() { return m_Elements; }
    const ElementList& Elements() const { return m_Elements; }
    /// Appends an element.
    void AddElement(const std::shared_ptr<TTarget>& target, Engine::Ptr<TVisualID> visualId, bool enabled = true)
    {
        m_Elements.push_back(std::make_shared<Element>(target, std::move(visualId), enabled));
    }

    int ElementsCount() const override { return static_cast<int>(m_Elements.size()); }
    void ClearElements() override { m_Elements.clear(); }

    void TryApplyPreset(const std::shared_ptr<IVisualPreset<>>& preset) override
    {
        if (auto typed = std::dynamic_pointer_cast<IVisualPreset<TVisualID>>(preset))
            ApplyPreset(*typed);
    }

    /// Puts the value of each enabled element's id into its target; a target whose id the preset lacks keeps what
    /// it shows.
    void ApplyPreset(const IVisualPreset<TVisualID>& preset)
    {
        const ElementList elements = m_Elements;
        for (const auto& element : elements)
        {
            if (element == nullptr || !element->Enabled() || element->VisualId() == nullptr)
                continue;
            auto target = element->Target();
            if (!HasTarget(target))
                continue;
            Engine::Any value;
            if (preset.TryGet(element->VisualId(), value))
                ApplyValue(target, value);
        }
    }

    /// Reads "_Elements", a list of {"_Enabled", "_VisualId"} (scene targets are bound in code); a null or non-object
    /// entry is reported and left out.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ElementList elements;
        if (context.ReadArray(fields, "_Elements", [this, &elements, &context](const Engine::Json& element, int index) {
                if (!element.is_object())
                {
                    context.NonFatalError("_Elements[" + std::to_string(index) + "]",
                                          "must be an object {\"_Enabled\", \"_VisualId\"}; left out");
                    return;
                }
                auto made = std::make_shared<Element>();
                made->ReadFields(element, context);
                _readElements.push_back(made);
                elements.push_back(std::move(made));
            }))
            m_Elements = std::move(elements);
    }

    /// Whether the object is a `TTarget`.
    bool FilterTarget(const Engine::Any& target) const override
    {
        if constexpr (std::is_base_of_v<Engine::Object, TTarget>)
            return target.Is<std::shared_ptr<TTarget>>();
        else
            return target.Is<TTarget>();
    }

protected:
    /// Whether the element's target counts as set (a destroyed one reaches `ApplyValue`, which may report it).
    virtual bool HasTarget(const std::shared_ptr<TTarget>& target) const { return target != nullptr; }

    /// A new switcher of the concrete kind holding the same elements in a list of its own.
    template <class Self> std::shared_ptr<IVisualSwitcher> CopyAs() const
    {
        auto copy = std::make_shared<Self>();
        copy->m_Elements = m_Elements;
        return copy;
    }

    /// Puts one value into one target; does nothing for a value or target it does not handle.
    virtual void ApplyValue(const std::shared_ptr<TTarget>& target, const Engine::Any& value) = 0;

    ElementList m_Elements;

private:
    // Every element read from authored data, kept for the reset of its id when the asset is unloaded.
    ElementList _readElements;
};

/// A switcher whose targets are any component; the concrete kind says which it handles.
template <class TVisualID> class AVisualSwitcher<TVisualID> : public AVisualSwitcher<Engine::Component, TVisualID>
{
protected:
    /// A destroyed component counts as none.
    bool HasTarget(const std::shared_ptr<Engine::Component>& target) const override { return Engine::IsAlive(target); }
};

} // namespace Vesk::VisualPresets
