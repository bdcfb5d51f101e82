#pragma once

#include <string>
#include <vector>

#include "platform/object/Object.h"

namespace Engine
{

/// An event whose listeners are set up in the editor: each names a target object and a method of it. There is no
/// reflection here to call a method by name, so the stand-in keeps the listener list as data.
class SerializedEvent
{
public:
    /// Appends an editor-set listener; the target is held weakly (it lives in the scene), none is allowed.
    void AddPersistentListener(const Ptr<Object>& target, std::string methodName);
    /// The number of editor-set listeners.
    int GetPersistentEventCount() const { return static_cast<int>(_listeners.size()); }
    /// The target of listener `index`; none when it is missing or destroyed, or `index` is out of range.
    Ptr<Object> GetPersistentTarget(int index) const;
    /// The method name of listener `index`; empty when `index` is out of range.
    std::string GetPersistentMethodName(int index) const;

private:
    struct PersistentListener
    {
        Weak<Object> Target;
        std::string MethodName;
    };
    std::vector<PersistentListener> _listeners;
};

} // namespace Engine
