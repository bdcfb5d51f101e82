/*
 * Works out how long a WAV sound lasts from its headers and makes a clip of that length; the
 * samples themselves are not read. LoadWav checks the file header, then walks the chunks up to the
 * data chunk, whose size is combined with the format read before it. Each failure answers null
 * with a message, and `error` is empty after a success.
 */
#include "platform/audio/WavDecoding.h"

#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace Engine::WavDecoding
{

namespace
{

// Puts little-endian bytes together whatever the host's byte order. The cast to uint8_t keeps
// bytes from 0x80 up from being sign-extended where char is signed. The caller makes sure that
// four bytes are there.
uint32_t WavRead32(std::string_view bytes, size_t at)
{
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
}

uint16_t WavRead16(std::string_view bytes, size_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

} // namespace

Ptr<AudioClip> LoadWav(std::string_view bytes, std::string name, std::string& error)
{
    error.clear();
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    {
        error = "the body is not a WAV sound";
        return nullptr;
    }
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bitsPerSample = 0;
    bool haveFormat = false;
    // Chunks: a four-letter id, a 32-bit size, the data padded to an even size.
    for (size_t at = 12; at + 8 <= bytes.size();)
    {
        const std::string_view id = bytes.substr(at, 4);
        const uint64_t size = WavRead32(bytes, at + 4);
        const size_t data = at + 8;
        // Comparing with the bytes left avoids a sum that could overflow. A chunk cut short ends
        // the walk and so gives the "no data" error.
        if (size > bytes.size() - data)
            break;
        // 16 bytes are needed because the last field read takes up offsets 14 and 15.
        if (id == "fmt " && size >= 16)
        {
            format = WavRead16(bytes, data);
            channels = WavRead16(bytes, data + 2);
            sampleRate = WavRead32(bytes, data + 4);
            bitsPerSample = WavRead16(bytes, data + 14);
            haveFormat = true;
        }
        else if (id == "data")
        {
            // A data chunk before the format chunk is refused. Whole, non-zero bytes per sample
            // and at least one channel also keep the divisions below from dividing by zero.
            if (!haveFormat || format != 1 || channels == 0 || sampleRate == 0 || bitsPerSample == 0 ||
                bitsPerSample % 8 != 0)
            {
                error = "the WAV sound is not uncompressed PCM";
                return nullptr;
            }
            const uint64_t frameBytes = uint64_t{channels} * (bitsPerSample / 8u);
            // The integer division drops an incomplete last frame: 48003 bytes at 4 bytes a frame
            // are 12000 frames, or 1.5 s at 8000 a second.
            const double seconds = static_cast<double>(size / frameBytes) / static_cast<double>(sampleRate);
            return MakeObject<AudioClip>(std::move(name), static_cast<float>(seconds));
        }
        // Skips the padding byte of an odd chunk: a size of 5 moves on by 6. Landing past the end
        // just ends the loop.
        at = data + static_cast<size_t>(size) + static_cast<size_t>(size % 2);
    }
    error = "the WAV sound has no data";
    return nullptr;
}

} // namespace Engine::WavDecoding
