#pragma once
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// Thrown when an Any is read as a kind it does not hold.
class AnyKindError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Readable name of a stored kind ("int", "float", "string", "vec3", or the demangled type name).
std::string KindName(const std::type_info& type);

// One element of a game record's object array: holds a value of exactly the kind it was given.
// An int stays an int (never read as a float), and string literals are stored as std::string.
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}
    Any(const char* text) : _value(std::string(text ? text : "")) {}
    Any(const char8_t* text) : _value(std::string(reinterpret_cast<const char*>(text))) {}
    Any(std::string_view text) : _value(std::string(text)) {}
    Any(std::string text) : _value(std::move(text)) {}

    template <typename T>
        requires(!std::is_same_v<std::decay_t<T>, Any> && !std::is_pointer_v<std::decay_t<T>> &&
                 !std::is_convertible_v<T, std::string_view> && !std::is_same_v<std::decay_t<T>, std::nullptr_t>)
    Any(T&& value) : _value(std::decay_t<T>(std::forward<T>(value))) {}

    bool IsNull() const { return !_value.has_value(); }
    const std::type_info& Type() const { return _value.type(); }
    std::string Kind() const { return IsNull() ? "null" : KindName(_value.type()); }

    template <typename T>
    bool Is() const { return _value.type() == typeid(T); }

    template <typename T>
    const T& Get() const {
        const T* value = std::any_cast<T>(&_value);
        if (!value) ThrowKind(typeid(T));
        return *value;
    }

    template <typename T>
    T& Get() {
        T* value = std::any_cast<T>(&_value);
        if (!value) ThrowKind(typeid(T));
        return *value;
    }

    // Null when the kind differs; for optional reads.
    template <typename T>
    const T* TryGet() const { return std::any_cast<T>(&_value); }
    template <typename T>
    T* TryGet() { return std::any_cast<T>(&_value); }

private:
    [[noreturn]] void ThrowKind(const std::type_info& expected) const;

    std::any _value;
};

using AnyArray = std::vector<Any>;

} // namespace Engine
