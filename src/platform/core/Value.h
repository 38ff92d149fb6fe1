#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ks::inline platform {

/// Data whose shape is known only at run time: what JSON and the stores hold. Lists and records are shared
/// references, so a copy sees later changes to them; `deepCopy()` gives an independent value.
///
/// Reading never throws: a missing member or a value of another kind gives null, or the fallback.
class Value {
public:
    using List = std::vector<Value>;
    /// Members keep the order in which they were first set.
    using Record = std::vector<std::pair<std::string, Value>>;

    Value();
    Value(std::nullptr_t);
    Value(bool flag);
    Value(double number);
    template <std::integral Integer>
    Value(Integer number) : Value(static_cast<double>(number)) {}
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value list(List items = {});
    static Value record(Record members = {});

    /// Throws `ParseError` for bad text, or text nested too deeply.
    static Value fromJson(std::string_view text);
    /// Without blanks. NaN and the infinities are written as null.
    std::string toJson() const;

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isText() const;
    bool isList() const;
    bool isRecord() const;

    /// The value if it is of that kind, else the fallback.
    bool boolOr(bool fallback) const;
    double numberOr(double fallback) const;
    int intOr(int fallback) const;
    std::string textOr(std::string_view fallback) const;

    /// Conversions from any kind. False are null, false, 0, NaN and the empty text.
    bool toBool() const;
    double toNumber() const;
    std::string toText() const;

    /// The number of items or members; 0 for other kinds.
    size_t size() const;
    const Value& operator[](size_t index) const;
    const Value& operator[](std::string_view key) const;
    bool has(std::string_view key) const;

    /// Empty for other kinds.
    const List& items() const;
    const Record& members() const;

    /// These throw `TypeError` on a value of another kind. Setting past a list's end fills the gap with nulls.
    List& editItems();
    void push(Value item);
    void set(size_t index, Value item);
    void set(std::string_view key, Value member);
    bool erase(std::string_view key);
    void clear();

    Value deepCopy() const;

    /// Compares contents. The order of a record's members does not count.
    bool operator==(const Value& other) const;

private:
    Record& editMembers();

    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<List>, std::shared_ptr<Record>> data;
};

} // namespace ks::inline platform
