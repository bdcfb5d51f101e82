#pragma once

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/object/TypeName.h"
#include "view/windows/BaseWindowController.h"

namespace Vesk::View
{

/// The base of a window opened with a context of type TContext (an object reference `Ptr<C>` or a value type): the
/// context is stored before the typed PrepareToOpenWindow runs and is the current context while the window is open.
/// `WindowController<>` is the context-free window base.
template <class TContext = void> class WindowController : public BaseWindowController
{
public:
    /// The context of the current opening (the type's default while closed).
    const TContext& Context() const { return _context; }

protected:
    using BaseWindowController::PrepareToOpenWindow;

    /// Runs before the window shows, with the context already stored; empty here.
    virtual void PrepareToOpenWindow(const TContext& context) { static_cast<void>(context); }

    /// Converts the context and runs the typed form; a context of another type is logged and taken as none.
    void PrepareToOpenWindow(const Engine::Any& context) override
    {
        BaseWindowController::PrepareToOpenWindow(context);
        if (!context.IsNull() && !context.Is<TContext>())
            VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::Of(*this) + "PrepareToOpenWindow - context of type " +
                             Engine::TypeName(context.Type()) + " is not a " + Engine::TypeName<TContext>());
        _context = context.IsNull() || !context.Is<TContext>() ? TContext{} : context.As<TContext>();
        PrepareToOpenWindow(_context);
    }

    /// Drops the context of the closed opening.
    void ReleaseWindowContext() override
    {
        BaseWindowController::ReleaseWindowContext();
        _context = TContext{};
    }

private:
    TContext _context{};
};

/// The context-free window base.
template <> class WindowController<void> : public BaseWindowController
{
};

} // namespace Vesk::View
