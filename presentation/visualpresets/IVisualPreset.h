#pragma once

#include <memory>
#include <string>

#include "platform/object/Any.h"
#include "platform/object/Object.h"
#include "presentation/visualpresets/VisualIDs.h"

namespace Vesk::VisualPresets
{

template <class TVisualID = void> class IVisualPreset;

/// A table from visual ids of one kind to values of one kind.
template <> class IVisualPreset<void>
{
public:
    virtual ~IVisualPreset() = default;
    /// The editor heading.
    virtual std::string TypeLabel() const = 0;
    /// The order inside a bundle (lower first).
    virtual int SortOrder() const = 0;
    virtual int ElementsCount() const = 0;
    /// Empties the element list in place.
    virtual void ClearElements() = 0;
    /// A preset of the same kind with a list of its own holding the same elements.
    virtual std::shared_ptr<IVisualPreset<>> GetCopy() const = 0;
    /// Stores the value when the id and the value are of this preset's kinds; false, changing nothing, otherwise.
    virtual bool TrySet(const Engine::Ptr<ABaseVisualID>& visualID, const Engine::Any& value) = 0;

    /// Equal when of the same concrete kind, whatever the elements.
    bool Equals(const IVisualPreset<>* other) const { return other != nullptr && typeid(*this) == typeid(*other); }
    /// 0 for the same object, 1 against none, else by `SortOrder`.
    int CompareTo(const IVisualPreset<>* other) const
    {
        if (other == this)
            return 0;
        if (other == nullptr)
            return 1;
        return SortOrder() < other->SortOrder() ? -1 : (SortOrder() > other->SortOrder() ? 1 : 0);
    }
};

/// A preset keyed by ids of `TVisualID`.
template <class TVisualID> class IVisualPreset : public IVisualPreset<>
{
public:
    /// The value of the first element whose id is this asset; false with a null value when there is none.
    virtual bool TryGet(const Engine::Ptr<TVisualID>& visualID, Engine::Any& value) const = 0;
};

} // namespace Vesk::VisualPresets
