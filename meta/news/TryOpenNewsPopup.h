#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "progression/taskqueue/AWindowPopupTask.h"

namespace Cogfront
{

/// A queued task that opens the first pop-up news item not opened yet and waits for its window.
class TryOpenNewsPopup : public Vesk::TaskQueue::AWindowPopupTask
{
public:
    static constexpr const char* POPUP_LOCATION = "NewsPopup";

    /// The news window.
    Engine::Ptr<Vesk::View::WindowDefinition> m_WindowDefinition;

    /// Completes at once without a news service or an unopened pop-up item.
    Engine::Task<> Execute(Engine::CancellationToken cancellationToken) override;
    /// Reads "_WindowDefinition" beside the base fields.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
