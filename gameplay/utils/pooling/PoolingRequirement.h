#pragma once

#include <string>
#include <utility>

#include "platform/assets/Prefab.h"
#include "platform/object/Object.h"

namespace Cogfront
{

/// How many instances of one template a named pool preloads.
class PoolingRequirement final : public Engine::Object
{
public:
    PoolingRequirement(std::string poolID, Engine::Ptr<Engine::Prefab> templateObject, int count)
        : _poolID(std::move(poolID)), _template(std::move(templateObject)), _count(count)
    {
    }

    const std::string& PoolID() const { return _poolID; }
    const Engine::Ptr<Engine::Prefab>& Template() const { return _template; }
    int Count() const { return _count; }
    void SetCount(int value) { _count = value; }

    /// Same pool ID and the same template object.
    bool IsSame(const std::string& poolID, const Engine::Ptr<Engine::Prefab>& templateObject) const
    {
        return _poolID == poolID && _template == templateObject;
    }

private:
    std::string _poolID;
    Engine::Ptr<Engine::Prefab> _template;
    int _count = 0;
};

} // namespace Cogfront
