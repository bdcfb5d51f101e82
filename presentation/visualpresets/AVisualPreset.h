#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ScriptableObject.h"
#include "presentation/visualpresets/IVisualPreset.h"
#include "presentation/visualpresets/VisualPresetElement.h"

namespace Vesk::VisualPresets
{

/// The generic preset over a list of elements. A preset made in code has no list until its first `Set`.
template <class TVisualID, class TPreset, class TElement = VisualPresetElement<TVisualID, TPreset>>
class AVisualPreset : public IVisualPreset<TVisualID>, public Engine::IAssetFieldReader
{
public:
    using ElementType = TElement;
    using ElementList = std::vector<std::shared_ptr<TElement>>;

    /// The elements (none until the first `Set` for a preset made in code).
    const std::shared_ptr<ElementList>& Elements() const { return m_Elements; }

    bool TryGet(const Engine::Ptr<TVisualID>& visualID, Engine::Any& value) const override
    {
        if (const auto element = Find(visualID))
        {
            value = Engine::Any(element->PresetValue());
            return true;
        }
        value = Engine::Any();
        return false;
    }

    /// The typed value of the first element whatever its id; false with the default for an empty preset.
    bool TryGetFirstPresetValue(TPreset& value) const
    {
        if (m_Elements == nullptr || m_Elements->empty() || m_Elements->front() == nullptr)
        {
            value = TPreset{};
            return false;
        }
        value = m_Elements->front()->PresetValue();
        return true;
    }

    /// Stores the value under the id: in its first element, else in a new one appended at the end.
    void Set(const Engine::Ptr<TVisualID>& visualID, TPreset value)
    {
        if (m_Elements == nullptr)
            m_Elements = std::make_shared<ElementList>();
        auto element = Find(visualID);
        if (element == nullptr)
        {
            element = CreateElement(visualID);
            m_Elements->push_back(element);
        }
        element->SetPresetValue(std::move(value));
    }

    bool TrySet(const Engine::Ptr<ABaseVisualID>& visualID, const Engine::Any& value) override
    {
        auto typedID = std::dynamic_pointer_cast<TVisualID>(visualID);
        if (typedID == nullptr)
            return false;
        TPreset typedValue{};
        if (value.IsNull() || !value.Is<TPreset>() || !value.TryGet(typedValue))
            return false;
        Set(typedID, std::move(typedValue));
        return true;
    }

    int ElementsCount() const override { return m_Elements != nullptr ? static_cast<int>(m_Elements->size()) : 0; }
    void ClearElements() override
    {
        if (m_Elements != nullptr)
            m_Elements->clear();
    }

    /// A new element for the id with the kind's default value.
    virtual std::shared_ptr<TElement> CreateElement(const Engine::Ptr<TVisualID>& visualID) const
    {
        return std::make_shared<TElement>(visualID);
    }

    /// Reads "_Elements", a list of {"_VisualId", "_PresetValue"}. An entry that is no object is reported and left out;
    /// an id listed twice is reported (its later elements are never looked up).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        auto elements = std::make_shared<ElementList>();
        const bool read =
            context.ReadArray(fields, "_Elements", [this, &elements, &context](const Engine::Json& element, int index) {
                const std::string key = "_Elements[" + std::to_string(index) + "]";
                if (!element.is_object())
                {
                    context.NonFatalError(key, "must be an object {\"_VisualId\", \"_PresetValue\"}; left out");
                    return;
                }
                auto made = std::make_shared<TElement>();
                made->ReadFields(element, context);
                for (const auto& earlier : *elements)
                    if (made->VisualId() != nullptr && SameVisualID(earlier->VisualId(), made->VisualId()))
                    {
                        context.NonFatalError(key, "lists the visual id '" + made->VisualId()->Name() +
                                                       "' again; only its first element is used");
                        break;
                    }
                _readElements.push_back(made);
                elements->push_back(std::move(made));
            });
        if (read)
            m_Elements = std::move(elements);
    }

protected:
    /// A new preset of the concrete kind holding the same elements in a list of its own.
    template <class Self> std::shared_ptr<IVisualPreset<>> CopyAs() const
    {
        auto copy = std::make_shared<Self>();
        if (m_Elements != nullptr)
            copy->m_Elements = std::make_shared<ElementList>(*m_Elements);
        return copy;
    }

private:
    std::shared_ptr<TElement> Find(const Engine::Ptr<TVisualID>& visualID) const
    {
        if (m_Elements == nullptr)
            return nullptr;
        for (const auto& element : *m_Elements)
        {
            if (element != nullptr && SameVisualID(element->VisualId(), visualID))
                return element;
        }
        return nullptr;
    }

    std::shared_ptr<ElementList> m_Elements;
    // Every element read from authored data, kept for the reset of its id when the asset is unloaded.
    ElementList _readElements;
};

} // namespace Vesk::VisualPresets
