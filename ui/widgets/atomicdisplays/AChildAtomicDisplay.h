#pragma once

#include "ui/widgets/atomicdisplays/IAtomicDisplay.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::CustomUI
{

/// `AChildAtomicDisplay<>` is the base of every child display; `AChildAtomicDisplay<T>` the one that shows
/// objects that are a T.
template <class... T> class AChildAtomicDisplay;

/// A display that a parent display hands its object to.
template <> class AChildAtomicDisplay<> : public View::AViewBehaviour, public IAtomicDisplay<>
{
protected:
    AChildAtomicDisplay() = default;
};

/// A child display of the objects that are a T (a source interface or a data class).
template <class T> class AChildAtomicDisplay<T> : public AChildAtomicDisplay<>
{
public:
    /// True when the object is a T.
    bool CanDisplay(const Engine::Ptr<Engine::Object>& object) override
    {
        return dynamic_cast<T*>(object.get()) != nullptr;
    }
    /// Shows the object as a T; other objects are left alone.
    void DisplayObject(const Engine::Ptr<Engine::Object>& object) override
    {
        if (Engine::Ptr<T> target = std::dynamic_pointer_cast<T>(object))
            DisplayTargetType(target);
    }

protected:
    /// Shows the object.
    virtual void DisplayTargetType(const Engine::Ptr<T>& target) = 0;
};

} // namespace Vesk::CustomUI
