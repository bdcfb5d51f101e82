#pragma once

namespace Vesk::Core::Debugging::HtmlBuilder
{

/// Ready-made symbol texts (UTF-8).
struct Emoji
{
    /// U+2764.
    static constexpr const char* Love = "\u2764";
    /// U+2714.
    static constexpr const char* CrossMarkOk = "\u2714";
    /// U+2718.
    static constexpr const char* CrossMarkNo = "\u2718";
    /// U+2623.
    static constexpr const char* Biohazard = "\u2623";
    /// U+2622.
    static constexpr const char* Radioactive = "\u2622";
    /// U+2620.
    static constexpr const char* Skull = "\u2620";
    /// U+2606.
    static constexpr const char* WhiteStar = "\u2606";
    /// U+2605.
    static constexpr const char* BlackStar = "\u2605";
    /// U+2190.
    static constexpr const char* ArrowLeft = "\u2190";
    /// U+2192.
    static constexpr const char* ArrowRight = "\u2192";
    /// U+2191.
    static constexpr const char* ArrowUp = "\u2191";
    /// U+2193.
    static constexpr const char* ArrowDown = "\u2193";
    /// U+2122.
    static constexpr const char* TradeMark = "\u2122";
    /// A rifle figure.
    static constexpr const char* Sniper = "(\u3000-_\uFF65) \uFE3B\u30C7\u2550\u4E00 \u25B8";
    /// A shrug figure.
    static constexpr const char* Bug = "\u00AF\\_(\u30C4)_/\u00AF";
};

} // namespace Vesk::Core::Debugging::HtmlBuilder
