#pragma once

// The system clipboard of the headless player: a text held in memory.

#include <string>

namespace Engine::Clipboard
{

/// The text on the clipboard (empty when nothing was copied).
std::string text();
/// Puts `text` on the clipboard, replacing what was there.
void SetText(std::string text);
/// Empties the clipboard (tests).
void ResetForTests();

} // namespace Engine::Clipboard
