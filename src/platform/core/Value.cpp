/*
 * Implements a value whose kind is chosen at run time and held in a variant. Readers answer a
 * wrong kind with a fallback or one of the empty constants below, so lookups can be chained
 * without checks. Changes to contents go through `editItems()` and `editMembers()`, which throw
 * instead. Lists and records sit behind shared pointers, so an edit through one copy shows in the
 * others until `deepCopy()` separates them.
 */
#include "platform/core/Value.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace ks::inline platform {
namespace {

// Static, so that readers can return a reference even when there is nothing to refer to.
const Value NULL_VALUE;
const Value::List NO_ITEMS;
const Value::Record NO_MEMBERS;

// A linear search in insertion order. As a template it serves both const and editable records.
template <class Members>
auto findMember(Members& members, std::string_view key) {
    return std::ranges::find_if(members, [key](const auto& member) { return member.first == key; });
}

} // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool flag) : data(flag) {}
Value::Value(double number) : data(number) {}
Value::Value(std::string text) : data(std::move(text)) {}
Value::Value(std::string_view text) : data(std::string(text)) {}
Value::Value(const char* text) : data(std::string(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    // The copy is complete before anything is released, so assigning a value from itself or from
    // one of its own members works.
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    // `other` may be one of this value's own members, so it is taken out before they are released.
    auto taken = std::move(other.data);
    // A variant that was moved from keeps its kind, which would leave a list with a null pointer.
    // Resetting it makes `other` a proper null.
    other.data = {};
    data = std::move(taken);
    return *this;
}

Value Value::list(List items) {
    Value value;
    value.data = std::make_shared<List>(std::move(items));
    return value;
}

Value Value::record(Record members) {
    Value value;
    value.data = std::make_shared<Record>(std::move(members));
    return value;
}

bool Value::isNull() const {
    return std::holds_alternative<std::monostate>(data);
}

bool Value::isBool() const {
    return std::holds_alternative<bool>(data);
}

bool Value::isNumber() const {
    return std::holds_alternative<double>(data);
}

bool Value::isText() const {
    return std::holds_alternative<std::string>(data);
}

bool Value::isList() const {
    return std::holds_alternative<std::shared_ptr<List>>(data);
}

bool Value::isRecord() const {
    return std::holds_alternative<std::shared_ptr<Record>>(data);
}

bool Value::boolOr(bool fallback) const {
    return isBool() ? std::get<bool>(data) : fallback;
}

double Value::numberOr(double fallback) const {
    return isNumber() ? std::get<double>(data) : fallback;
}

int Value::intOr(int fallback) const {
    return toInt32(numberOr(fallback));
}

std::string Value::textOr(std::string_view fallback) const {
    return isText() ? std::get<std::string>(data) : std::string(fallback);
}

bool Value::toBool() const {
    // Every comparison with NaN is false, so NaN counts as false along with 0 and -0.
    if (isNumber())
        return std::abs(std::get<double>(data)) > 0;
    if (isText())
        return !std::get<std::string>(data).empty();
    // Only null and booleans can be false here; lists and records are true even when empty.
    return boolOr(!isNull());
}

double Value::toNumber() const {
    if (isNull() || isBool())
        return toBool() ? 1 : 0;
    // Text is parsed, and lists and records are first turned into text, so a list holding just the
    // text "5" converts like "5" itself.
    return isNumber() ? std::get<double>(data) : parseNumber(toText());
}

// Null and booleans borrow their JSON spelling. List items are joined by commas with nulls left
// blank: "a", null, "b" gives "a,,b". A nested list is joined in the same way, without brackets.
std::string Value::toText() const {
    if (isText())
        return std::get<std::string>(data);
    if (isNumber())
        return numberText(std::get<double>(data));
    if (isRecord())
        return "[object Object]";
    if (!isList())
        return toJson();
    std::string text;
    // The first item is recognized by its address, so equal items later in the list still get
    // their comma.
    for (const Value& item : items())
        text += (&item == &items().front() ? "" : ",") + (item.isNull() ? "" : item.toText());
    return text;
}

size_t Value::size() const {
    // At least one of the two is empty, since a value is never both a list and a record.
    return items().size() + members().size();
}

const Value& Value::operator[](size_t index) const {
    return index < items().size() ? items()[index] : NULL_VALUE;
}

const Value& Value::operator[](std::string_view key) const {
    const auto member = findMember(members(), key);
    return member != members().end() ? member->second : NULL_VALUE;
}

bool Value::has(std::string_view key) const {
    return findMember(members(), key) != members().end();
}

const Value::List& Value::items() const {
    return isList() ? *std::get<std::shared_ptr<List>>(data) : NO_ITEMS;
}

const Value::Record& Value::members() const {
    return isRecord() ? *std::get<std::shared_ptr<Record>>(data) : NO_MEMBERS;
}

Value::List& Value::editItems() {
    if (!isList())
        throw TypeError("The value is not a list.");
    return *std::get<std::shared_ptr<List>>(data);
}

Value::Record& Value::editMembers() {
    if (!isRecord())
        throw TypeError("The value is not a record.");
    return *std::get<std::shared_ptr<Record>>(data);
}

void Value::push(Value item) {
    editItems().push_back(std::move(item));
}

void Value::set(size_t index, Value item) {
    List& list = editItems();
    // The `max` keeps a longer list from being cut. Setting index 4 of a list of two makes it five
    // long, with nulls at 2 and 3.
    list.resize(std::max(list.size(), index + 1));
    list.at(index) = std::move(item);
}

void Value::set(std::string_view key, Value member) {
    Record& all = editMembers();
    // A key that exists is overwritten in place and keeps its position; a new one goes to the end.
    if (const auto found = findMember(all, key); found != all.end())
        found->second = std::move(member);
    else
        all.emplace_back(key, std::move(member));
}

bool Value::erase(std::string_view key) {
    Record& all = editMembers();
    const auto found = findMember(all, key);
    if (found == all.end())
        return false;
    all.erase(found);
    return true;
}

// A value that is neither list nor record throws here, through `editMembers()`.
void Value::clear() {
    if (isList())
        editItems().clear();
    else
        editMembers().clear();
}

Value Value::deepCopy() const {
    if (isList()) {
        // This copies only the outer vector; nested lists and records are still shared until the
        // loop replaces each item with its own copy.
        List copy = items();
        for (Value& item : copy)
            item = item.deepCopy();
        return list(std::move(copy));
    }
    if (isRecord()) {
        Record copy = members();
        for (auto& [key, member] : copy)
            member = member.deepCopy();
        return record(std::move(copy));
    }
    return *this;
}

bool Value::operator==(const Value& other) const {
    if (isList() && other.isList())
        return items() == other.items();
    if (isRecord() && other.isRecord()) {
        // With equal sizes and unique keys, finding every member in `other` is enough, whatever
        // the order. The `has()` check matters because a missing member reads as null: without it,
        // {"a": null} would equal {"b": null}.
        return size() == other.size() && std::ranges::all_of(members(), [&](const auto& member) {
                   return other.has(member.first) && other[member.first] == member.second;
               });
    }
    // The variant compares kinds first, so 1 and true differ. Two lists or two records never get
    // here, so shared pointers are not compared by address.
    return data == other.data;
}

} // namespace ks::inline platform
