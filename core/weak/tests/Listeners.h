#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/object/Object.h"

namespace WeakTests
{

/// A listener object that notes its calls in a shared journal.
class Listener : public Engine::Object
{
public:
    Listener(std::string tag, std::vector<std::string>& journal) : _tag(std::move(tag)), _journal(&journal) {}

    void OnEvent() { _journal->push_back(_tag); }
    void OnOtherEvent() { _journal->push_back(_tag + " other"); }
    void OnValue(int value) { _journal->push_back(_tag + " " + std::to_string(value)); }
    void OnFour(int a, std::string b, double c, bool d)
    {
        _journal->push_back(_tag + " " + std::to_string(a) + b + std::to_string(static_cast<int>(c)) + (d ? "T" : "F"));
    }
    void OnProgress(float progress) { _journal->push_back(_tag + " progress " + std::to_string(progress)); }
    void OnFail(std::exception_ptr error)
    {
        try
        {
            std::rethrow_exception(error);
        }
        catch (const std::exception& caught)
        {
            _journal->push_back(_tag + " fail " + caught.what());
        }
    }
    void Throw()
    {
        _journal->push_back(_tag + " throws");
        throw std::runtime_error("listener " + _tag + " failed");
    }
    void ThrowOnValue(int) { Throw(); }
    int Twice(int value) { return value * 2; }

    /// Releases the object `victim` points to when this listener is called.
    void ReleaseVictim()
    {
        _journal->push_back(_tag + " releases");
        if (victim)
            victim->reset();
    }
    /// ReleaseVictim as a listener of a value.
    void ReleaseVictimOnValue(int) { ReleaseVictim(); }
    /// Marks `destroyTarget` destroyed when this listener is called.
    void DestroyTarget()
    {
        _journal->push_back(_tag + " destroys");
        if (destroyTarget)
            destroyTarget->MarkDestroyed();
    }

    Engine::Ptr<Listener>* victim = nullptr;
    Engine::Object* destroyTarget = nullptr;

private:
    std::string _tag;
    std::vector<std::string>* _journal;
};

/// A free function used where a listener has no target object.
inline int& StaticCalls()
{
    static int calls = 0;
    return calls;
}
inline void StaticListener() { ++StaticCalls(); }
inline void StaticValueListener(int) { ++StaticCalls(); }

} // namespace WeakTests
