#include "utils/SaveUtil.h"

#include <fmt/format.h>

namespace ks::utils {

void SaveUtil::init(std::string_view storeName) {
    store = Store::open(module, storeName);
}

Value SaveUtil::getData() const {
    return store ? store->data() : Value();
}

void SaveUtil::setData(std::string_view key, Value value) {
    if (store)
        store->data().set(key, std::move(value));
}

void SaveUtil::setDataFromObject(const Value& record) {
    for (const auto& [key, value] : record.members())
        setData(key, value);
}

void SaveUtil::clearData(std::string_view key) {
    if (store)
        store->data().erase(key);
}

void SaveUtil::save() {
    if (const FlushResult result = store ? store->flush() : FlushResult::FLUSHED; result != FlushResult::FLUSHED) {
        onFailure(fmt::format("The progress of {} could not be saved: {}.", module, describe(result)));
        onRefused(result);
    }
}

void SaveUtil::clear() {
    if (const FlushResult result = store ? store->clear() : FlushResult::FLUSHED; result != FlushResult::FLUSHED)
        onFailure(fmt::format("The saved progress of {} could not be erased: {}.", module, describe(result)));
}

} // namespace ks::utils
