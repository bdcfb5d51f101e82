#pragma once

#include <cstdint>
#include <string>

namespace Engine::Testing
{

/// A 2 × 2 PNG: top row red and green, bottom row blue and half-transparent white.
inline std::string TinyPng()
{
    return std::string("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00"
                       "\x02\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x13\x49\x44\x41\x54\x78\x9c\x63\xf8"
                       "\xcf\xc0\xf0\x1f\x0c\x81\x34\x08\x34\x00\x00\x49\x49\x09\x78\x28\xa0\xdb\x77\x00\x00\x00"
                       "\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
                       76);
}

/// A silent PCM WAV sound of `frames` frames at `sampleRate`, 16-bit, `channels` channels.
inline std::string SilentWav(uint32_t frames, uint32_t sampleRate = 8000, uint16_t channels = 1)
{
    const auto le = [](std::string& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const uint32_t dataBytes = frames * channels * 2;
    std::string wav = "RIFF";
    le(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    le(wav, 16, 4);
    le(wav, 1, 2);
    le(wav, channels, 2);
    le(wav, sampleRate, 4);
    le(wav, sampleRate * channels * 2, 4);
    le(wav, channels * 2, 2);
    le(wav, 16, 2);
    wav += "data";
    le(wav, dataBytes, 4);
    wav.append(dataBytes, '\0');
    return wav;
}

} // namespace Engine::Testing
