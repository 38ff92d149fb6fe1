/*
 * Checks how entities are described by registered metadata, built from prototypes and saves, and
 * then found, sorted, updated and removed by the manager. The fixture registers the classes, tests
 * create entities through world, and order() joins target names so that list order can be compared
 * as text. Door carries the hooks: its state callbacks write to log, while onUpdate and
 * onDeactivate let a test interfere in the middle of a pass. Classes have to be registered before
 * they are created, and prototypes added before the entity that takes them up.
 */
#include "engine/ErrorText.h"
#include "engine/Kernel.h"
#include "engine/dynamics/MetaData.h"
#include "engine/dynamics/StateEntity.h"
#include "engine/managers/EntityManager.h"
#include "engine/managers/PrototypeManager.h"
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

namespace ks::engine {
namespace {

using test::errorOf;

struct Door : StateEntity {
    static void defineClass() {
        // As a prototype property, weight is read from prototypes but not from a save: with 3 in
        // the prototype and 4 in the save, a restored entity has 3.
        MetaData::beginEntityDef<Door, StateEntity>().definePrototypeProperty("weight", &Door::weight);
    }

    // The callbacks are given in the order start, update, end. One left out is skipped, so "open"
    // writes nothing when it ends.
    void createStates() override {
        addState("shut", {this, [this] { log += "+shut "; }}, {}, {this, [this] { log += "-shut "; }});
        addState("open", {this, [this] { log += "+open "; }}, {this, [this] { log += "swing "; }});
        // Starting this state moves straight on to "shut", which exercises a change of state made
        // inside another one.
        addState("stuck", {this, [this] { changeState("shut"); }});
    }
    void update(Millis step) override {
        // The base goes first, so the current state's update callback runs before a test's hook.
        StateEntity::update(step);
        onUpdate();
    }
    void deactivate() override {
        StateEntity::deactivate();
        // Runs after the base has deactivated this entity, and may remove others from the manager
        // at that moment.
        onDeactivate();
    }

    using StateEntity::removeState;

    int weight = 0;
    std::string log;
    // Called on every update even where no test has set it, so an empty Callback must do nothing
    // when called.
    Callback<> onUpdate;
    Callback<> onDeactivate;
};

struct Gate : Door {
    static void defineClass() { MetaData::beginEntityDef<Gate, Door>(); }
};

/// Registered without a base, so it has none of an entity's properties.
struct Record : Entity {
    static void defineClass() {
        MetaData::beginEntityDef<Record>()
            .defineProperty("ratio", &Record::ratio)
            .storedAs(DataType::FLOAT)
            .defineProperty("anchor", &Record::anchor)
            .defineProperty("box", &Record::box)
            .defineProperty("spare", &Record::spare)
            .defineProperty("tags", &Record::tags);
    }

    // Not a number at the start, to show that such a value is saved as 0.
    double ratio = std::nan("");
    Point anchor{1, 2};
    AABB box;
    // Stays null, so a save has to leave it out instead of reading through it.
    std::shared_ptr<AABB> spare;
    SharedList<std::string> tags;
};

struct EntityTest : testing::Test {
    // Door is not named, yet tests create it by name: registering Gate brings in its base as well.
    EntityTest() { MetaData::defineClasses<Gate, Record>(); }

    void addPrototype(std::string_view classname, std::string_view targetname, const Bundle& values) {
        auto prototype = std::make_shared<EntityBundle>(classname, targetname);
        prototype->merge(values);
        kernel->prototypeManager->add(prototype);
    }

    std::string order() const {
        std::string names;
        for (const auto& entity : world.entities())
            names += entity->targetname();
        return names;
    }

