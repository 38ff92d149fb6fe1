#pragma once

#include "platform/core/Object.h"

#include <memory>

namespace ks::inline platform {
class KeyboardEvent;
class Store;
} // namespace ks::inline platform

namespace ks::shell {

class ModuleHost;

/// A tester's aid that repeats a throw exactly: key 0 clicks twice, a stored number of frames apart, and keys 8 and
/// 9 change that number. The shipped game makes none; it listens to the keyboard for as long as it lives.
class ShotCycler : public Object {
public:
    ShotCycler(std::shared_ptr<Store> store, const std::shared_ptr<ModuleHost>& modules);

protected:
    void setUp() override;

private:
    void onKeyDown(KeyboardEvent& event);
    void onFrame();
    int cycleLength() const;
    void setCycleLength(int frames);

    std::shared_ptr<Store> store;
    std::weak_ptr<ModuleHost> modules;
    int framesLeft = 0;
};

} // namespace ks::shell
