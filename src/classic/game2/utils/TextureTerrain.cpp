/*
 * Turns a row of heights into a textured strip of ground and finds where a place lies against its
 * surface. Since y grows downwards, a height is subtracted from the band's base line, and each
 * point becomes a column reaching down to bottomY. Baked pictures and live terrain share one
 * painting routine, so both map the texture alike. On a live terrain, init comes first because it
 * sets the band, limits and points; later changes to points, texture or line style only set
 * mustRender and show at the next render.
 */
#include "classic/game2/utils/TextureTerrain.h"

#include "math/MathEx.h"
#include "platform/core/Numbers.h"
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <cmath>

namespace ks::classic::game2 {
namespace {

/// Keeps the smoothing of a repeating texture from reaching round to its bottom row.
constexpr double TOPMOST_ROW = 0.01;

/// Two corners for each point: the top and the bottom of its column.
std::vector<Point> cornersOf(std::span<const Point> points, const TerrainBand& band) {
    // Tops get the even indices and bottoms the odd ones, an order on which trianglesOf and the
    // uvs of paintTextured rely.
    std::vector<Point> corners;
    for (const Point point : points) {
        corners.push_back({point.x, point.y - band.upperBuffer});
        corners.push_back({point.x, band.bottomY});
    }
    return corners;
}

// Splits the space between neighbouring columns into two triangles. Three points have corners 0 to
// 5 and give 0 2 1, 1 2 3, 2 4 3 and 3 4 5; fewer than two points give none.
std::vector<int> trianglesOf(std::size_t pointCount) {
    std::vector<int> indices;
    for (int top = 0; top + 2 < 2 * static_cast<int>(pointCount); top += 2)
        indices.insert(indices.end(), {top, top + 2, top + 1, top + 1, top + 2, top + 3});
    return indices;
}

/// A low column shows the middle rows of the texture, and a taller one more of them, up to all.
void paintTextured(Graphics& surface, const std::shared_ptr<BitmapData>& texture, std::span<const Point> points,
                   const TerrainBand& band) {
    // With a texture 200 high, baseHeight 60 and upperBuffer 10, the rows are 0.25 and 0.55. Flat
    // ground then has a share of 60 / 200 = 0.3 and shows the texture from 0.25 * 0.7 = 0.175 to
    // 0.55 + 0.3 * 0.45 = 0.685.
    const double upperRow = (band.baseHeight - band.upperBuffer) / texture->height();
    const double lowerRow = (band.baseHeight + band.lowerBuffer()) / texture->height();
    std::vector<Point> uvs;
    for (const Point point : points) {
        // Passes 1 where the band is wider than the texture, which the repeating fill turns into
        // another tile.
        const double u = point.x / texture->width();
        const double share = (band.bottomY - (point.y - band.upperBuffer)) / texture->height();
        uvs.push_back({u, std::max(upperRow * (1 - share), TOPMOST_ROW)});
        uvs.push_back({u, std::min(lowerRow + share * (1 - lowerRow), 1.0)});
    }
    surface.beginBitmapFill(texture, {}, true, true);
    surface.drawTriangles(cornersOf(points, band), trianglesOf(points.size()), uvs);
    surface.endFill();
}

} // namespace

double TerrainBand::lowerBuffer() const {
    return std::abs(baseHeight - upperBuffer);
}

std::vector<Point> TextureTerrain::getPointsFromYData(std::span<const double> heights, const TerrainBand& band) {
    // The first point lies at x 0 and the last at the full width: five heights over 800 are 200
    // apart. A single height would divide by zero.
    const double step = band.width / (static_cast<double>(heights.size()) - 1);
    std::vector<Point> points;
    for (const double height : heights)
        points.push_back({step * static_cast<double>(points.size()), band.baseLine() - height});
    return points;
}

void TextureTerrain::paint(Graphics& surface, std::span<const Point> points, const TerrainBand& band) {
    surface.drawTriangles(cornersOf(points, band), trianglesOf(points.size()));
}

std::shared_ptr<BitmapData> TextureTerrain::createBitmapData(const std::shared_ptr<BitmapData>& texture,
                                                             std::span<const Point> points, const TerrainBand& band) {
    // Needs at least one point, as an empty range has no minimum.
    const double top = std::ranges::min(points, {}, &Point::y).y - band.upperBuffer;
    const auto ground = make<Shape>();
    paintTextured(ground->graphics(), texture, points, band);
    // Starts out transparent, so that the space above the lower columns stays empty, and is at
    // least one pixel high.
    auto picture = std::make_shared<BitmapData>(toInt32(band.width), std::max(toInt32(band.bottomY - top), 1), true, 0);
    picture->draw(*ground, {.matrix = Matrix::translation(0, -top)});
    return picture;
}

void TextureTerrain::init(std::shared_ptr<BitmapData> texture, const TerrainBand& newBand, unsigned pointCount) {
    band = newBand;
    // The band must be set by now, because the limits and the flat points are both worked out from
    // it.
    setMinMaxHeight(0, band.bottomY);
    surface = getPointsFromYData(std::vector<double>(pointCount), band);
    setTexture(std::move(texture));
    render();
}

void TextureTerrain::tearDown() {
    graphics().clear();
    surface.clear();
    bitmapFill.reset();
    Shape::tearDown();
}

void TextureTerrain::setTexture(std::shared_ptr<BitmapData> texture) {
    bitmapFill = std::move(texture);
    mustRender = true;
}

void TextureTerrain::setMinMaxHeight(double minimum, double maximum) {
    minHeight = minimum;
    maxHeight = maximum;
}

void TextureTerrain::setPointY(std::size_t index, double y) {
    // NaN would pass through both comparisons below and end up in the surface.
    if (index >= surface.size() || std::isnan(y))
        return;
    // The greatest height gives the smallest y. With bottomY 500 and limits 20 and 300, a y of 100
    // becomes 200 and one of 490 becomes 480.
    surface[index].y = std::min(std::max(y, band.bottomY - maxHeight), band.bottomY - minHeight);
    mustRender = true;
}

void TextureTerrain::movePointY(std::size_t index, double dy) {
    if (index < surface.size())
        setPointY(index, surface[index].y + dy);
}

// Goes through the limits as well, so a minHeight above lowerBuffer() holds the points higher than
// the base line.
void TextureTerrain::flatten() {
    importYPositions(std::vector<double>(surface.size()));
}

void TextureTerrain::importYPositions(std::span<const double> heights) {
    if (heights.size() != surface.size())
        return;
    for (std::size_t i = 0; i < heights.size(); ++i)
        setPointY(i, band.baseLine() - heights[i]);
}

// The inverse of importYPositions, except that rounding may shift a point slightly on the way
// back.
std::vector<double> TextureTerrain::exportYPositions() const {
    std::vector<double> heights;
    for (const Point point : surface)
        heights.push_back(math::MathEx::roundDecimal(band.baseLine() - point.y));
    return heights;
}

std::size_t TextureTerrain::getIndexFromX(double x) const {
    const double last = static_cast<double>(surface.size()) - 1;
    // With five points over a width of 800, x 450 gives 2.25 and so index 2. A negative x gives 0.
    return x >= band.width ? surface.size() - 1 : toUint32(std::clamp(x / (band.width / last), 0.0, last));
}

std::size_t TextureTerrain::segmentAt(double x) const {
    // The last point begins no segment, so it falls back to the one before. Needs at least two
    // points, or the unsigned subtraction wraps round.
    return std::min(getIndexFromX(x), surface.size() - 2);
}

bool TextureTerrain::isAboveTerrain(double x, double y) const {
    // A place exactly on the surface does not count as above it.
    return y < getIntersectionPoint(x).y;
}

Point TextureTerrain::getIntersectionPoint(double x) const {
    const Point a = surface[segmentAt(x)], b = surface[segmentAt(x) + 1];
    // Between (400, 300) and (600, 340), x 450 gives 300 + 40 * 50 / 200 = 310.
    return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
}

void TextureTerrain::renderHorizonLine(double thickness, Rgb colour, double alpha) {
    horizonLine = LineStyle{.thickness = thickness, .paint = SolidPaint{colour, alpha}};
    mustRender = true;
}

void TextureTerrain::render(bool force) {
    // Even force draws nothing without a texture, as after tearDown.
    if (!bitmapFill || !(force || mustRender))
        return;
    mustRender = false;
    graphics().clear();
    paintTextured(graphics(), bitmapFill, surface, band);
    if (!horizonLine)
        return;
    // Comes after the fill has ended, so that the line lies on top of the ground.
    graphics().lineStyle(*horizonLine);
    graphics().moveTo(surface.front());
    for (const Point point : std::span(surface).subspan(1))
        graphics().lineTo(point);
}

} // namespace ks::classic::game2
