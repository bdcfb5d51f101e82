/*
 * Checks that an event can announce its own completion while an EventAggregator delivers it. The
 * test subscribes watchers to the event and triggers it; the saver's handler then calls Complete,
 * which invokes the event's list of listeners on the event itself. The aggregator takes no part in
 * that second notification.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventAggregator.h"
#include "core/events/ICallbackEvent.h"
#include "platform/signals/DelegateList.h"

namespace CallbackEventTests
{

using namespace Vesk::Core::Events;

// A class event that tells its subscribers when its work is done; the aggregator delivers it like any other.
class SaveRequestedEvent : public Engine::Object, public ICallbackEvent
{
public:
    // Add returns the list that has to be stored back, so the assignment is what carries the
    // subscription.
    void AddOnComplete(const CallbackEventListener& listener) override { _onComplete = _onComplete.Add(listener); }
    void RemoveOnComplete(const CallbackEventListener& listener) override
    {
        _onComplete = _onComplete.Remove(listener);
    }
    void Complete() { _onComplete.Invoke(*this); }

private:
    Engine::DelegateList<void(ICallbackEvent&)> _onComplete;
};

class Saver
{
public:
    void OnSaveRequested(SaveRequestedEvent& evt) { evt.Complete(); }
};

class Watcher
{
public:
    explicit Watcher(std::vector<std::string>& calls, std::string name) : _calls(calls), _name(std::move(name)) {}
    void OnComplete(ICallbackEvent& /*evt*/) { _calls.push_back(_name); }
    // Binds the same function on the same watcher at every call, so the delegate passed to
    // RemoveOnComplete equals the one added earlier.
    CallbackEventListener Listener() { return CallbackEventListener::Bind(this, &Watcher::OnComplete); }

private:
    std::vector<std::string>& _calls;
    std::string _name;
};

TEST(CallbackEventTest, SubscribersHearTheCompletionOfAnEventTheAggregatorDelivered)
{
    std::vector<std::string> calls;
    Watcher first(calls, "first");
    Watcher second(calls, "second");
    Saver saver;
    EventAggregator aggregator;
    aggregator.Register(EventHandler<SaveRequestedEvent>::Bind(&saver, &Saver::OnSaveRequested));

    SaveRequestedEvent evt;
    evt.AddOnComplete(first.Listener());
    evt.AddOnComplete(second.Listener());
    evt.RemoveOnComplete(first.Listener());
    aggregator.Trigger(evt);

    // With first removed again before the trigger, one name is left.
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

} // namespace CallbackEventTests
