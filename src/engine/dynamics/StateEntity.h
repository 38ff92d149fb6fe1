#pragma once

#include "engine/dynamics/Entity.h"

namespace ks::engine {

/// An entity that runs named states, one at a time, and announces each start and end (`StateEntityEvent`).
/// The empty name means no state.
class StateEntity : public Entity {
public:
    static void defineClass();

    using Entity::Entity;

    void create(Kernel& owningKernel) override;
    /// Runs the current state's update callback.
    void update(Millis step) override;

    /// Ends the current state and starts the named one, unless they are the same. Returns the state then current.
    virtual std::string changeState(std::string_view name);
    virtual std::string restartCurState();

    const std::string& prevState() const { return _prevState; }
    const std::string& curState() const { return _curState; }
    /// The state being entered, while a change is under way.
    const std::string& nextState() const { return _nextState; }
    std::vector<std::string> states() const;
    int totalStates() const { return static_cast<int>(_states.size()); }

protected:
    void tearDown() override;

    /// Where a subclass adds its states, and may start one.
    virtual void createStates() {}

    /// A name that is taken is ignored.
    void addState(std::string_view name, Callback<> start = {}, Callback<Millis> update = {}, Callback<> complete = {});
    void removeState(std::string_view name);
    /// Does nothing while a state is current. Returns the state started.
    virtual std::string startState(std::string_view name);
    /// Returns the state ended.
    virtual std::string endState();

private:
    struct State {
        std::string name;
        Callback<> start;
        Callback<Millis> update;
        Callback<> complete;
    };

    const State* findState(std::string_view name) const;
    std::string switchTo(std::string name);

    std::vector<State> _states;
    /// States run once one has been added, even after all have been removed again.
    bool _hasStates = false;
    std::string _prevState;
    std::string _curState;
    std::string _nextState;
};

} // namespace ks::engine
