// A JSON reader for the server's answers: the whole text parsed into values, or nothing when
// it is not JSON. Numbers are kept as doubles (the server's are integers well within 2^53);
// strings are UTF-8 with every escape decoded. Nesting is bounded, so that a hostile answer
// cannot exhaust the stack.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vostral::online {

class TJson {
public:
    using TArray = std::vector<TJson>;
    using TObject = std::map<std::string, TJson, std::less<>>;

    TJson() = default;
    explicit TJson(bool value) : Value(value) {}
    explicit TJson(double value) : Value(value) {}
    explicit TJson(std::string value) : Value(std::move(value)) {}
    explicit TJson(TArray value) : Value(std::move(value)) {}
    explicit TJson(TObject value) : Value(std::move(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(Value); }
    const bool* Bool() const { return std::get_if<bool>(&Value); }
    const double* Number() const { return std::get_if<double>(&Value); }
    const std::string* String() const { return std::get_if<std::string>(&Value); }
    const TArray* Array() const { return std::get_if<TArray>(&Value); }
    const TObject* Object() const { return std::get_if<TObject>(&Value); }
    // The member key of an object; null for a missing member or a value that is no object.
    const TJson& operator[](std::string_view key) const;

private:
    std::variant<std::monostate, bool, double, std::string, TArray, TObject> Value;
};

inline constexpr int MaxJsonDepth = 32;

// The value text holds, with nothing but white space around it; none if it is not JSON.
std::optional<TJson> ParseJson(std::string_view text);

} // namespace vostral::online
