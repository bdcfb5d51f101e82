#pragma once

#include "platform/net/HttpClient.h"
#include "platform/tasks/Task.h"

namespace Engine::Net
{

/// Sends `request` through the client in use; the task completes on the main thread with the answer.
Task<HttpResponse> SendAsync(HttpRequest request);

} // namespace Engine::Net
