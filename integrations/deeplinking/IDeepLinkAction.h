#pragma once

#include <functional>

#include "integrations/deeplinking/DeepLinkData.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/tasks/Task.h"

namespace Vesk::DeepLinking
{

/// What a link runs.
class IDeepLinkAction
{
public:
    virtual ~IDeepLinkAction() = default;
    virtual Engine::Task<> Execute(DeepLinkData data) = 0;
};

/// An action that code registers at run time under an id.
class IDynamicDeepLinkAction : public IDeepLinkAction
{
public:
    /// Whether the registration goes once the action has started.
    virtual bool RemoveAfterExecution() const = 0;
};

/// The routine of a run-time action.
using DeepLinkTaskDelegate = std::function<Engine::Task<>(DeepLinkData data)>;

/// A run-time action over a routine.
class DynamicDeepLinkAction final : public Engine::Object, public IDynamicDeepLinkAction
{
public:
    DynamicDeepLinkAction(bool removeAfterExecution, DeepLinkTaskDelegate task)
        : _removeAfterExecution(removeAfterExecution), _task(std::move(task))
    {
    }
    bool RemoveAfterExecution() const override { return _removeAfterExecution; }
    /// The routine with the data; done at once without one.
    Engine::Task<> Execute(DeepLinkData data) override;

private:
    bool _removeAfterExecution;
    DeepLinkTaskDelegate _task;
};

/// One step of an authored action.
class ADeepLinkSubAction : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    virtual Engine::Task<> Execute(DeepLinkData data) = 0;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::DeepLinking
