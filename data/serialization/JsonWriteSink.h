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
    explicit JsonTextSink(std::string& out) : _out(out) { _levels.reserve(16); }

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
        _levels.push_back(false);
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
        _levels.pop_back();
        _out += '}';
    }
    void BeginArray()
    {
        _out += '[';
        _levels.push_back(false);
    }
    /// The next item follows.
    JsonTextSink& Item()
    {
        Separate();
        return *this;
    }
    void EndArray()
    {
        _levels.pop_back();
        _out += ']';
    }

private:
    void Separate()
    {
        if (_levels.back())
            _out += ',';
        else
            _levels.back() = true;
    }

    std::string& _out;
    // Per open object or array: whether it already holds an element.
    std::vector<bool> _levels;
};

} // namespace Vesk::Serialization
