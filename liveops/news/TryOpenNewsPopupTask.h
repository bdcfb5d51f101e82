#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "progression/taskqueue/AQueueableTask.h"

namespace Vesk::NewsSystem
{

/// Opens the pop-up news the player has not seen yet, one after the other, each after the previous window closed.
class TryOpenNewsPopupTask : public TaskQueue::AQueueableTask
{
public:
    static constexpr const char* POPUP_LOCATION = "taskQueuePopup";

    bool PopupOnlyFirst() const { return _PopupOnlyFirst; }
    void SetPopupOnlyFirst(bool onlyFirst) { _PopupOnlyFirst = onlyFirst; }

    /// Ends when no unopened pop-up is left, when a window does not open, or after the first with PopupOnlyFirst.
    Engine::Task<> Execute(Engine::CancellationToken cancellationToken) override;
    /// Reads "_PopupOnlyFirst" beside the base fields.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    bool _PopupOnlyFirst = false;
};

} // namespace Vesk::NewsSystem
