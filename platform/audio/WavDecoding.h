#pragma once

#include <string>
#include <string_view>

#include "platform/object/Object.h"

namespace Engine
{

class AudioClip;

/// Reading sounds from their file bytes.
namespace WavDecoding
{

/// A clip of the uncompressed (PCM) WAV sound in `bytes`, named `name`, or null with `error` set for bytes that are
/// no such sound.
Ptr<AudioClip> LoadWav(std::string_view bytes, std::string name, std::string& error);

} // namespace WavDecoding

} // namespace Engine
