/*
 * Bridges the callback-style client to tasks: the completion shares `answered` with the returned
 * task and settles it when the answer arrives.
 */
#include "platform/net/HttpAwait.h"

#include <utility>

#include "platform/tasks/TaskCompletionSource.h"

namespace Engine::Net
{

Task<HttpResponse> SendAsync(HttpRequest request)
{
    TaskCompletionSource<HttpResponse> answered;
    HttpClient::Current().Send(
        std::move(request), [answered](HttpResponse response) mutable { answered.TrySetResult(std::move(response)); });
    return answered.Task();
}

} // namespace Engine::Net
