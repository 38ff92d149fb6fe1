#include "utils/SaveUtil.h"

#include "platform/core/Error.h"
#include "platform/store/Store.h"

namespace ks::utils {

void SaveUtil::init(std::string_view storeName) {
    try {
        store = Store::open(module, storeName);
    } catch (const Error& error) {
        store = std::make_shared<Store>(std::nullopt);
        onFailure("The progress of " + module + " cannot be read, and will not be saved: " + error.what());
    }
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
    if (store && store->flush() != FlushResult::FLUSHED)
        onFailure("The progress of " + module + " could not be saved.");
}

void SaveUtil::clear() {
    if (store && store->clear() != FlushResult::FLUSHED)
        onFailure("The saved progress of " + module + " could not be erased.");
}

} // namespace ks::utils
