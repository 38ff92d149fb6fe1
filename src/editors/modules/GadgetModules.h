#pragma once

#include "editors/modules/StackedComponent.h"

namespace ks::inline platform {
class CheckBox;
class InputText;
class NumericStepper;
} // namespace ks::inline platform

namespace ks::engine {
class Entity;
}

namespace ks::editors {

/// The fields of one kind of entity, shown by the selection panel for as long as one such entity is selected alone.
/// Any change writes all the fields at once, and records no snapshot.
class GadgetModule : public StackedComponent {
public:
    using StackedComponent::StackedComponent;

    /// Fills the controls from the selected entity.
    virtual void updateInputs() = 0;

    void onSelectEntities() override { updateInputs(); }
    void update() override;

protected:
    virtual void apply() = 0;
    Callback<> onChange() { return {this, &GadgetModule::apply}; }
};

class BlockCannonModule : public GadgetModule {
public:
    using GadgetModule::GadgetModule;

    static bool serves(const engine::Entity& entity);
    void updateInputs() override;

protected:
    void addChildren() override;
    void apply() override;

private:
    std::shared_ptr<InputText> classname;
    std::shared_ptr<InputText> targetname;
    std::shared_ptr<NumericStepper> angle;
    std::shared_ptr<NumericStepper> speed;
};

class MotorJointModule : public GadgetModule {
public:
    using GadgetModule::GadgetModule;

    static bool serves(const engine::Entity& entity);
    void updateInputs() override;

protected:
    void addChildren() override;
    void apply() override;

private:
    std::shared_ptr<NumericStepper> speed;
    std::shared_ptr<CheckBox> reverse;
};

class PistonModule : public GadgetModule {
public:
    using GadgetModule::GadgetModule;

    static bool serves(const engine::Entity& entity);
    void updateInputs() override;

protected:
    void addChildren() override;
    void apply() override;

private:
    std::shared_ptr<CheckBox> extended;
};

class BlockChestModule : public GadgetModule {
public:
    using GadgetModule::GadgetModule;

    static bool serves(const engine::Entity& entity);
    void updateInputs() override;

protected:
    void addChildren() override;
    void apply() override;

private:
    std::shared_ptr<InputText> itemName;
};

} // namespace ks::editors