    // Declared before the kernel, so it is constructed first and destroyed last.
    Runtime runtime;
    std::shared_ptr<Kernel> kernel = make<Kernel>(30);
    // Refers into the kernel, so it must stay declared after it; members are initialised in order
    // of declaration.
    EntityManager& world = *kernel->entityManager;
};

TEST_F(EntityTest, PrototypesApplyFromTheRootDownThenTheTargetedOneThenTheSave) {
    addPrototype("Gate", "iron", {{"rotation", 3}, {"weight", 3}, {"curState", "open"}});
    addPrototype("Door", "iron", {{"priority", 9}});
    addPrototype("Gate", "", {{"y", 2}, {"rotation", 2}});
    addPrototype("Entity", "", {{"x", 1}, {"y", 1}, {"rotation", 1}});
    const auto gate = world.create<Gate>("iron");
    // x comes from "Entity", y from "Gate" over "Entity", and rotation from "Gate" with "iron"
    // over both. The priority of 9 is not taken, because a targeted prototype applies to its exact
    // class and not to subclasses.
    EXPECT_EQ(std::tuple(gate->x, gate->y, gate->rotation, gate->priority), std::tuple(1, 2, 3, 0));
    // The prototype's curState is ignored; a state is taken up from a save only.
    EXPECT_EQ(gate->curState(), "");

    EntityBundle saved("Gate", "iron");
    saved.merge({{"rotation", 4}, {"weight", 4}});
    const auto restored = std::static_pointer_cast<Gate>(world.createFromBundle(saved));
    EXPECT_EQ(restored->rotation, 4);
    EXPECT_EQ(restored->weight, 3);
    // The position passed in wins over the x of 1 from the prototype.
    EXPECT_EQ(world.createAt("Gate", "", 7, 8)->x, 7);
}

TEST_F(EntityTest, TheRegisteredChainDecidesWhereAnEntityIsFound) {
    // Taken while no door exists; the list is live, so the gate created next appears in it.
    const EntityList doors = world.findAllByClassname("Door");
    const auto gate = world.create<Gate>("a");
    world.create<Record>("b");
    EXPECT_EQ(MetaData::getClassTree("Gate"), (std::vector<std::string>{"Gate", "Door", "StateEntity", "Entity"}));
    EXPECT_TRUE(MetaData::extendsBaseClassname("Gate", "Entity"));
    // A class does not count as its own base.
    EXPECT_FALSE(MetaData::extendsBaseClassname("Gate", "Gate"));
    EXPECT_EQ(doors.size(), 1u);
    // Only the gate is counted: Record was registered without a base, so it is not found under
    // "Entity".
    EXPECT_EQ(world.getTotalByClassname("Entity"), 1);

    gate->setTargetname("c");
    EXPECT_FALSE(world.findByTargetname("a"));
    EXPECT_EQ(world.find<Door>("c"), gate);

    world.remove(gate);
    world.create<Door>();
    // Once its last member has gone, the old list is no longer fed: the new door shows up only in
    // a fresh lookup.
    EXPECT_TRUE(doors.empty());
    EXPECT_EQ(world.findAll<Door>().size(), 1u);
}

TEST_F(EntityTest, HigherPrioritiesGoFirstAndEqualOnesKeepTheirOrder) {
    const auto a = world.create("Door", "a");
    const auto b = world.create("Door", "b");
    const auto c = world.create("Door", "c");
    // The child has to go before its parent, so c is sorted ahead of b, while a and b keep their
    // order: "cab".
    c->setParent(b.get());
    world.sortTime = 1000;
    world.update(1000);
    EXPECT_EQ(order(), "cab");
    // Adding a member again moves it to the end. The list becomes b, a, c, and sorting puts c in
    // front again, giving "cba".
    world.add(a);
    world.add(c);
    // 33 is far below the sortTime of 1000, so the order must come right without waiting for
    // another full interval.
    world.update(33);
    EXPECT_EQ(order(), "cba");
    // b is already the parent of c, so this would close a circle.
    EXPECT_EQ(errorOf([&] { b->setParent(c.get()); }), "An Entity cannot be a parent of itself.");
}

TEST_F(EntityTest, TheListKnowsItsMembersThroughMovesRemovalsAndReturns) {
    const auto a = world.create("Door", "a");
    const auto b = world.create("Door", "b");
    const auto c = world.create("Door", "c");
    world.addAt(c, 0);
    // The index counts after the entity has been taken out of its old place: c, a, b becomes c, b,
    // a.
    world.addAt(a, 2);
    EXPECT_EQ(order(), "cba");
    EXPECT_EQ(world.getIndex(a.get()), 2);

    // With false the entity leaves the list but is not destroyed, so it can be added again below.
    world.remove(b, false);
    EXPECT_FALSE(world.contains(b));
    EXPECT_EQ(world.getIndex(b.get()), -1);
    EXPECT_EQ(errorOf([&] { world.remove(b); }), "Unable to remove Entity as it does not exist in the EntityManager.");
    world.addAt(b, 1);
    EXPECT_EQ(order(), "cba");
    EXPECT_EQ(world.getIndex(b.get()), 1);

    // Members already listed are moved to the end in the order given, which leaves b in front.
    world.addList({a, c});
    EXPECT_EQ(order(), "bac");
    world.removeAll(false);
    for (const auto& entity : {a, b, c})
        EXPECT_TRUE(!world.contains(entity) && world.getIndex(entity.get()) == -1 && !entity->isDestroyed());
    world.add(c);
    EXPECT_EQ(order(), "c");
}

TEST_F(EntityTest, ThePassSurvivesKillsAdditionsAndRemovals) {
    const auto passed = world.create<Door>("a");
    const auto meddler = world.create<Door>("b");
    const auto ahead = world.create<Door>("c");
    const auto removed = world.create<Door>("d");
    removed->onUpdate = unowned([] { ADD_FAILURE(); });
    meddler->onUpdate = unowned([&] {
        // Its turn is over, so it stays listed as dead until the next update sweeps it.
        passed->kill();
        // Its turn is still to come, so it is destroyed within this same pass.
        ahead->kill();
        world.remove(removed);
        // Joins the list at once but is first updated in the next pass, hence the empty log after
        // the first one.
        world.create<Door>("e")->onUpdate = unowned([&] { meddler->log = "updated"; });
        // Emptied so that the second update does not kill, remove and create all over again.
        meddler->onUpdate = {};
    });
    world.update(33);
    EXPECT_EQ(order(), "abe");
    EXPECT_TRUE(ahead->isDestroyed());
    EXPECT_EQ(meddler->log, "");
    world.update(33);
    EXPECT_EQ(order(), "be");
    EXPECT_EQ(meddler->log, "updated");
}

TEST_F(EntityTest, ASweepOfManyKeepsTheOrderOfTheRestInTheListAndEveryIndex) {
    const auto names = [](const auto& entities) {
        std::string joined;
        for (const auto& entity : entities)
            joined += entity->targetname();
        return joined;
    };
    // Odd letters are gates. A last door shares the name "b", so that name's index keeps one of its two.
    const struct {
        std::string_view dead, left, gatesLeft;
    } cases[] = {{"", "abcdefgb", "aceg"},
                 {"a", "bcdefgb", "ceg"},
                 {"g", "abcdefb", "ace"},
                 {"bdf", "acegb", "aceg"},
                 {"abcdefg", "b", ""}};
    for (const auto& [dead, left, gatesLeft] : cases) {
        world.removeAll();
        // Fetched after removeAll and before the doors are made, since a list that has run empty
        // is not filled again.
        const EntityList doors = world.findAllByClassname("Door");
        std::vector<EntityPtr> made;
        for (const char name : std::string_view("abcdefg"))
            made.push_back(name % 2 ? world.create<Gate>(std::string(1, name))
                                    : world.create<Door>(std::string(1, name)));
        world.create<Door>("b");
        for (const char name : dead)
            made[name - 'a']->kill();
        world.update(33);
        EXPECT_EQ(order(), left) << "dead " << dead;
        EXPECT_EQ(names(doors), left) << "dead " << dead;
        EXPECT_EQ(names(world.findAll<Gate>()), gatesLeft) << "dead " << dead;
        // Counts both doors named "b": 2 while neither is dead, 1 once the first has been killed.
        EXPECT_EQ(world.getTotalByTargetname("b"), std::ranges::count(left, 'b')) << "dead " << dead;
        for (const auto& entity : made)
            EXPECT_EQ(entity->isDestroyed(), dead.find(entity->targetname()) != std::string_view::npos);
    }
}

TEST_F(EntityTest, ADeactivationMayRemoveAnotherOfTheDead) {
    const auto leader = world.create<Door>("a");
    const auto follower = world.create<Door>("b");
    // The follower is dead too and waiting for the same sweep, which must cope with its
    // disappearing early.
    leader->onDeactivate = unowned([&] { world.remove(follower); });
    world.killAll();
    world.update(33);
    EXPECT_EQ(world.total(), 0);

    const auto carrier = world.create<Door>("c");
    const auto cargo = world.create<Door>("d");
    carrier->onDeactivate = unowned([&] { world.remove(cargo, false); });
    world.removeList({carrier, cargo});
    EXPECT_TRUE(carrier->isDestroyed());
    EXPECT_FALSE(cargo->isDestroyed()) << "whoever took it out without destroying it keeps it";
    world.add(cargo);
    EXPECT_TRUE(cargo->isActive());
}

TEST_F(EntityTest, MisuseIsRefusedWithAFixedMessage) {
    // The upper bound is the total less one, so an empty list reports -1. Adding also allows the
    // place behind the last, hence 0 - 1 for one entity below.
    EXPECT_EQ(errorOf([&] { world.removeAt(0); }), "Index 0 is not within range 0 - -1.");
    EXPECT_EQ(errorOf([&] { world.create("Moat"); }),
              "Failed to create Entity. Class 'Moat' is not defined within MetaData.");
    const auto listed = world.create("Door");
    EXPECT_EQ(errorOf([&] { world.addAt(listed, 2); }), "Index 2 is not within range 0 - 1.");
    EXPECT_EQ(errorOf([&] {
                  world.removeList({listed, make<Door>()});
              }),
              "Unable to remove Entities as as one or more do not exist in the EntityManager.");
    // The refused removal leaves the entity listed but inactive, so the two answers can differ.
    EXPECT_TRUE(world.contains(listed) && !listed->isActive());
    EXPECT_EQ(errorOf([&] {
                  listed->prototype({{"renderer", makeBundle()}});
              }),
              "Property 'renderer' of type 'renderer' is undefined and cannot be deserialized on entity 'Door'.");
}

TEST_F(EntityTest, APrototypeIsReadInTheOrderOfTheClassPropertiesUpToTheFirstFault) {
    // The class's own "weight" comes before the entity's "renderer", which fails without renderers, and "x" after it.
    const auto door = world.create<Door>();
    EXPECT_FALSE(errorOf([&] {
                     door->prototype({{"x", 5}, {"renderer", makeBundle()}, {"weight", 2}, {"unknown", 1}});
                 }).empty());
    // What was read before the fault is kept, not rolled back, and x is untouched although it
    // stands first in the bundle.
    EXPECT_EQ(std::pair(door->weight, door->x), std::pair(2, 0.0));
}

TEST_F(EntityTest, PropertiesTravelByTheirDeclaredTypes) {
    const auto record = world.create<Record>();
    Bundle saved;
    record->save(saved);
    // The empty box, the null pointer and the unset tags are left out.
    EXPECT_EQ(saved.toString(), "{anchor={x=1,y=2},ratio=0}");
    EXPECT_EQ(saved.getType("ratio"), DataType::FLOAT);

    Bundle values{{"anchor", makeBundle({{"y", 5}})}, {"box", makeBundle({{"width", 9}})}, {"x", 4}};
    values.putStringArray("tags", {"old"});
    record->restore(values);
    // Only y was given, so x keeps its 1: a nested value is merged into the present one.
    EXPECT_EQ(record->anchor, (Point{1, 5}));
    EXPECT_EQ(record->box, AABB(0, 0, 9, 0));
    EXPECT_EQ(record->tags, values.getStringArray("tags"));
    // Record has no registered x, so the value is passed over without an error.
    EXPECT_EQ(record->x, 0);
}

TEST_F(EntityTest, StatesRunTheirCallbacksBeforeTheirEvents) {
    const auto door = world.create<Door>();
    for (const auto name : {StateEntityEvent::START_STATE, StateEntityEvent::END_STATE, EntityEvent::DESTROY})
        door->addListener(name, unowned([&](EventData& event) { door->log.append(event.type).append(" "); }));
    door->changeState("shut");
    // Changing to the current state does nothing, so the log holds a single start of "shut".
    door->changeState("shut");
    door->changeState("open");
    world.update(33);
    EXPECT_EQ(door->log, "+shut onStartState -shut onEndState +open onStartState swing ");

    // Returns the state reached in the end, not the one asked for.
    EXPECT_EQ(door->changeState("stuck"), "shut");
    door->log.clear();
    world.remove(door);
    // Removal ends the current state before the entity announces its destruction.
    EXPECT_EQ(door->log, "-shut onEndState onDestroy ");
}

TEST_F(EntityTest, RemovingTheLastStateLeavesChangesAnnounced) {
    const auto door = world.create<Door>();
    door->changeState("open");
    for (const auto name : {StateEntityEvent::START_STATE, StateEntityEvent::END_STATE})
        door->addListener(name, unowned([&](EventData& event) { door->log.append(event.type).append(" "); }));
    door->log.clear();
    door->removeState("open");
    EXPECT_EQ(door->curState(), "");
    EXPECT_EQ(door->totalStates(), 2);
    door->removeState("shut");
    door->removeState("stuck");
    // Removing a name that was never registered is ignored.
    door->removeState("moat");
    EXPECT_EQ(door->changeState("open"), "");
    EXPECT_EQ(door->log, "onEndState onStartState ") << "a change to a name not registered is still announced";
}

TEST_F(EntityTest, ARestoredStateRunsWithoutStarting) {
    world.create<Door>()->changeState("open");
    world.create<Door>(); // which has no state and no channels
    const auto saves = world.generateSaves();
    world.removeAll();
    world.restoreFromSaves(*saves);
    world.update(33);
    // The state's update callback runs, but "+open " is missing: restoring sets the state without
    // starting it.
    EXPECT_EQ(world.findAll<Door>()[0]->log, "swing ");
    EXPECT_EQ(world.findAll<Door>()[1]->curState(), "");
}

} // namespace
} // namespace ks::engine
