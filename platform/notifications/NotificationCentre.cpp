/*
 * Keeps channels, pending notifications and the last tapped one in a single in-memory state
 * reached through Centre(). Posting adds an entry to the pending list; Tap and Arrive each take
 * one out, Tap recording it as the last intent and Arrive dispatching it to listeners. Nothing
 * here reads FireTime, so an entry stays pending until it is replaced, cancelled, tapped,
 * delivered or reset.
 */
#include "platform/notifications/NotificationCentre.h"

#include <algorithm>

namespace Engine
{

namespace
{

struct NotificationCentreState
{
    bool initializeFails = false;
    std::vector<NotificationChannel> channels;
    std::vector<PostedNotification> pending;
    std::optional<PostedNotification> lastIntent;
};

NotificationCentreState& Centre()
{
    static NotificationCentreState state;
    return state;
}

// The iterator holds only until the pending list next changes. At most one entry can match, since
// posting first removes any with the same id.
std::vector<PostedNotification>::iterator FindPending(int32_t id)
{
    auto& pending = Centre().pending;
    return std::find_if(pending.begin(), pending.end(),
                        [id](const PostedNotification& posted) { return posted.Id == id; });
}

} // namespace

bool NotificationCentre::Initialize() { return !Centre().initializeFails; }

void NotificationCentre::RegisterNotificationChannel(const NotificationChannel& channel)
{
    auto& channels = Centre().channels;
    const auto known = std::find_if(channels.begin(), channels.end(),
                                    [&channel](const NotificationChannel& other) { return other.Id == channel.Id; });
    // A known id is overwritten where it stands, so channels keep the order of their first
    // registration.
    if (known != channels.end())
        *known = channel;
    else
        channels.push_back(channel);
}

void NotificationCentre::SendNotificationWithExplicitID(const DeviceNotification& notification,
                                                        const std::string& channel, int32_t id)
{
    // Cancelling first keeps ids unique and moves a replaced entry to the back: posting 1, 2, then
    // 1 again leaves 2, 1.
    CancelNotification(id);
    Centre().pending.push_back(PostedNotification{id, channel, notification});
}

void NotificationCentre::CancelNotification(int32_t id)
{
    if (const auto found = FindPending(id); found != Centre().pending.end())
        Centre().pending.erase(found);
}

void NotificationCentre::CancelAllNotifications() { Centre().pending.clear(); }

std::optional<PostedNotification> NotificationCentre::GetLastNotificationIntent() { return Centre().lastIntent; }

Signal<PostedNotification>& NotificationCentre::OnNotificationReceived()
{
    static Signal<PostedNotification> signal;
    return signal;
}

void NotificationCentre::SetInitializeFails(bool fails) { Centre().initializeFails = fails; }

const std::vector<NotificationChannel>& NotificationCentre::Channels() { return Centre().channels; }

const std::vector<PostedNotification>& NotificationCentre::Pending() { return Centre().pending; }

bool NotificationCentre::Tap(int32_t id)
{
    const auto found = FindPending(id);
    if (found == Centre().pending.end())
        return false;
    // Copied before the erase, which invalidates the iterator.
    Centre().lastIntent = *found;
    Centre().pending.erase(found);
    return true;
}

bool NotificationCentre::Arrive(int32_t id)
{
    const auto found = FindPending(id);
    if (found == Centre().pending.end())
        return false;
    // The copy outlives the erase, and erasing before the dispatch lets listeners post or cancel
    // while Pending() no longer shows this entry.
    const PostedNotification arrived = *found;
    Centre().pending.erase(found);
    OnNotificationReceived().Dispatch(arrived);
    return true;
}

void NotificationCentre::ResetForTests()
{
    // The signal lives outside the state, so its listeners need clearing separately.
    Centre() = NotificationCentreState{};
    OnNotificationReceived().RemoveAllListeners();
}

} // namespace Engine
