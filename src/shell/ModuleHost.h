#pragma once

#include "classic/module/ModuleEdition.h"
#include "platform/core/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ks::classic {
class Module;
}

namespace ks::shell {

class Main;

/// Shows the classic games on the shell's stage, one at a time. A game's code is linked in and registered under the
/// path of its data file. It is made when first chosen and then kept, asleep, for the run. `Main` owns the host.
class ModuleHost : public Object {
public:
    using Factory = std::function<std::shared_ptr<classic::Module>()>;

    explicit ModuleHost(Main& shell) : shell(shell) {}

    void registerModule(const classic::ModuleEdition& edition, Factory factory);

    /// Leaves the shell's screens for the game at a path. If that cannot be loaded, says so and shows the menu.
    void loadModule(std::string path);
    /// Puts the game to sleep and returns to the menu.
    void leave();

    bool isShowingModule() const { return current != nullptr; }
    /// The path last asked for.
    const std::string& targToLoad() const { return requested; }

protected:
    void tearDown() override;

private:
    struct Entry {
        const classic::ModuleEdition* edition;
        Factory factory;
        std::shared_ptr<classic::Module> module;
    };

    void show(Entry& entry);
    void removeCurrentGameLoader();
    void setBorder(std::string_view frame);

    Main& shell;
    std::map<std::string, Entry, std::less<>> entries;
    std::string requested;
    std::shared_ptr<classic::Module> current;
};

/// Registers the four editions that the program holds.
void registerClassicModules(ModuleHost& host);

} // namespace ks::shell
