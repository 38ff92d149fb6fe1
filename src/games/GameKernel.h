#pragma once

#include "engine/StageKernel.h"
#include "engine/dynamics/AABB.h"
#include "engine/dynamics/Task.h"
#include "engine/managers/EntityManager.h"
#include "games/LevelTuning.h"
#include "games/Presentation.h"
#include "games/dynamics/Blast.h"
#include "games/dynamics/blocks/BlockTables.h"
#include "games/physics/Space.h"
#include "math/Random.h"

namespace ks::engine {
class Effect;
class View;
} // namespace ks::engine

namespace ks::games {

struct ExplosionOptions {
    Records effects;
    Records sounds;
    std::vector<const Block*> ignore;
    Conditions conditions;
};

/// The kernel of one castle, played or edited: its entities, its physics and its chance. The level screen or the
/// editor owns it. Without a stage or without a `Presentation` it is headless.
class GameKernel : public engine::StageKernel {
public:
    static constexpr physics::InteractionFilter blockFilter{};
    static constexpr physics::InteractionFilter blockSensorFilter{0, 0, true};
    static constexpr physics::InteractionFilter trebuchetFilter{0, 0};

    explicit GameKernel(Stage* stage = nullptr, int fps = 30, double gravity = 300);
    ~GameKernel() override;

    /// Loads the prototypes, and unless headless the art. Call it before any entity is made.
    void init();

    /// Lets the physics take in new bodies. Nothing is solved and no entity hears of it.
    void stepPhysics(Seconds time);
    /// The box always reaches down to the world's bottom edge, below the ground.
    void calcDizeroBounds();
    void calcDeleteBounds();
    /// The living blocks at a point, by their bodies or by their pictures. The one drawn on top comes first.
    std::vector<std::shared_ptr<Block>> getBlocksUnder(double x, double y, bool useBodies = true) const;
    void createExplosion(double x, double y, double radius, double force = 0, const ExplosionOptions& options = {});

    /// An entity with its prototypes applied, not yet added. Null when the class is not a `T`.
    template <class T>
    std::shared_ptr<T> prepare(std::string_view classname, std::string_view targetname = {}) {
        const engine::EntityPtr entity = entityManager->create(classname, targetname, true, false);
        auto prepared = std::dynamic_pointer_cast<T>(entity);
        if (!prepared)
            entity->destroy();
        return prepared;
    }
    /// Null when there is no presentation.
    engine::EntityRendererPtr createRenderer(RendererKind kind);
    /// A task that runs once.
    engine::TaskPtr after(Seconds delay, const Callback<>& callback);
    static void cancel(engine::TaskPtr& task);
    int nextActivationOrder() { return ++activations; }

    // An effect record has a "classname" and a "targetname". No effect ever changes how a level plays out.
    static bool limitsEffects();
    void playEffectAt(const Bundle& record, Point position, double angle = 0);
    void playEffectsAt(const Records& records, Point position, double angle = 0);
    /// The effect follows its owner, whatever the settings say. Null when the record names no effect of that kind.
    template <class T = engine::Effect>
    std::shared_ptr<T> attachEffect(const Bundle& record, engine::Entity& owner) {
        auto effect = prepareEffect<T>(record);
        if (effect) {
            effect->setOwner(&owner);
            entityManager->add(effect);
        }
        return effect;
    }
    /// Floats the amount over the place, in the style of that `TextEffect` prototype.
    void showScore(std::string_view style, double amount, Point position);
    struct ShownScore {
        std::string_view style;
        double amount = 0;
    };
    /// Has the renderer ready the pictures of these scores while the level opens, for their first showings come in
    /// the busiest frames of a collapse. They stay ready while the kernel lives.
    void prepareScores(std::span<const ShownScore> scores);

    // A sound record with "minIndex" and "maxIndex" names numbered variants, of which `rand` chooses one.
    void playSound(const Bundle& record);
    void playSounds(const Records& records);
    void stopSound(const Bundle& record);
    void stopSounds(const Records& records);

    /// For debugging. Only a GPU view is drawn into.
    void drawBody(engine::View& view, const physics::Body& body, bool shapes = true, bool contacts = true) const;
    void drawBodies(engine::View& view, bool shapes = true, bool contacts = true) const;
    /// A plain castle whose bottom-left corner is at the point.
    void createTestLevel(double x, double y, unsigned rows = 5, unsigned columns = 5);

    physics::Space space;
    /// The level's only chance. Its seed is fixed, so the same throws always give the same result.
    math::Random rand;
    BlockTables blockTables;
    /// Set before the entities are made.
    LevelTuning tuning;
    bool isEditing = false;

    engine::AABB dizeroBounds;
    Point dizeroPos;
    /// Blocks that leave it die.
    std::optional<engine::AABB> deleteBounds;
    /// In the current fixed step.
    int blocksBroken = 0;

protected:
    void setUp() override;
    void tearDown() override;
    std::shared_ptr<engine::EntityManager> createEntityManager() override;

private:
    template <class T = engine::Effect>
    std::shared_ptr<T> prepareEffect(const Bundle& record) {
        const auto classname = record.getString("classname");
        const auto targetname = record.getString("targetname");
        return !headless && classname && targetname ? prepare<T>(*classname, *targetname) : nullptr;
    }

    Presentation* presentation;
    /// Never added: they only hold the texts that `prepareScores` readies.
    std::vector<engine::EntityPtr> scoresAhead;
    bool hasDizeroBounds = false;
    int activations = 0;
};

} // namespace ks::games
