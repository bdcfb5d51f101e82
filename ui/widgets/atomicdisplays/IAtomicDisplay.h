#pragma once

#include "platform/object/Object.h"

namespace Vesk::CustomUI
{

/// `IAtomicDisplay<>` shows one aspect of a data object; `IAtomicDisplay<TVisualPreset>` marks one that shows a
/// visual preset of that kind.
template <class... TVisualPreset> class IAtomicDisplay;

/// A small view of one aspect of a data object (a name, a sprite, whether it has the aspect at all).
template <> class IAtomicDisplay<>
{
public:
    virtual ~IAtomicDisplay() = default;
    /// True when this display can show the object.
    virtual bool CanDisplay(const Engine::Ptr<Engine::Object>& object) = 0;
    /// Shows the object (a display that cannot show it leaves itself as it is).
    virtual void DisplayObject(const Engine::Ptr<Engine::Object>& object) = 0;
};

/// An atomic display of a visual preset of the kind TVisualPreset.
template <class TVisualPreset> class IAtomicDisplay<TVisualPreset> : public IAtomicDisplay<>
{
};

} // namespace Vesk::CustomUI
