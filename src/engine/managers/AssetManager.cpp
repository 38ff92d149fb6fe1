/*
 * Keeps a kernel's assets in a vector, which decides membership and order, and in a map that finds
 * them by key. Adding and removing change both before the asset itself is loaded or unloaded.
 */
#include "engine/managers/AssetManager.h"

#include "engine/Kernel.h"
#include "engine/managers/ListOperations.h"

#include <fmt/format.h>

namespace ks::engine {

void AssetManager::tearDown() {
    removeAll();
    Manager::tearDown();
}

bool AssetManager::add(AssetPtr asset, bool load) {
    if (contains(asset.get()))
        return false;
    _assets.push_back(asset);
    index(asset);
    // A failed load returns false but leaves the asset listed, so adding it again is refused as a
    // duplicate.
    return !load || loadAsset(*asset);
}

bool AssetManager::remove(AssetPtr asset, bool unload) {
    if (std::erase(_assets, asset) == 0)
        return false;
    deindex(asset);
    return !unload || unloadAsset(*asset);
}

void AssetManager::removeAll() {
    _keyMap.clear();
    // The member list is emptied first, so the loop walks a local one that no unload can disturb.
    for (const auto& asset : std::exchange(_assets, {}))
        unloadAsset(*asset);
}

bool AssetManager::contains(const Asset* asset) const {
    return indexIn(_assets, asset) >= 0;
}

AssetPtr AssetManager::find(std::string_view key) {
    const auto found = _keyMap.find(key);
    if (found == _keyMap.end())
        throw Error(fmt::format("Asset '{}' was not found.", key));
    return found->second;
}

bool AssetManager::loadAsset(Asset& asset) {
    return asset.load(*kernel);
}

bool AssetManager::unloadAsset(Asset& asset) {
    return asset.unload(*kernel);
}

bool AssetManager::loadAllAssets() {
    return std::ranges::all_of(std::vector(_assets), [this](const auto& asset) { return loadAsset(*asset); });
}

bool AssetManager::unloadAllAssets() {
    return std::ranges::all_of(std::vector(_assets), [this](const auto& asset) { return unloadAsset(*asset); });
}

void AssetManager::index(const AssetPtr& asset) {
    _keyMap[asset->key()] = asset;
}

void AssetManager::deindex(const AssetPtr& asset) {
    // The key may belong to a later asset by now: with A and then B under one key, removing A
    // keeps B's entry.
    if (const auto found = _keyMap.find(asset->key()); found != _keyMap.end() && found->second == asset)
        _keyMap.erase(found);
}

} // namespace ks::engine
