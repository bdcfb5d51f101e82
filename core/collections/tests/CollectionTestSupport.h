#pragma once

// Sources and element types shared by the collection algorithm tests.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/object/Object.h"
#include "platform/sequence/Seq.h"

namespace CollectionTests
{

// Watches the walks of a sequence: passes started, elements read and whether the last pass was released.
struct WalkProbe
{
    int passesStarted = 0;
    int elementsRead = 0;
    std::weak_ptr<int> lastPass;

    bool LastPassReleased() const { return lastPass.expired(); }
};

inline Engine::Seq<int> Probed(std::vector<int> values, WalkProbe& probe)
{
    return Engine::Seq<int>([values, &probe]() -> Engine::Seq<int>::Cursor {
        ++probe.passesStarted;
        auto token = std::make_shared<int>(0);
        probe.lastPass = token;
        std::size_t index = 0;
        return [values, &probe, token, index]() mutable -> std::optional<int> {
            if (index >= values.size())
                return std::nullopt;
            ++probe.elementsRead;
            return values[index++];
        };
    });
}

class Base : public Engine::Object
{
};
class Derived : public Base
{
public:
    explicit Derived(int value) : Value(value) {}
    int Value;
};

inline bool IsOdd(int value) { return value % 2 != 0; }

} // namespace CollectionTests
