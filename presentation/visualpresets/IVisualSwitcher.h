#pragma once

#include <memory>
#include <string>

#include "platform/object/Any.h"
#include "presentation/visualpresets/IVisualPreset.h"

namespace Vesk::VisualPresets
{

/// The view side of a look: elements pairing a target with a visual id, filled from presets of its id kind.
class IVisualSwitcher
{
public:
    virtual ~IVisualSwitcher() = default;
    /// The order inside a switcher bundle's editor (lower first).
    virtual int SortOrder() const = 0;
    virtual std::string TypeLabel() const = 0;
    virtual std::string TargetColumnName() const = 0;
    virtual std::string VisualIdColumnName() const = 0;
    virtual int ElementsCount() const = 0;
    virtual void ClearElements() = 0;
    /// Whether the object may serve as a target.
    virtual bool FilterTarget(const Engine::Any& target) const = 0;
    /// Applies the preset when it is of this switcher's id kind; any other preset is ignored.
    virtual void TryApplyPreset(const std::shared_ptr<IVisualPreset<>>& preset) = 0;
    /// A switcher of the same kind with a list of its own holding the same elements.
    virtual std::shared_ptr<IVisualSwitcher> GetCopy() const = 0;

    /// Equal when of the same concrete kind.
    bool Equals(const IVisualSwitcher* other) const { return other != nullptr && typeid(*this) == typeid(*other); }
    /// 0 for the same object, 1 against none, else by `SortOrder`.
    int CompareTo(const IVisualSwitcher* other) const
    {
        if (other == this)
            return 0;
        if (other == nullptr)
            return 1;
        return SortOrder() < other->SortOrder() ? -1 : (SortOrder() > other->SortOrder() ? 1 : 0);
    }
};

} // namespace Vesk::VisualPresets
