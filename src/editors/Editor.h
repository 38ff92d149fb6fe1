#pragma once

#include "platform/display/Sprite.h"
#include "utils/states/FSM.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace ks::editors {

/// The screen of an editor, owned by the shell: a set of named tools, of which one is current.
class Editor : public Sprite {
public:
    virtual void init() { initialized = true; }
    bool isInitialized() const { return initialized; }

    /// Once a frame. Starts the tool that was asked for.
    virtual void update();

    /// Ends the current tool at once; the new one starts at the next update.
    virtual void changeTool(std::string_view tool);
    /// Empty between a change and the next update.
    std::string curTool() const { return tools.curState(); }

protected:
    void setUp() override;
    void tearDown() override;

    void addTools(std::initializer_list<std::string_view> names);
    virtual void handleToolChange(const std::string& /*tool*/) {}

    bool initialized = false;

private:
    utils::FSM tools;
};

} // namespace ks::editors
