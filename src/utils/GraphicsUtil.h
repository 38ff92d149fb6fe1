#pragma once

#include "platform/display/Graphics.h"

#include <span>
#include <vector>

namespace ks::utils {

/// Shapes that `Graphics` lacks. Each only adds to the path: line style and fill are the caller's. (x, y) is the centre
/// or the start, and angles are radians, clockwise on the screen.
struct GraphicsUtil {
    static void drawCircleWedge(Graphics& surface, double x, double y, double radius, double arc,
                                double startAngle = 0);
    static void drawEllipse(Graphics& surface, double x, double y, double radiusX, double radiusY, double rotation = 0);
    static void drawRect(Graphics& surface, double x, double y, double width, double height, double rotation = 0);
    /// Its first tip points up.
    static void drawStar(Graphics& surface, double x, double y, double radius, int points = 5, double rotation = 0,
                         double innerRatio = 0.382);
    /// A regular polygon.
    static void drawPolygonBlob(Graphics& surface, double x, double y, int sides, double radius, double rotation = 0);
    static void drawPolygon(Graphics& surface, double x, double y, std::span<const Point> points, double rotation = 0);
    static void drawArrow(Graphics& surface, double x, double y, double length = 50, double headSize = 10,
                          double angle = 0);
    static void drawDashedLine(Graphics& surface, Point start, double angle, double dashLength, double gapLength,
                               int count);

    /// Evenly spaced colours across the box whose top left corner is (tx, ty). Missing alphas are 1.
    static void simpleGradientFill(Graphics& surface, double width, double height, const std::vector<Rgb>& colours,
                                   const std::vector<double>& alphas = {}, double rotation = 0, double tx = 0,
                                   double ty = 0, bool linear = true);
    /// The same, as the paint of the current line style.
    static void simpleLineGradientFill(Graphics& surface, double width, double height, const std::vector<Rgb>& colours,
                                       const std::vector<double>& alphas = {}, double rotation = 0, double tx = 0,
                                       double ty = 0, bool linear = true);
};

} // namespace ks::utils
