#include "integrations/web/WebUrlFetchHandlers.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "core/logging/Debug.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/WavDecoding.h"
#include "platform/net/HttpAwait.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/tasks/FrameWaits.h"

namespace Vesk::Integrations::Web
{

namespace
{

using Engine::Net::HttpResponse;
using Engine::Net::HttpResultKind;

// One frame's wait, then the GET of `url`; a failure to wait or send answers as a connection error.
Engine::Task<HttpResponse> WebFetch(std::string url)
{
    try
    {
        Engine::Task<> frame = Engine::Tasks::NextFrame();
        co_await frame;
        Engine::Net::HttpRequest request;
        request.url = std::move(url);
        Engine::Task<HttpResponse> answer = Engine::Net::SendAsync(std::move(request));
        co_return co_await answer;
    }
    catch (const std::exception& failure)
    {
        co_return HttpResponse{HttpResultKind::ConnectionError, 0, {}, failure.what()};
    }
}

void WebCall(const std::function<void(std::string)>& callback, std::string text)
{
    if (callback)
        callback(std::move(text));
}

Engine::Task<> WebLoadSprite(std::string url, std::function<void(Engine::Ptr<Engine::Sprite>)> onResult,
                             std::function<void(std::string)> onError)
{
    Engine::Task<HttpResponse> fetch = WebFetch(std::move(url));
    HttpResponse response = co_await fetch;
    if (response.result != HttpResultKind::Success)
    {
        WebCall(onError, std::string(Engine::Net::HttpResultKindName(response.result)) + ": " + response.error);
        co_return;
    }
    std::string error;
    const Engine::Ptr<Engine::Texture2D> texture = Engine::ImageConversion::LoadImage(response.body, error);
    if (texture == nullptr)
    {
        WebCall(onError,
                std::string(Engine::Net::HttpResultKindName(HttpResultKind::DataProcessingError)) + ": " + error);
        co_return;
    }
    auto sprite = Engine::MakeObject<Engine::Sprite>(
        texture, Engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        Engine::Vector2(0.5f, 0.5f), 100.0f);
    if (onResult)
        onResult(std::move(sprite));
}

// The body of a download that ended well, or none after the error callback.
Engine::Task<std::optional<std::string>> WebLoadBody(std::string url, std::function<void(std::string)> onError)
{
    Engine::Task<HttpResponse> fetch = WebFetch(std::move(url));
    HttpResponse response = co_await fetch;
    if (response.result != HttpResultKind::Success)
    {
        WebCall(onError, std::move(response.error));
        co_return std::nullopt;
    }
    co_return std::move(response.body);
}

Engine::Task<> WebLoadAudioClip(std::string url, AudioType audioType,
                                std::function<void(Engine::Ptr<Engine::AudioClip>)> onResult,
                                std::function<void(std::string)> onError)
{
    std::string name = url.substr(url.find_last_of('/') + 1);
    Engine::Task<std::optional<std::string>> download = WebLoadBody(std::move(url), onError);
    std::optional<std::string> body = co_await download;
    if (!body.has_value())
        co_return;
    std::string error = "Downloaded audio clip is null!";
    Engine::Ptr<Engine::AudioClip> clip;
    if (audioType == AudioType::WAV)
        clip = Engine::WavDecoding::LoadWav(*body, std::move(name), error);
    else
        error = "the audio type is not supported";
    // After an error no result follows: a caller must not take an empty clip for a sound.
    if (clip == nullptr)
        WebCall(onError, std::move(error));
    else if (onResult)
        onResult(std::move(clip));
}

Engine::Task<> WebLoadFileContents(std::string url, std::function<void(std::string)> onResult,
                                   std::function<void(std::string)> onError)
{
    Engine::Task<std::optional<std::string>> download = WebLoadBody(std::move(url), onError);
    std::optional<std::string> body = co_await download;
    if (body.has_value())
        WebCall(onResult, std::move(*body));
}

} // namespace

bool IsFetchableUrl(const std::string& url)
{
    const auto startsWith = [&](std::string_view scheme) {
        return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWith("http://") || startsWith("https://");
}

namespace SpriteWebUrlFetchHandler
{

void LoadSpriteFromURL(const std::string& url, std::function<void(Engine::Ptr<Engine::Sprite>)> onResult,
                       std::function<void(std::string)> onError)
{
    WebLoadSprite(url, std::move(onResult), std::move(onError)).Forget();
}

} // namespace SpriteWebUrlFetchHandler

namespace AudioClipWebUrlFetchHandler
{

void LoadAudioClipFromURL(const std::string& url, AudioType audioType,
                          std::function<void(Engine::Ptr<Engine::AudioClip>)> onResult,
                          std::function<void(std::string)> onError)
{
    WebLoadAudioClip(url, audioType, std::move(onResult), std::move(onError)).Forget();
}

} // namespace AudioClipWebUrlFetchHandler

namespace FileContentsWebUrlFetchHandler
{

void LoadFileContentsFromURL(const std::string& url, std::function<void(std::string)> onResult,
                             std::function<void(std::string)> onError)
{
    WebLoadFileContents(url, std::move(onResult), std::move(onError)).Forget();
}

} // namespace FileContentsWebUrlFetchHandler

} // namespace Vesk::Integrations::Web
