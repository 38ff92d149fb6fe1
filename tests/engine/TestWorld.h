/*
 * Provides the fixture for engine tests, along with three small entity classes that differ only in
 * their renderer. Construction loads the library, registers the classes, reads the manifest and
 * attaches the view; a test then moves time on with runFrames. Errors collect in the debug log
 * until takeErrors empties it, and the destructor checks that nothing is left.
 */
#pragma once

#include "debug/Debug.h"
#include "engine/StageKernel.h"
#include "engine/display/DisplayObjectRenderer.h"
#include "engine/display3d/AnimationRenderer3D.h"
#include "engine/dynamics/MetaData.h"
#include "engine/managers/AssetManager.h"
#include "engine/managers/EntityManager.h"
#include "engine/managers/ViewManager.h"
#include "engine/views3d/GpuView.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"

#include <gtest/gtest.h>

namespace ks::test {

// Self is the deriving class itself, so that each one registers under its own type while sharing
// this code.
template <class Self, class Renderer>
struct Shown : engine::Entity {
    static void defineClass() { engine::MetaData::beginEntityDef<Self, engine::Entity>(); }
    void createRenderers() override { setRenderer(make<Renderer>()); }
    // Valid only once createRenderers has run, since the renderer pointer is dereferenced
    // unchecked.
    Renderer& look() const { return *rendererAs<Renderer>(); }
};

struct Prop : Shown<Prop, engine::DisplayObjectRenderer3D> {};
struct Puppet : Shown<Puppet, engine::AnimationRenderer3D> {};
struct Signpost : Shown<Signpost, engine::DisplayObjectRenderer> {};

/// A stage kernel with the manifest of data/test/engine.py and a GPU view that is ready. It fails the test for any
/// logged error that `takeErrors` has not claimed.
struct TestWorld : testing::Test {
    TestWorld() {
        // The library has to be in place first, because the manifest below is read from it.
        runtime.provide(make<Library>("data/test.pack"));
        engine::MetaData::defineClasses<Prop, Puppet, Signpost>();
        EXPECT_TRUE(kernel->loadAssetsFromXML(engine::Xml::parse(Library::main().text("EngineManifest"))));
        kernel->viewManager->add(view);
        runtime.advanceFrames(2);
    }
    ~TestWorld() override { EXPECT_EQ(takeErrors(), ""); }

    /// Each frame is one fixed step long.
    void runFrames(int count = 1) {
        while (count-- > 0) {
            runtime.advance(33);
            kernel->update();
        }
    }

    static std::string takeErrors() {
        std::string all;
        for (const std::string& error : debug::Debug::loggedErrors())
            all += error;
        debug::Debug::clearLoggedErrors();
        return all;
    }

    // Claims every error logged so far, not just the matching one, so unrelated errors are dropped
    // from the destructor's check too.
    static void expectLogged(std::string_view text) {
        const std::string errors = takeErrors();
        EXPECT_NE(errors.find(text), std::string::npos) << "expected: " << text << "\nlogged: " << errors;
    }

    // Must stay the first member: the kernel's initialiser asks for the current stage, and members
    // are built in this order and destroyed in reverse.
    Runtime runtime;
    std::shared_ptr<engine::StageKernel> kernel = make<engine::StageKernel>(&Stage::current());
    std::shared_ptr<engine::GpuView> view = make<engine::GpuView>(0, 35, 714, 506);
    engine::EntityManager& world = *kernel->entityManager;
    engine::AssetManager& assets = *kernel->assetManager;
};

} // namespace ks::test
