#pragma once

#include "core/loader/ALoadItemDefinition.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Task.h"

namespace Vesk::Loader
{

/// A load item that creates a scene object in the active scene and then loads all its loadable components at
/// once, reporting the average progress of those that have reported. The object is not kept by the item.
class APrefabLoadItemDefinition : public ALoadItemDefinition
{
public:
    /// Creates the object, strips "(Clone)" from its name, loads its loadable components in parallel.
    Engine::Task<> LoadContent(LoadProgressCallback progress) override;

protected:
    /// Creates the scene object; the task's value is the new object.
    virtual Engine::Task<Engine::Ptr<Engine::GameObject>> CreateInstance() = 0;
};

} // namespace Vesk::Loader
