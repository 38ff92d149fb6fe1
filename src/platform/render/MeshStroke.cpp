#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace ks::inline platform {
namespace {

/// Up to this miter length a corner looks the same whatever its join.
constexpr double GENTLE_MITER = 1.05;

double lengthOf(Point vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

Point turned(Point vector, double radians) {
    const double cos = std::cos(radians), sin = std::sin(radians);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

/// Builds a stroke as a ladder: each rung crosses the line, and is joined to the last by a solid middle and two
/// sides that fade over the smoothing strip. Without a strip the sides are left out and the edges stay hard.
class Ladder {
public:
    Ladder(Mesh& mesh, const LineStyle& style, double width, double strip)
        : mesh(mesh), style(style), width(width), strip(strip), solidReach(std::max(width - strip, 0.0) / 2),
          coverage(strip > 0 ? std::min(width / strip, 1.0) : 1) {}

    /// `forwards` is 1 at the end of the line and -1 at its start.
    void cap(Point at, Point normal, double forwards) {
        const Point away = Point{-normal.y, normal.x} * forwards;
        const int steps = style.cap == LineStyle::Cap::Round ? stepsAround(std::numbers::pi / 2) : 1;
        for (int step = 0; step <= steps; ++step) {
            const double outwards = static_cast<double>(forwards > 0 ? step : steps - step) / steps;
            if (style.cap == LineStyle::Cap::Round) {
                const Point along = away * std::sin(outwards * std::numbers::pi / 2);
                const Point across = normal * std::cos(outwards * std::numbers::pi / 2);
                rung(at, along + across, along - across);
            } else {
                const double reach = style.cap == LineStyle::Cap::Square ? width / 2 : 0;
                rung(at + away * (reach + outwards * strip - strip / 2), normal, normal * -1, 1 - outwards);
            }
        }
    }

    void corner(Point previous, Point at, Point next) {
        const Point before = sidewaysOf(previous, at), after = sidewaysOf(at, next);
        const Point miter = miterOf(before, after);
        const double turn =
            std::atan2(before.x * after.y - before.y * after.x, before.x * after.x + before.y * after.y);
        const double miterLength = 1 / std::max(std::cos(turn / 2), 1e-6);
        if (miterLength <= (style.join == LineStyle::Join::Miter ? style.miterLimit : GENTLE_MITER)) {
            rung(at, miter, miter * -1);
            return;
        }

        // The outer side sweeps around the corner, while the inner side rests where the two edges meet.
        const double outerSide = turn > 0 ? 1 : -1;
        const double room = std::min(lengthOf(at - previous), lengthOf(next - at)) / (solidReach + strip);
        const bool edgesMeet = miterLength <= std::hypot(room, 1.0);
        const int steps = style.join == LineStyle::Join::Round ? stepsAround(std::abs(turn)) : 1;
        for (int step = 0; step <= steps; ++step) {
            const Point outer = turned(before, turn * step / steps) * outerSide;
            const Point inner = edgesMeet ? miter * -outerSide : outer * -1;
            rung(at, outerSide > 0 ? outer : inner, outerSide > 0 ? inner : outer);
        }
    }

    void close() { connect(*first); }

private:
    using Rung = std::array<MeshCorner, 4>;
    /// Between the rungs' inner corners; the sides are on either hand of it.
    static constexpr std::size_t SOLID_MIDDLE = 1;

    int stepsAround(double radians) const {
        constexpr double MOST_STEPS = 48;
        return static_cast<int>(std::clamp(std::ceil(radians * std::sqrt(width)), 1.0, MOST_STEPS));
    }

    void rung(Point at, Point left, Point right, double strength = 1) {
        connect({{{at + left * (solidReach + strip), 0},
                  {at + left * solidReach, coverage * strength},
                  {at + right * solidReach, coverage * strength},
                  {at + right * (solidReach + strip), 0}}});
    }

    void connect(const Rung& next) {
        if (!first)
            first = next;
        else
            for (std::size_t i = 0; i + 1 < next.size(); ++i)
                if (strip > 0 || i == SOLID_MIDDLE)
                    mesh.push_back({last[i], last[i + 1], next[i + 1], next[i]});
        last = next;
    }

    Mesh& mesh;
    const LineStyle& style;
    double width;
    double strip;
    double solidReach;
    double coverage;
    std::optional<Rung> first;
    Rung last;
};

} // namespace

void appendStroke(Mesh& mesh, const Contour& contour, const LineStyle& style, double width, double strip) {
    const std::vector<Point>& points = contour.points;
    const std::size_t count = points.size();
    if (count == 0)
        return;

    Ladder ladder(mesh, style, width, strip);
    if (contour.closed && count >= 3) {
        for (std::size_t i = 0; i < count; ++i)
            ladder.corner(points[(i + count - 1) % count], points[i], points[(i + 1) % count]);
        ladder.close();
        return;
    }
    const std::size_t neighbour = std::min<std::size_t>(1, count - 1);
    ladder.cap(points.front(), sidewaysOf(points.front(), points[neighbour]), -1);
    for (std::size_t i = 1; i + 1 < count; ++i)
        ladder.corner(points[i - 1], points[i], points[i + 1]);
    ladder.cap(points.back(), sidewaysOf(points[count - 1 - neighbour], points.back()), 1);
}

} // namespace ks::inline platform
