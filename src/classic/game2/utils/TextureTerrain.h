#pragma once

#include "classic/game2/utils/KPS2Globals.h"
#include "platform/display/Shape.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace ks::inline platform {
class BitmapData;
}

namespace ks::classic::game2 {

/// The space in which ground lies. As constructed it is that of a castle.
struct TerrainBand {
    double width = KPS2Globals::worldArea.width;
    double bottomY = KPS2Globals::worldArea.height;
    /// How far the picture of flat ground reaches above the bottom.
    double baseHeight = KPS2Globals::terrainHeight;
    /// How much of the picture shows above the line on which things stand.
    double upperBuffer = KPS2Globals::terrainHorizonHeight;

    double lowerBuffer() const;
    /// The y of a point of height 0.
    double baseLine() const { return bottomY - lowerBuffer(); }
};

/// Ground as a row of evenly spaced points above a textured band. Levels bake it once, through the static functions;
/// the builder owns a live one and moves its points.
class TextureTerrain : public Shape {
public:
    /// Needs at least two heights.
    static std::vector<Point> getPointsFromYData(std::span<const double> heights, const TerrainBand& band = {});
    using Shape::paint;
    /// Draws the band with the fill that the caller has begun.
    static void paint(Graphics& surface, std::span<const Point> points, const TerrainBand& band = {});
    /// A picture as wide as the band, from its highest place down to its bottom.
    static std::shared_ptr<BitmapData> createBitmapData(const std::shared_ptr<BitmapData>& texture,
                                                        std::span<const Point> points, const TerrainBand& band = {});

    /// Starts flat, and draws itself.
    void init(std::shared_ptr<BitmapData> texture, const TerrainBand& band = {},
              unsigned pointCount = KPS2Globals::terrainPoints);
    void setTexture(std::shared_ptr<BitmapData> texture);
    /// Limits, measured from the bottom, for the points that move from now on.
    void setMinMaxHeight(double minimum, double maximum);

    const std::vector<Point>& points() const { return surface; }
    double bufferY() const { return band.upperBuffer; }

    /// These ignore an index that is out of range.
    void setPointY(std::size_t index, double y);
    void movePointY(std::size_t index, double dy);
    void flatten();
    /// Ignores a list that has not one height for each point.
    void importYPositions(std::span<const double> heights);
    /// Cut to one decimal.
    std::vector<double> exportYPositions() const;

    /// Of the last point at or left of x, or the first point.
    std::size_t getIndexFromX(double x) const;
    /// Beyond either end, the ground goes on along its last segment.
    bool isAboveTerrain(double x, double y) const;
    Point getIntersectionPoint(double x) const;

    /// From now on a line is drawn through the points.
    void renderHorizonLine(double thickness, Rgb colour, double alpha);
    /// Draws again if anything has changed.
    void render(bool force = false);

protected:
    void tearDown() override;

private:
    std::size_t segmentAt(double x) const;

    TerrainBand band;
    std::vector<Point> surface;
    std::shared_ptr<BitmapData> bitmapFill;
    double minHeight = 0, maxHeight = 0;
    std::optional<LineStyle> horizonLine;
    bool mustRender = false;
};

} // namespace ks::classic::game2
