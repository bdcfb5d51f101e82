/*
 * Renders trees of texts and tags into one markup string. ToString picks a buffer, writes the
 * root's opening text and hands over to WriteBody, which recurses through the items. WriteBody
 * never writes its own value's opening text: the caller has already done so, as tags must open
 * before the content they wrap. Item lists are shared between copies, and the buffer and its
 * capacities sit in one process-wide settings object.
 */
#include "core/text/RichText.h"

#include <algorithm>

namespace Vesk::Core::Debugging::HtmlBuilder
{

namespace
{
// Rendering settings and the one cached buffer: main-thread state, no lock.
struct RenderSettings
{
    bool cacheStringBuilder = true;
    int32_t cachedStringBuilderMinCapacity = 512;
    int32_t stringBuilderMinCapacity = 256;
    // Null until the first cached rendering, and again after caching is turned off or a larger
    // capacity is asked for.
    std::unique_ptr<std::string> cachedBuffer;
};

// A function-local static, so a rendering made during another static's initialisation still finds
// the settings built.
RenderSettings& Settings()
{
    static RenderSettings settings;
    return settings;
}

// Negative capacities count as 0; cast directly to size_t they would become huge and make reserve
// throw.
size_t CapacityOf(int32_t capacity) { return static_cast<size_t>(std::max<int32_t>(capacity, 0)); }

// Each value needs a list of its own, or an append to one text would show up in another.
std::shared_ptr<std::vector<RichText>> NewList() { return std::make_shared<std::vector<RichText>>(); }
} // namespace

RichText::RichText(std::optional<std::string> prefix, std::optional<std::string> suffix,
                   std::shared_ptr<std::vector<RichText>> items)
    : _prefix(std::move(prefix)), _suffix(std::move(suffix)), _items(std::move(items))
{
}

// The text is stored as the suffix, which is written after the items, so whatever is appended to a
// leaf renders before its text.
RichText RichText::Leaf(std::optional<std::string> text) { return RichText(std::nullopt, std::move(text), NewList()); }

RichText::RichText(std::string text) : RichText(std::nullopt, std::move(text), NewList()) {}

RichText::RichText(std::string prefix, std::string suffix) : RichText(std::move(prefix), std::move(suffix), NewList())
{
}

RichText::RichText(const RichText& first, const RichText& second) : RichText(std::nullopt, std::nullopt, NewList())
{
    // The outer list is new, but the stored copies still share their own lists with first and
    // second, so later appends to those show up here too.
    _items->push_back(first);
    _items->push_back(second);
}

RichText RichText::Composite(const RichText& item)
{
    RichText composite(std::nullopt, std::nullopt, NewList());
    composite._items->push_back(item);
    return composite;
}

RichText& RichText::Add(const RichText& item)
{
    // The list is null in a default-constructed or moved-from value; the append is then dropped
    // silently.
    if (_items)
        _items->push_back(item);
    return *this;
}

std::string RichText::ToString() const
{
    RenderSettings& settings = Settings();
    // The flag need not be tested here, because turning caching off also drops the buffer.
    if (settings.cachedBuffer)
        return ToString(*settings.cachedBuffer);
    if (settings.cacheStringBuilder)
    {
        settings.cachedBuffer = std::make_unique<std::string>();
        settings.cachedBuffer->reserve(CapacityOf(settings.cachedStringBuilderMinCapacity));
        return ToString(*settings.cachedBuffer);
    }
    std::string buffer;
    buffer.reserve(CapacityOf(settings.stringBuilderMinCapacity));
    return ToString(buffer);
}

std::string RichText::ToString(std::string& buffer) const
{
    // The shared buffer still holds the previous rendering.
    buffer.clear();
    if (_prefix && !_prefix->empty())
        buffer += *_prefix;
    WriteBody(buffer);
    // Returned as a copy, so the result outlives the next rendering's clear.
    return buffer;
}

// Later items wrap the earlier ones: their openings go first, last to first, then every body in order.
void RichText::WriteBody(std::string& buffer) const
{
    if (_items)
    {
        // "hi" / BOLD / ITALIC holds hi, b, i: the reverse walk writes "<i><b>", then the bodies
        // give "hi", "</b>" and "</i>", so the tags nest properly.
        for (auto item = _items->rbegin(); item != _items->rend(); ++item)
            if (item->_prefix && !item->_prefix->empty())
                buffer += *item->_prefix;
        for (const RichText& item : *_items)
            item.WriteBody(buffer);
    }
    if (_suffix)
        buffer += *_suffix;
}

RichText RichText::Color(const std::string& color) { return RichText("<color=" + color + ">", "</color>"); }

RichText RichText::Size(int32_t size) { return Size(std::to_string(size)); }

RichText RichText::Size(const std::string& size) { return RichText("<size=" + size + ">", "</size>"); }

RichText RichText::TMPSprite(const std::string& spriteName, const std::string& color)
{
    // A leaf, not a pair of texts, so the sprite lands after the content it is applied to. Name
    // and colour go in unescaped.
    return RichText("<sprite name=\"" + spriteName + "\" color=" + color + ">");
}

// Unlike a default value this has a list, so it accepts appends.
const RichText RichText::EMPTY = RichText::Leaf(std::nullopt);
const RichText RichText::BOLD("<b>", "</b>");
const RichText RichText::ITALIC("<i>", "</i>");
const RichText RichText::UNDERLINE("<u>", "</u>");
const RichText RichText::STRIKETHROUGH("<s>", "</s>");
// One-text presets are leaves and follow the content: "a" / SPACE renders as "a ".
const RichText RichText::SPACE(std::string(" "));
const RichText RichText::SLASH(std::string("/"));
const RichText RichText::BACKSLASH(std::string("\\"));
const RichText RichText::NEW_LINE(std::string("\n"));
const RichText RichText::TAB(std::string("\t"));
const RichText RichText::ROUND_BRACKET("(", ")");
const RichText RichText::CURLY_BRACKET("{", "}");
const RichText RichText::SQUARE_BRACKET("[", "]");
const RichText RichText::ANGLE_BRACKET("<", ">");

// Built during static initialisation, so static initialisers in other source files cannot rely on
// these being ready. The digits are RRGGBBAA, with ff as opaque alpha. AQUA equals CYAN, and
// FUCHSIA equals MAGENTA.
const RichText RichText::AQUA = RichText::Color("#00ffffff");
const RichText RichText::BLACK = RichText::Color("#000000ff");
const RichText RichText::BLUE = RichText::Color("#0000ffff");
const RichText RichText::BROWN = RichText::Color("#a52a2aff");
const RichText RichText::CYAN = RichText::Color("#00ffffff");
const RichText RichText::DARKBLUE = RichText::Color("#0000a0ff");
const RichText RichText::FUCHSIA = RichText::Color("#ff00ffff");
const RichText RichText::GREEN = RichText::Color("#008000ff");
const RichText RichText::GREY = RichText::Color("#808080ff");
const RichText RichText::LIGHTBLUE = RichText::Color("#add8e6ff");
const RichText RichText::LIME = RichText::Color("#00ff00ff");
const RichText RichText::MAGENTA = RichText::Color("#ff00ffff");
const RichText RichText::MAROON = RichText::Color("#800000ff");
const RichText RichText::NAVY = RichText::Color("#000080ff");
const RichText RichText::OLIVE = RichText::Color("#808000ff");
const RichText RichText::ORANGE = RichText::Color("#ffa500ff");
const RichText RichText::PURPLE = RichText::Color("#800080ff");
const RichText RichText::RED = RichText::Color("#ff0000ff");
const RichText RichText::SILVER = RichText::Color("#c0c0c0ff");
const RichText RichText::TEAL = RichText::Color("#008080ff");
const RichText RichText::WHITE = RichText::Color("#ffffffff");
const RichText RichText::YELLOW = RichText::Color("#ffff00ff");

bool RichText::CacheStringBuilder() { return Settings().cacheStringBuilder; }

void RichText::SetCacheStringBuilder(bool cache)
{
    Settings().cacheStringBuilder = cache;
    // ToString looks for the buffer before the flag, so a buffer left here would stay in use.
    if (!cache)
        Settings().cachedBuffer.reset();
}

int32_t RichText::CachedStringBuilderMinCapacity() { return Settings().cachedStringBuilderMinCapacity; }

void RichText::SetCachedStringBuilderMinCapacity(int32_t capacity)
{
    RenderSettings& settings = Settings();
    settings.cachedStringBuilderMinCapacity = capacity;
    // Dropped rather than grown; the next cached rendering allocates one with the new minimum.
    // Lowering the value keeps the present buffer.
    if (settings.cachedBuffer && settings.cachedBuffer->capacity() < CapacityOf(capacity))
        settings.cachedBuffer.reset();
}

int32_t RichText::StringBuilderMinCapacity() { return Settings().stringBuilderMinCapacity; }

void RichText::SetStringBuilderMinCapacity(int32_t capacity) { Settings().stringBuilderMinCapacity = capacity; }

bool RichText::HasCachedStringBuilder() { return Settings().cachedBuffer != nullptr; }

size_t RichText::CachedStringBuilderCapacity()
{
    // May exceed the minimum, since long renderings grow the buffer.
    return Settings().cachedBuffer ? Settings().cachedBuffer->capacity() : 0;
}

} // namespace Vesk::Core::Debugging::HtmlBuilder
