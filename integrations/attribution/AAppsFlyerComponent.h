#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "platform/tasks/Task.h"

namespace Vesk::External::AppsFlyer
{

/// A part of the AppsFlyer integration that the manager would start.
class AAppsFlyerComponent : public Engine::MonoBehaviour
{
public:
    virtual Engine::Task<> Initialize() = 0;
};

} // namespace Vesk::External::AppsFlyer
