#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/text/EditorSkinColorHtmlTagPreset.h"
#include "core/text/RichText.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/TypeName.h"

namespace Vesk::Core::Debugging::HtmlBuilder
{

/// A caller given as an object (or a pointer to one) rather than as its name.
template <class T>
concept LogCaller = !std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::nullptr_t>;

/// The bracketed caller tags that start log lines; every result is a leaf.
class Log
{
public:
    /// "[" + short name of the caller's run-time type + "] ".
    template <LogCaller T> static RichText I(const T& caller) { return I(CallerName(caller)); }
    /// "[" + the type name at exactly constantLength - 2 characters + "] ".
    template <LogCaller T> static RichText I(const T& caller, int constantLength)
    {
        return I(CallerName(caller), constantLength);
    }
    /// "[" + type name + "] " + method + " ".
    template <LogCaller T> static RichText I(const T& caller, std::string_view method)
    {
        return I(CallerName(caller), method);
    }
    /// As I(caller); the preset is not applied.
    template <LogCaller T> static RichText I(const T& caller, const EditorSkinColorHtmlTagPreset&) { return I(caller); }
    /// As I(caller, constantLength); the preset is not applied.
    template <LogCaller T> static RichText I(const T& caller, int constantLength, const EditorSkinColorHtmlTagPreset&)
    {
        return I(caller, constantLength);
    }
    /// As I(caller, method); the preset is not applied.
    template <LogCaller T>
    static RichText I(const T& caller, std::string_view method, const EditorSkinColorHtmlTagPreset&)
    {
        return I(caller, method);
    }

    /// "[" + caller + "] ".
    static RichText I(std::string_view caller);
    /// "[" + caller at exactly constantLength - 2 characters + "] ".
    static RichText I(std::string_view caller, int constantLength);
    /// "[" + caller + "] " + method + " ".
    static RichText I(std::string_view caller, std::string_view method);
    /// As I(caller); the preset is not applied.
    static RichText I(std::string_view caller, const EditorSkinColorHtmlTagPreset&) { return I(caller); }
    /// As I(caller, constantLength); the preset is not applied.
    static RichText I(std::string_view caller, int constantLength, const EditorSkinColorHtmlTagPreset&)
    {
        return I(caller, constantLength);
    }
    /// As I(caller, method); the preset is not applied.
    static RichText I(std::string_view caller, std::string_view method, const EditorSkinColorHtmlTagPreset&)
    {
        return I(caller, method);
    }

    /// Exactly constantLength - 2 code points: cut to constantLength - 3 plus "+", or padded with spaces.
    /// Fails with ArgumentOutOfRangeException when the text is longer and constantLength is below 3.
    static std::string EnsureConstantLength(std::string_view text, int constantLength);

private:
    template <class T> static std::string CallerName(const T& caller)
    {
        if constexpr (std::is_pointer_v<T> || requires { caller.get(); })
        {
            if (!caller)
                throw Engine::NullReferenceException();
            return Engine::TypeName(typeid(*caller));
        }
        else
            return Engine::TypeName(typeid(caller));
    }
};

} // namespace Vesk::Core::Debugging::HtmlBuilder
