#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "data/serialization/JsonDescription.h"
#include "data/variables/persistent/APersistentVariableSaveObjectDirty.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// The save object of a list variable: the list (absent when there is none), written as the JSON member "L"; a read
/// list replaces the object's list instead of being merged into it.
template <class T> class PersistentListSaveObject : public APersistentVariableSaveObjectDirty
{
public:
    using List = std::optional<std::vector<T>>;

    /// No list, no link.
    PersistentListSaveObject() = default;
    /// No list, linked strongly to `container` until the first link update.
    explicit PersistentListSaveObject(const Engine::Ptr<Container>& container)
        : APersistentVariableSaveObjectDirty(container)
    {
    }
    /// The list, linked strongly to `container` until the first link update.
    PersistentListSaveObject(const Engine::Ptr<Container>& container, List list)
        : APersistentVariableSaveObjectDirty(container), m_List(std::move(list))
    {
    }

    /// The list, changed in place by its users (who then mark the object or the variable dirty).
    List& GetList() { return m_List; }
    const List& GetList() const { return m_List; }
    void SetList(List list) { m_List = std::move(list); }

    static void DescribeJson(Serialization::JsonDescription<PersistentListSaveObject>& json)
    {
        json.template Base<APersistentVariableSaveObjectDirty>();
        json.Member("L", &PersistentListSaveObject::m_List).Replace();
    }

private:
    List m_List;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
