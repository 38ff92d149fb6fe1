#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/ColorTransform.h"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace ks::inline platform {

class BitmapData;

struct SolidPaint {
    Rgb color = 0;
    double alpha = 1;
};

struct GradientStop {
    double position = 0; ///< 0 to 1
    Rgb color = 0;
    double alpha = 1;
};

/// Before `matrix`, a linear gradient runs from x -1 to x 1 and a radial one fills the unit circle.
/// The end colours go on beyond that.
struct GradientPaint {
    enum class Kind { Linear, Radial };

    Kind kind = Kind::Linear;
    std::vector<GradientStop> stops;
    Matrix matrix;

    /// The matrix that turns a gradient by `radians` and fits it to `box`.
    static Matrix fitting(const Rectangle& box, double radians = 0);
};

struct BitmapPaint {
    std::shared_ptr<BitmapData> bitmap;
    /// From the bitmap's units to the drawing's.
    Matrix matrix;
    bool repeat = true;
    bool smooth = false;
};

using Paint = std::variant<SolidPaint, GradientPaint, BitmapPaint>;

struct LineStyle {
    enum class Cap { Round, Square, None };
    enum class Join { Round, Miter, Bevel };

    /// A line is never drawn thinner than a pixel, so 0 is a hairline.
    double thickness = 0;
    Paint paint;
    /// Whether the thickness follows the object's scale. If not, it is in stage units.
    bool scales = true;
    Cap cap = Cap::Round;
    Join join = Join::Round;
    double miterLimit = 3;
};

struct PathSegment {
    enum class Verb { Move, Line, Curve };

    Verb verb;
    Point to;
    Point control; ///< of a quadratic curve
};

/// Starts with a Move.
using Path = std::vector<PathSegment>;

/// Filled by the even-odd rule; each open part of the path counts as closed.
struct FillFigure {
    Paint paint;
    Path path;
};

/// A part of the path that ends where it began is joined there.
struct StrokeFigure {
    LineStyle style;
    Path path;
};

/// Three corners to a triangle. With `uvs`, one for each corner, they place a bitmap paint instead of its
/// matrix: (1, 1) is the bitmap's far corner.
struct TriangleFigure {
    Paint paint;
    std::vector<Point> corners;
    std::vector<Point> uvs;
};

/// One recorded element of a vector drawing.
using Figure = std::variant<FillFigure, StrokeFigure, TriangleFigure>;

/// The parts of a path as polylines that stray from its curves by at most `tolerance`.
std::vector<std::vector<Point>> flatten(const Path& path, double tolerance);
/// The same into `lines`, whose room is used again.
void flatten(const Path& path, double tolerance, std::vector<std::vector<Point>>& lines);

/// None for a figure that draws nothing.
std::optional<Rectangle> boundsOf(const Figure& figure);

/// By shape alone: a fully transparent paint covers as much as any other.
bool covers(const Figure& figure, Point point);

} // namespace ks::inline platform
