/*
 * Converts between JSON text and `Value`. For reading, the nlohmann SAX parser sends events to a
 * builder, which keeps the lists and records still open on a stack and adds each new value to the
 * innermost one. Writing goes through the value recursively and appends to one string.
 */
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Value.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ks::inline platform {
namespace {

/// Pasted text must not be able to overflow the stack of the code that walks the result.
constexpr size_t MAX_DEPTH = 200;

/// Builds a value from the parser's events.
class ValueBuilder : public nlohmann::json::json_sax_t {
public:
    Value result;

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return enter(Value::record()); }
    bool start_array(size_t) override { return enter(Value::list()); }
    bool end_object() override { return leave(); }
    bool end_array() override { return leave(); }

    bool key(string_t& text) override {
        nextKey = std::move(text);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&) override {
        throw ParseError(fmt::format("Invalid JSON at character {}.", position));
    }

private:
    // A member's key arrives in `key()` just before its value. If a key is repeated, the last
    // value wins, as `set()` overwrites.
    bool add(Value value) {
        if (open.empty())
            result = std::move(value);
        else if (open.back().isList())
            open.back().push(std::move(value));
        else
            open.back().set(nextKey, std::move(value));
        return true;
    }

    bool enter(Value container) {
        if (open.size() == MAX_DEPTH)
            throw ParseError("The JSON is nested too deeply.");
        // The container joins its parent while still empty. Both copies share storage, so what is
        // later added through `open` appears in the parent. Adding it now also uses `nextKey`
        // before the container's own keys replace it.
        add(container);
        open.push_back(std::move(container));
        return true;
    }

    bool leave() {
        open.pop_back();
        return true;
    }

    std::vector<Value> open;
    std::string nextKey;
};

void writeText(std::string& out, const std::string& text) {
    // Invalid UTF-8 is written as the replacement character; the default handler would throw.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Each item leaves a comma behind it, so "[1,2," becomes "[1,2]", while an empty "[" has none to
// drop.
void closeWith(std::string& out, char bracket) {
    if (out.back() == ',')
        out.pop_back();
    out += bracket;
}

void write(std::string& out, const Value& value) {
    if (value.isList()) {
        out += '[';
        for (const Value& item : value.items()) {
            write(out, item);
            out += ',';
        }
        closeWith(out, ']');
    } else if (value.isRecord()) {
        out += '{';
        for (const auto& [key, member] : value.members()) {
            writeText(out, key);
            out += ':';
            write(out, member);
            out += ',';
        }
        closeWith(out, '}');
    } else if (value.isText()) {
        writeText(out, value.toText());
    } else if (value.isBool()) {
        out += value.toBool() ? "true" : "false";
    } else {
        // Null also ends up here: `numberOr()` turns it into NaN, which is not finite. `toText()`
        // is asked only for text and numbers, which it handles without calling `toJson()` back.
        out += std::isfinite(value.numberOr(NOT_A_NUMBER)) ? value.toText() : "null";
    }
}

} // namespace

Value Value::fromJson(std::string_view text) {
    ValueBuilder builder;
    // The returned flag can be ignored, because the builder reports bad text by throwing.
    nlohmann::json::sax_parse(text, &builder);
    return builder.result;
}

std::string Value::toJson() const {
    std::string out;
    write(out, *this);
    return out;
}

} // namespace ks::inline platform
