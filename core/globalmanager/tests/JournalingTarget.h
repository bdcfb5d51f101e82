#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/object/Object.h"

namespace GlobalManagerTests
{

/// A handler or callback target that journals its name when called and can then run an action.
class JournalingTarget : public Engine::Object
{
public:
    JournalingTarget(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(&journal)
    {
    }
    void Call()
    {
        _journal->push_back(_name);
        if (Action)
            Action();
    }

    std::function<void()> Action;

private:
    std::string _name;
    std::vector<std::string>* _journal;
};

} // namespace GlobalManagerTests
