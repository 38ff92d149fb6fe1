/*
 * Finds pairs by keeping both shape lists sorted by rising `aabb.t`, so that a sweep can stop at
 * the first shape that starts below the current one. Moving shapes are sorted again in each step,
 * static ones only in `sync` unless the edition asks for more.
 */
#include "classic/physics/space/SortAndSweepSpace.h"

namespace ks::classic::physics {

SortAndSweepSpace::SortAndSweepSpace(int fps, int pps, std::optional<AABB> worldBoundary, const Edition& edition)
    : Space(fps, pps, worldBoundary, edition) {
    broadphaseCounter.name += " Sort&Sweep";
}

void SortAndSweepSpace::sync() {
    Sort(restingShapes);
}

// With tops 1, 5, 3 the last shape passes 5, stops at 1 and is put in before 5. Equal tops keep
// their order.
void SortAndSweepSpace::Sort(IntrusiveList<GeometricShape>& shapes) {
    for (GeometricShape* following = shapes.first(); following;) {
        GeometricShape& shape = *std::exchange(following, following->next);
        GeometricShape* successor = &shape;
        for (; successor->prev; successor = successor->prev) {
            ++broadphaseCounter.counter;
            if (!(successor->prev->aabb.t > shape.aabb.t))
                break;
        }
        if (successor != &shape) {
            shapes.remove(shape);
            shapes.insertBefore(shape, *successor);
        }
    }
}

void SortAndSweepSpace::broadPhase() {
    Sort(movingShapes);
    if (edition.resortsStaticShapes)
        Sort(restingShapes);

    GeometricShape* firstStatic = restingShapes.first();
    for (GeometricShape& shape : movingShapes) {
        // Starting at the next shape offers each moving pair once.
        sweep(shape, shape.next);
        // A static shape wholly above this one is above all that follow, too.
        for (; firstStatic; firstStatic = firstStatic->next) {
            ++broadphaseCounter.counter;
            if (firstStatic->aabb.b >= shape.aabb.t)
                break;
        }
        sweep(shape, firstStatic);
    }
}

void SortAndSweepSpace::sweep(GeometricShape& shape, GeometricShape* first) {
    const AABB box = shape.aabb;
    int tests = 0;
    for (GeometricShape* other = first; other; other = other->next) {
        ++tests;
        if (other->aabb.t > box.b)
            break;
        // Only the sides are compared here, so a static shape further down the list may be offered
        // although it ends above this one.
        if (box.l <= other->aabb.r && box.r >= other->aabb.l)
            narrowPhase(shape, *other);
    }
    broadphaseCounter.counter += tests;
}

} // namespace ks::classic::physics
