#include "platform/core/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"

#include <gtest/gtest.h>

#include <set>

namespace ks::test {
namespace {

/// What the ink line round a lesson's picture overhangs it by.
constexpr double INK = 1.5;

bool isBackdrop(const DisplayObject& child, const Texture& backdrop) {
    const auto* bitmap = dynamic_cast<const Bitmap*>(&child);
    return bitmap && bitmap->texture().bitmap == backdrop.bitmap && bitmap->texture().region == backdrop.region;
}

bool within(const Rectangle& inner, const Rectangle& outer) {
    return inner.isEmpty() || (inner.left() >= outer.left() - INK && inner.top() >= outer.top() - INK &&
                               inner.right() <= outer.right() + INK && inner.bottom() <= outer.bottom() + INK);
}

// A lesson's card shows the picture on paper in a wooden frame: on no frame of its loop may what it acts show over
// them. Shots may fly in from beyond the picture, cut off by its edge, but a siege engine's own lesson is acted
// whole inside it, its swing and its stone included.
TEST(Lessons, WhatALessonActsStaysInItsPicture) {
    const std::set<std::string> engines = {"TutorialTrebuchet", "TutorialBallista", "TutorialCannon"};
    const Runtime runtime;
    Library& library = Library::main();
    const Texture backdrop = library.texture("LessonBackdrop");
    std::set<std::string> lessons;
    for (const std::string& symbol : library.symbolNames()) {
        if (!symbol.starts_with("Tutorial"))
            continue;
        const auto lesson = library.createClip(symbol);
        lesson->gotoAndStop(1);
        if (lesson->numChildren() > 0 && isBackdrop(*lesson->getChildAt(0), backdrop))
            lessons.insert(symbol);
        else {
            lesson->destroy();
            continue;
        }
        const Rectangle picture = lesson->getChildAt(0)->getBounds(lesson.get());
        const bool whole = engines.contains(symbol);
        for (int frame = 1; frame <= lesson->totalFrames(); ++frame) {
            lesson->gotoAndStop(frame);
            const auto& cut = lesson->mask();
            for (int index = 0; index < lesson->numChildren(); ++index) {
                const auto child = lesson->getChildAt(index);
                if (child == cut)
                    continue;
                Rectangle shown = child->getBounds(lesson.get());
                if (cut && !whole)
                    shown = shown.intersection(cut->getBounds(lesson.get()));
                EXPECT_TRUE(within(shown, picture))
                    << symbol << " frame " << frame << " part " << index << ": " << shown.left() << ", " << shown.top()
                    << " to " << shown.right() << ", " << shown.bottom();
            }
        }
        lesson->destroy();
    }
    for (const std::string& engine : engines)
        EXPECT_TRUE(lessons.contains(engine)) << engine;
    EXPECT_GT(lessons.size(), engines.size());
}

} // namespace
} // namespace ks::test
