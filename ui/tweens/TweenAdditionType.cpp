/*
 * Maps each addition type to the matching sequence call and to its editor label. Both paths throw
 * for a value outside the enum.
 */
#include "ui/tweens/TweenAdditionType.h"

#include <fmt/format.h>

#include "platform/text/NumberFormat.h"
#include "ui/EnumArguments.h"

namespace Vesk::Tweens::TweenAdditionTypeExtensions
{

namespace
{
const char* NameOf(TweenAdditionType operation)
{
    switch (operation)
    {
    case TweenAdditionType::Append:
        return "Append";
    case TweenAdditionType::Prepend:
        return "Prepend";
    case TweenAdditionType::Insert:
        return "Insert";
    case TweenAdditionType::Join:
        return "Join";
    }
    // Reached only by a value that matches no case; the function has no result to return here and
    // relies on this call to throw.
    UI::EnumArguments::ThrowOutOfRange("operation", static_cast<int>(operation));
}
} // namespace

void AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence, const Engine::Ptr<Engine::Tween>& tween,
                   TweenAdditionType operation, float insertionPosition)
{
    // Checked before the operation, so a missing sequence or tween returns quietly even when the
    // operation is unknown.
    if (!sequence || !tween)
        return;
    switch (operation)
    {
    case TweenAdditionType::Append:
        sequence->Append(tween);
        return;
    case TweenAdditionType::Prepend:
        sequence->Prepend(tween);
        return;
    case TweenAdditionType::Insert:
        sequence->Insert(insertionPosition, tween);
        return;
    case TweenAdditionType::Join:
        sequence->Join(tween);
        return;
    }
    UI::EnumArguments::ThrowOutOfRange("operation", static_cast<int>(operation));
}

std::string GetSummaryPrefix(TweenAdditionType operation, float insertionPosition)
{
    // Looked up first, so an unknown operation throws before a label is formed. The position shows
    // only for Insert: Append with 0.25 is still just "Append".
    const char* name = NameOf(operation);
    if (operation == TweenAdditionType::Insert)
        return fmt::format("{} ({}s)", name, Engine::ToInvariantString(insertionPosition));
    return name;
}

} // namespace Vesk::Tweens::TweenAdditionTypeExtensions
