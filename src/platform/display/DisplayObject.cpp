/*
 * Places an object in a tree and answers where it is, how large it is and whether a point hits it.
 * Scale, rotation and skew are kept beside the local matrix: their setters recompose the matrix,
 * and setMatrix() works them out from it. Bounds are found by carrying a matrix down through the
 * children, while hit tests carry the point down through inverted matrices. A window replaces the
 * bounds of the content and, like a mask, limits what can be hit.
 */
#include "platform/display/DisplayObject.h"

#include "platform/core/Runtime.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace ks::inline platform {
namespace {

/// The scale of one axis that gives `wanted`, where the size is `fixed + scale * perScale`. Keeps a mirroring.
double scaleForSize(double wanted, double fixed, double perScale, double current) {
    constexpr double NEGLIGIBLE = 1e-9;
    // Without a share that grows with the scale, as for an empty object or one turned by 90
    // degrees, no scale gives the wanted size, so the current one stays.
    if (perScale < NEGLIGIBLE || wanted < 0)
        return current;
    // A wanted 100 with 20 fixed and 40 per scale gives 2. A size below the fixed part gives 0.
    const double scale = std::max(wanted - fixed, 0.0) / perScale;
    return current < 0 ? -scale : scale;
}

} // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // Takes this object out of its mask's count of users.
    setMask(nullptr);
}

void DisplayObject::tearDown() {
    removeFromParent();
    EventDispatcher::tearDown();
}

EventDispatcher* DisplayObject::eventParent() const {
    return container;
}

void DisplayObject::listenersChanged(std::string_view type) {
    if (type != Event::ENTER_FRAME)
        return;
    // The runtime calls onFrame() only while somebody listens, so other objects cost nothing per
    // frame.
    if (hasEventListener(type))
        Runtime::current().addFrameListener({this, &DisplayObject::onFrame});
    else
        Runtime::current().removeFrameListener({this, &DisplayObject::onFrame});
}

void DisplayObject::onFrame() {
    Event event(Event::ENTER_FRAME);
    dispatchLocally(event);
}

/// Tells the object and then its descendants that they joined the stage, or are about to leave it.
void DisplayObject::announce(std::string_view type) {
    // Copied first: children that a listener adds are told when they are added.
    std::vector<std::shared_ptr<DisplayObject>> children;
    if (const DisplayObjectContainer* self = asContainer())
        children = self->children();
    if (hasEventListener(type)) {
        Event event(type);
        dispatchLocally(event);
    }
    for (const auto& child : children)
        if (child->container == this && stage())
            child->announce(type);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->container)
        top = top->container;
    Stage* stage = Runtime::exists() ? Runtime::current().findService<Stage>() : nullptr;
    // The top of a detached tree is some other object, and `top` is never null, so both a missing
    // stage and a detached tree give null.
    return top == stage ? stage : nullptr;
}

void DisplayObject::removeFromParent() {
    if (container)
        container->removeChild(this);
}

void DisplayObject::bringToFront() {
    if (container)
        container->setChildIndex(this, container->numChildren() - 1);
}

void DisplayObject::setX(double x) {
    if (std::isfinite(x))
        local.tx = x;
}

void DisplayObject::setY(double y) {
    if (std::isfinite(y))
        local.ty = y;
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double scaleX, double scaleY) {
    // An axis given as infinite or NaN keeps its old scale while the other still changes.
    scales = {std::isfinite(scaleX) ? scaleX : scales.x, std::isfinite(scaleY) ? scaleY : scales.y};
    composeMatrix();
}

void DisplayObject::setRotation(double rotation) {
    if (!std::isfinite(rotation))
        return;
    // Brings the angle into -180 to 180: 270 becomes -90, and 540 becomes 180.
    degrees = std::fmod(rotation, 360);
    if (std::abs(degrees) > 180)
        degrees -= std::copysign(360, degrees);
    composeMatrix();
}

void DisplayObject::composeMatrix() {
    const Matrix xAxis = degrees == 0 ? Matrix{} : Matrix::rotation(toRadians(degrees));
    // The skew is an extra turn of the y axis alone. Without it both axes share one rotation.
    const Matrix yAxis = skew == 0 ? xAxis : Matrix::rotation(toRadians(degrees) + skew);
    local = {xAxis.a * scales.x, xAxis.b * scales.x, yAxis.c * scales.y, yAxis.d * scales.y, local.tx, local.ty};
}

void DisplayObject::setMatrix(const Matrix& matrix) {
    // One infinite or NaN part makes the whole sum so, which lets a single test cover all six.
    if (!std::isfinite(matrix.determinant() + matrix.tx + matrix.ty))
        return;
    local = matrix;
    // A mirrored matrix is read as a negative scale: along x when that needs no turn, else along y.
    const bool mirrored = matrix.determinant() < 0;
    const double signX = mirrored && matrix.a < 0 ? -1 : 1;
    const double signY = mirrored ? -signX : 1;
    // The lengths of the axes lose their sign, which is put back here: a = -1, d = 1 gives scales
    // of -1 and 1, and a = 1, d = -1 gives 1 and -1, both without rotation.
    scales = {signX * std::hypot(matrix.a, matrix.b), signY * std::hypot(matrix.c, matrix.d)};
    const double xAngle = std::atan2(signX * matrix.b, signX * matrix.a);
    degrees = toDegrees(xAngle);
    // The y axis's turn beyond the x axis's. A collapsed matrix may have an axis without
    // direction, so it gets none.
    skew = matrix.isInvertible() ? std::atan2(-signY * matrix.c, signY * matrix.d) - xAngle : 0;
}

