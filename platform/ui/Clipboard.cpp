/*
 * Keeps one string for the whole process behind free functions; callers read copies of it and
 * replace it whole.
 */
#include "platform/ui/Clipboard.h"

namespace Engine::Clipboard
{

namespace
{
std::string& Buffer()
{
    static std::string buffer;
    return buffer;
}
} // namespace

std::string text() { return Buffer(); }

void SetText(std::string text) { Buffer() = std::move(text); }

void ResetForTests() { Buffer().clear(); }

} // namespace Engine::Clipboard
