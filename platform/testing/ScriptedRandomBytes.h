#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/random/Uuid.h"

namespace Engine
{

/// A random-bytes source for tests: answers the given bytes in order, over and over, and counts the draws; installed
/// for its lifetime in place of the operating system's source.
class ScriptedRandomBytes final
{
public:
    explicit ScriptedRandomBytes(std::vector<uint8_t> bytes) : _state(std::make_shared<State>())
    {
        _state->bytes = std::move(bytes);
        Uuid::SetBytesSource([state = _state](std::span<uint8_t> out) {
            ++state->draws;
            for (uint8_t& byte : out)
            {
                byte = state->bytes.empty() ? 0 : state->bytes[state->next % state->bytes.size()];
                ++state->next;
            }
        });
    }
    ~ScriptedRandomBytes() { Uuid::SetBytesSource(nullptr); }
    ScriptedRandomBytes(const ScriptedRandomBytes&) = delete;
    ScriptedRandomBytes& operator=(const ScriptedRandomBytes&) = delete;

    /// How many times the source was asked.
    int Draws() const { return _state->draws; }

private:
    struct State
    {
        std::vector<uint8_t> bytes;
        size_t next = 0;
        int draws = 0;
    };
    std::shared_ptr<State> _state;
};

} // namespace Engine
