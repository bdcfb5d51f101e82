#pragma once

// Downloads of pictures, sounds and texts from web addresses, each a routine over several frames. Only http and https
// addresses are fetched; secure ones are checked against the system's certificates.

#include <functional>
#include <string>

#include "platform/object/Object.h"

namespace Engine
{
class AudioClip;
class Sprite;
} // namespace Engine

namespace Vesk::Integrations::Web
{

/// The kinds of sound a download may be decoded as.
enum class AudioType
{
    UNKNOWN = 0,
    WAV = 1,
    MPEG = 2,
    OGGVORBIS = 3,
};

/// Whether `url` is an http or https address with something after the scheme.
bool IsFetchableUrl(const std::string& url);

namespace SpriteWebUrlFetchHandler
{

/// Starts downloading the picture at `url` (PNG or JPEG) the next frame: `onResult` gets a sprite over the whole
/// texture (pivot at its centre, 100 pixels per unit), `onError` the result kind, ": " and the error text. Either
/// callback may be empty.
void LoadSpriteFromURL(const std::string& url, std::function<void(Engine::Ptr<Engine::Sprite>)> onResult,
                       std::function<void(std::string)> onError);

} // namespace SpriteWebUrlFetchHandler

namespace AudioClipWebUrlFetchHandler
{

/// Starts downloading the sound at `url` the next frame, decoded as `audioType` (only uncompressed WAV is
/// supported): `onResult` gets the clip, or `onError` the error text (and then no clip).
void LoadAudioClipFromURL(const std::string& url, AudioType audioType,
                          std::function<void(Engine::Ptr<Engine::AudioClip>)> onResult,
                          std::function<void(std::string)> onError);

} // namespace AudioClipWebUrlFetchHandler

namespace FileContentsWebUrlFetchHandler
{

/// Starts downloading the text at `url` the next frame: `onResult` gets it, or `onError` the error text.
void LoadFileContentsFromURL(const std::string& url, std::function<void(std::string)> onResult,
                             std::function<void(std::string)> onError);

} // namespace FileContentsWebUrlFetchHandler

} // namespace Vesk::Integrations::Web
