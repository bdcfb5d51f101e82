#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine
{

template <class T> using Ptr = std::shared_ptr<T>;
template <class T> using Weak = std::weak_ptr<T>;

/// Root of every reference type: a name, a process-unique instance id and a destroyed flag.
/// A destroyed object stays valid in memory while referenced; it only tests as not alive.
class Object : public std::enable_shared_from_this<Object>
{
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The object's name, as the engine shows it.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Unique among all objects made in this process.
    int64_t GetInstanceID() const { return _instanceId; }

    /// False once the object has been destroyed.
    bool IsAlive() const { return !_destroyed; }

    /// Marks the object dead. Called by the engine's destruction; idempotent.
    void MarkDestroyed() { _destroyed = true; }

    /// A shared pointer to this object as its concrete type (it must be owned by a Ptr).
    template <class T> Ptr<T> SharedAs() { return std::dynamic_pointer_cast<T>(shared_from_this()); }
    template <class T> Ptr<const T> SharedAs() const { return std::dynamic_pointer_cast<const T>(shared_from_this()); }

protected:
    /// Turns the id negative, as the engine numbers objects made at run time rather than loaded from the project
    /// (still unique: the positive ids are). Called by such objects' constructors.
    void UseRuntimeInstanceId()
    {
        if (_instanceId > 0)
            _instanceId = -_instanceId;
    }

private:
    std::string _name;
    int64_t _instanceId;
    bool _destroyed = false;
};

/// The engine's "alive" test: present and not destroyed. Never use a bare null test for engine objects.
inline bool IsAlive(const Object* object) { return object != nullptr && object->IsAlive(); }

template <class T> bool IsAlive(const Ptr<T>& object)
{
    if (!object)
        return false;
    if constexpr (std::is_base_of_v<Object, T>)
        return object->IsAlive();
    else
    {
        // Interfaces do not derive from Object: cross-cast to find the object behind them.
        auto* asObject = dynamic_cast<const Object*>(object.get());
        return asObject == nullptr || asObject->IsAlive();
    }
}

template <class T> bool IsAlive(const Weak<T>& object) { return IsAlive(object.lock()); }

/// Makes a reference-type object owned by a Ptr.
template <class T, class... Args> Ptr<T> MakeObject(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// "Exactly this object", through any of its interfaces.
template <class A, class B> bool SameObject(const A* a, const B* b)
{
    if (a == nullptr || b == nullptr)
        return a == nullptr && b == nullptr;
    return dynamic_cast<const void*>(a) == dynamic_cast<const void*>(b);
}
template <class A, class B> bool SameObject(const Ptr<A>& a, const Ptr<B>& b) { return SameObject(a.get(), b.get()); }

} // namespace Engine