Matrix DisplayObject::contentMatrix() const {
    // Shifts the window's corner to the object's origin before the object's own matrix applies.
    return window ? Matrix::translation(-window->x, -window->y).then(local) : local;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix matrix = contentMatrix();
    for (const DisplayObject* above = container; above; above = above->container)
        matrix = matrix.then(above->contentMatrix());
    return matrix;
}

Point DisplayObject::mouse() const {
    return globalToLocal(Stage::current().pointerPosition());
}

double DisplayObject::width() const {
    return boundsUnder(contentMatrix()).value_or(Rectangle{}).width;
}

double DisplayObject::height() const {
    return boundsUnder(contentMatrix()).value_or(Rectangle{}).height;
}

void DisplayObject::setWidth(double width) {
    const Rectangle own = getBounds(this);
    // A box turned by the matrix is width * |a| + height * |c| wide. Only the first part follows
    // the x scale; the second is passed as fixed.
    const double perScale = own.width * std::abs(std::cos(toRadians(degrees)));
    setScaleX(scaleForSize(width, own.height * std::abs(local.c), perScale, scales.x));
}

void DisplayObject::setHeight(double height) {
    const Rectangle own = getBounds(this);
    // The y axis is turned by the rotation and the skew together, so both decide how much height a
    // scale gives.
    const double perScale = own.height * std::abs(std::cos(toRadians(degrees) + skew));
    setScaleY(scaleForSize(height, own.width * std::abs(local.b), perScale, scales.y));
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
    // Going no higher than `space` keeps the result right when that, or an ancestor, has a scale of 0.
    Matrix transform;
    const DisplayObject* reached = this;
    for (; reached && reached != space; reached = reached->container)
        transform = transform.then(reached->contentMatrix());
    // `space` is not above this object, so the way leads through the top of the tree and back
    // down. A null `space` ends the climb as equal and gives the top's coordinates.
    if (reached != space)
        transform = transform.then(space->concatenatedMatrix().inverted());
    // An object without content gives an empty rectangle at its origin.
    return boundsUnder(transform).value_or(Rectangle{transform.tx, transform.ty});
}

std::optional<Rectangle> DisplayObject::boundsUnder(const Matrix& transform) const {
    if (window)
        return transform.transformBounds(*window);
    std::optional<Rectangle> bounds = contentBounds();
    if (bounds)
        bounds = transform.transformBounds(*bounds);
    if (const DisplayObjectContainer* self = asContainer())
        for (const auto& child : self->children())
            extend(bounds, child->boundsUnder(child->contentMatrix().then(transform)));
    return bounds;
}

bool DisplayObject::hitTestPoint(Point stagePoint, bool exactShape) const {
    if (!exactShape)
        return getBounds(nullptr).contains(stagePoint);
    const Matrix matrix = concatenatedMatrix();
    // An object collapsed to a line or point has no inverse and is not hit.
    return matrix.isInvertible() && covers(matrix.inverted().transform(stagePoint));
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::covers(Point point) const {
    // The point is in this object's coordinates. Window and mask come first, because they cut off
    // the children as well.
    if (!reveals(point))
        return false;
    if (contentCovers(point))
        return true;
    if (const DisplayObjectContainer* self = asContainer())
        for (const auto& child : self->children())
            if (const auto inner = child->reachedFromParent(point); inner && child->covers(*inner))
                return true;
    return false;
}

bool DisplayObject::contentCovers(Point point) const {
    const std::optional<Rectangle> bounds = contentBounds();
    return bounds && bounds->contains(point);
}

bool DisplayObject::reveals(Point point) const {
    if (window && !window->contains(point))
        return false;
    if (!stencil)
        return true;
    const Matrix fromMask = maskMatrix();
    return fromMask.isInvertible() && stencil->covers(fromMask.inverted().transform(point));
}

std::optional<Point> DisplayObject::reachedFromParent(Point point) const {
    // Hidden children and masks are not hit, and a collapsed one has no way back into its
    // coordinates.
    if (!shown || isMask() || !local.isInvertible())
        return std::nullopt;
    return contentMatrix().inverted().transform(point);
}

void DisplayObject::setAlpha(double alpha) {
    if (std::isfinite(alpha))
        colors.alphaMultiplier = alpha;
}

void DisplayObject::setFilters(Filters filters) {
    effects = std::move(filters);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    // The old mask is released before the new one is counted, so setting the same mask again
    // leaves its count as it was.
    if (stencil)
        --stencil->maskUsers;
    stencil = std::move(mask);
    if (stencil)
        ++stencil->maskUsers;
}

Matrix DisplayObject::maskMatrix() const {
    // A mask without a parent is treated as a sibling. For siblings the two own matrices suffice,
    // so an ancestor with a scale of 0 does no harm. Callers must have checked that there is a
    // mask.
    if (!stencil->container || stencil->container == container)
        return stencil->contentMatrix().then(contentMatrix().inverted());
    return stencil->concatenatedMatrix().then(concatenatedMatrix().inverted());
}

} // namespace ks::inline platform
