#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/Prefab.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Vesk::CustomUI
{

/// Items of component type T made from a template under a parent, reused as the list grows and shrinks: a list
/// shown with n entries uses items 0..n-1, creating only what it never had, and hides the others.
template <class T> class DynamicObjectList
{
public:
    DynamicObjectList() = default;
    DynamicObjectList(Engine::Ptr<Engine::GameObject> objectTemplate, Engine::Ptr<Engine::Transform> parent)
        : m_Template(std::move(objectTemplate)), m_ParentTransform(std::move(parent))
    {
    }
    DynamicObjectList(Engine::Ptr<T> componentTemplate, Engine::Ptr<Engine::Transform> parent)
        : m_ComponentTemplate(std::move(componentTemplate)), m_ParentTransform(std::move(parent))
    {
    }
    virtual ~DynamicObjectList() = default;
    DynamicObjectList(const DynamicObjectList&) = delete;
    DynamicObjectList& operator=(const DynamicObjectList&) = delete;

    const Engine::Ptr<Engine::GameObject>& Template() const { return m_Template; }
    const Engine::Ptr<T>& ComponentTemplate() const { return m_ComponentTemplate; }
    const Engine::Ptr<Engine::Transform>& ParentTransform() const { return m_ParentTransform; }
    void SetParentTransform(Engine::Ptr<Engine::Transform> parent) { m_ParentTransform = std::move(parent); }
    /// The items in creation order; empty before the first need.
    const std::vector<Engine::Ptr<T>>& Controllers() const
    {
        static const std::vector<Engine::Ptr<T>> none;
        return _controllers ? *_controllers : none;
    }
    int Count() const { return _controllers ? static_cast<int>(_controllers->size()) : 0; }
    Engine::Ptr<T> operator[](int index) { return GetObjectAt(index); }

    /// The item at `index`, creating every missing item up to it; null for a negative index. Activity is left as
    /// it is.
    Engine::Ptr<T> GetObjectAt(int index)
    {
        if (index < 0)
            return nullptr;
        if (!_controllers)
            _controllers.emplace();
        while (index >= Count())
            InstantiateNewObject();
        return (*_controllers)[static_cast<size_t>(index)];
    }

    /// Activates the first `count` items, creating the missing ones when asked.
    void ActivateFirstXItems(int count, bool createMissingItems)
    {
        const int last = createMissingItems ? count : std::min(count, Count());
        for (int index = 0; index < last; ++index)
            SetActive(GetObjectAt(index), true);
    }
    /// Deactivates every existing item from `fromIndex` on; they stay for reuse.
    void DeactivateRest(int fromIndex)
    {
        CallOnRest(fromIndex, [](const Engine::Ptr<T>& item) { SetActive(item, false); });
    }
    void DeactivateAll() { DeactivateRest(0); }
    void ActivateAll()
    {
        CallOnRest(0, [](const Engine::Ptr<T>& item) { SetActive(item, true); });
    }
    void UpdateActiveState(int activeItemsCount, bool createMissingItems)
    {
        ActivateFirstXItems(activeItemsCount, createMissingItems);
        DeactivateRest(activeItemsCount);
    }
    void CallOnRest(int fromIndex, const std::function<void(const Engine::Ptr<T>&)>& action)
    {
        // A copy, so that an action creating or disposing items does not invalidate the walk.
        const auto items = Controllers();
        for (size_t index = static_cast<size_t>(std::max(fromIndex, 0)); index < items.size(); ++index)
            action(items[index]);
    }

    /// Takes the parent's children whose T is not yet in the list, in child order; answers how many it added.
    int TryFindAndIncludeExistingObjects()
    {
        if (!Engine::IsAlive(m_ParentTransform))
        {
            VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "ParentTransform is not set");
            return 0;
        }
        if (!_controllers)
            _controllers.emplace();
        int added = 0;
        for (int child = 0; child < m_ParentTransform->childCount(); ++child)
        {
            auto item = m_ParentTransform->GetChild(child)->template GetComponent<T>();
            if (item && std::find(_controllers->begin(), _controllers->end(), item) == _controllers->end())
            {
                _controllers->push_back(std::move(item));
                ++added;
            }
        }
        return added;
    }

    /// Forgets the items, the template and the parent; the items themselves live on.
    virtual void Dispose()
    {
        _controllers.reset();
        m_Template = nullptr;
        m_ParentTransform = nullptr;
    }

protected:
    /// Makes one item under the parent from the component template, else from the object template, and appends it.
    virtual Engine::Ptr<T> InstantiateNewObject()
    {
        Engine::Ptr<T> item;
        const auto& original = m_ComponentTemplate ? m_ComponentTemplate->gameObject() : m_Template;
        if (auto copy = Engine::IsAlive(original) ? Engine::Instantiate(original, m_ParentTransform) : nullptr)
            item = copy->template GetComponent<T>();
        if (!item)
            throw Engine::InvalidOperationException("There is no '" + Engine::TypeName(typeid(T)) +
                                                    "' attached to the new list item.");
        if (!_controllers)
            _controllers.emplace();
        _controllers->push_back(item);
        return item;
    }

private:
    static void SetActive(const Engine::Ptr<T>& item, bool active)
    {
        if (Engine::IsAlive(item))
            item->gameObject()->SetActive(active);
    }

    Engine::Ptr<Engine::GameObject> m_Template;
    Engine::Ptr<T> m_ComponentTemplate;
    Engine::Ptr<Engine::Transform> m_ParentTransform;
    std::optional<std::vector<Engine::Ptr<T>>> _controllers;
};

} // namespace Vesk::CustomUI
