#pragma once

// The settings every encrypted save depends on: the key-derivation salt and the storages' passwords.
// They hide saves from casual editing and are not secrets, but they are never logged. None of them may change
// once files exist: a file can only be read with the salt and password it was written with.

#include <array>
#include <cstdint>
#include <string_view>

namespace Vesk::Saving::SaveSettings
{

/// The 16-byte salt of every storage's key derivation.
inline constexpr std::array<uint8_t, 16> SALT{0x61, 0xDE, 0x06, 0x9A, 0x66, 0x80, 0x6D, 0xDA,
                                              0x2A, 0x6A, 0x09, 0x7D, 0x69, 0x7D, 0xD4, 0x2C};

/// The password of the data containers' files.
inline constexpr std::string_view DATA_CONTAINER_PASSWORD = "PaleOrchard";

/// The password of the currency manager's save file.
inline constexpr std::string_view CURRENCY_MANAGER_PASSWORD = "wubo";

/// The mask of a protected int (SInt) in memory and in saves.
inline constexpr uint32_t PROTECTED_INT_MASK = 0x5A3C96E1u;

/// The two masks of a protected double (SDouble): its first and its second stored part.
inline constexpr uint64_t PROTECTED_DOUBLE_MASK_1 = 0x9E3779B97F4A7C15ull;
inline constexpr uint64_t PROTECTED_DOUBLE_MASK_2 = 0xC2B2AE3D27D4EB4Full;

/// The password of the timer manager's save file.
inline constexpr std::string_view TIMER_MANAGER_PASSWORD = "plome";

/// The password of the older quest save file.
inline constexpr std::string_view OLD_QUEST_SAVE_PASSWORD = "zarvo";

} // namespace Vesk::Saving::SaveSettings
