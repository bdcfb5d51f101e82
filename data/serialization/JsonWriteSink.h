#pragma once

// Where the serializer writes: a JSON tree (`ToJson`, converters) or compact text directly (`Serialize`), which
// skips building the tree the text would be dumped from. Both give the same text.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/Json.h"

namespace Vesk::Serialization
{

/// Writes into a JSON value. Members and items are child sinks of their own.
class JsonTreeSink
{
public:
    /// A sink filling `target`.
    explicit JsonTreeSink(Engine::Json& target) : _target(&target) {}

    void Null() { *_target = nullptr; }
    void Bool(bool value) { *_target = value; }
    void Integer(int64_t value) { *_target = value; }
    void Unsigned(uint64_t value) { *_target = value; }
    /// A finite number.
    void Double(double value) { *_target = value; }
    void String(const std::string& value) { *_target = value; }
    /// A value made elsewhere (by a converter).
    void Value(Engine::Json value) { *_target = std::move(value); }
    /// Lets `write` fill the JSON value itself (converters write into a JSON value).
    template <class F> void Produce(F&& write) { write(*_target); }

    void BeginObject() { *_target = Engine::Json::object(); }
    /// The sink of the member `name`.
    JsonTreeSink Member(const std::string& name) { return JsonTreeSink((*_target)[name]); }
    void EndObject() {}
    void BeginArray() { *_target = Engine::Json::array(); }
    /// The sink of the next item.
    JsonTreeSink Item() { return JsonTreeSink(_target->emplace_back()); }
    void EndArray() {}

private:
    Engine::Json* _target;
};

/// Appends compact JSON text, as `Engine::ToJsonText` writes it: numbers in the same layout, ill-formed UTF-8 in
/// strings replaced by U+FFFD.
class JsonTextSink
{
public:
    /// A sink appending to `out`.
    explicit JsonTextSink(std::string& out) : _out(out) {}

    void Null() { _out += "null"; }
    void Bool(bool value) { _out += value ? "true" : "false"; }
    void Integer(int64_t value);
    void Unsigned(uint64_t value);
    /// A finite number, as nlohmann lays it out ("1.0", "0.1", "1e+20", "1e-05"), from its shortest digits.
    void Double(double value);
    void String(std::string_view value);
    /// A value made elsewhere (by a converter).
    void Value(const Engine::Json& value);
    /// Lets `write` fill a JSON value, then appends it (converters write into a JSON value).
    template <class F> void Produce(F&& write)
    {
        Engine::Json value;
        write(value);
        Value(value);
    }

    void BeginObject()
    {
        _out += '{';
        Open();
    }
    /// Writes the member's name; the member's value follows.
    JsonTextSink& Member(std::string_view name)
    {
        Separate();
        String(name);
        _out += ':';
        return *this;
    }
    void EndObject()
    {
        Close();
        _out += '}';
    }
    void BeginArray()
    {
        _out += '[';
        Open();
    }
    /// The next item follows.
    JsonTextSink& Item()
    {
        Separate();
        return *this;
    }
    void EndArray()
    {
        Close();
        _out += ']';
    }

private:
    // Levels below this depth keep their state in a bit each, so writing allocates only for the text.
    static constexpr int BIT_LEVELS = 64;

    void Open()
    {
        if (_depth < BIT_LEVELS)
            _filledLevels &= ~(uint64_t{1} << _depth);
        else
            _deeperLevels.push_back(false);
        ++_depth;
    }
    void Close()
    {
        --_depth;
        if (_depth >= BIT_LEVELS)
            _deeperLevels.pop_back();
    }
    void Separate()
    {
        const int level = _depth - 1;
        if (level >= BIT_LEVELS)
        {
            if (_deeperLevels.back())
                _out += ',';
            else
                _deeperLevels.back() = true;
            return;
        }
        const uint64_t bit = uint64_t{1} << level;
        if ((_filledLevels & bit) != 0)
            _out += ',';
        else
            _filledLevels |= bit;
    }

    std::string& _out;
    // Per open object or array, innermost last: whether it already holds an element.
    int _depth = 0;
    uint64_t _filledLevels = 0;
    std::vector<bool> _deeperLevels;
};

} // namespace Vesk::Serialization
