/*
 * Tests PolygonContains with a notched triangle and with degenerate inputs, and tests Rect
 * intersection. Points are placed inside the filled area, in the notch, outside the shape and on a
 * vertex.
 */
#include "platform/Geometry.h"

#include <gtest/gtest.h>

#include <array>

namespace tarvik {
namespace {

// A wedge like the sleep-time selector's sectors: a triangle with a notch.
constexpr std::array<Point, 4> kArrow{Point{0, 0}, Point{10, 5}, Point{0, 10}, Point{4, 5}};

// On the row y=5 the filled area runs from the notch vertex at x=4 to the tip at x=10. So {8,5} is
// inside and {1,5} is not. {10,5} is the tip vertex itself and is expected to be outside. {3,3}
// lies between the edges at x=2.4 and x=6, so it is inside.
TEST(PolygonContains, FollowsTheFilledArea)
{
    struct Case {
        const char* name;
        Point p;
        bool inside;
    } const cases[] = {
        {"inside the upper arm", {3, 3}, true},
        {"inside the tip", {8, 5}, true},
        {"in the notch", {1, 5}, false},
        {"left of the shape", {-1, 5}, false},
        {"beyond the tip", {10, 5}, false},
        {"below the shape", {3, 11}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PolygonContains(kArrow, c.p), c.inside) << c.name;
}

// Fewer than three points enclose no area. An empty span and a two-point segment both give false,
// even for a point lying on the segment.
TEST(PolygonContains, DegeneratePolygonsContainNothing)
{
    EXPECT_FALSE(PolygonContains(std::span<const Point>{}, {0, 0}));
    const std::array<Point, 2> line{Point{0, 0}, Point{5, 5}};
    EXPECT_FALSE(PolygonContains(line, {2, 2}));
}

// Rects are given as left, top, right, bottom. {10,0,20,10} shares only the edge x=10 with a, so
// the intersection is empty. {5,5,20,20} overlaps a in {5,5,10,10}.
TEST(Rect, IntersectionOfDisjointRectsIsEmpty)
{
    const Rect a{0, 0, 10, 10};
    EXPECT_TRUE(a.Intersected({10, 0, 20, 10}).IsEmpty()); // touching edges do not overlap
    EXPECT_EQ(a.Intersected({5, 5, 20, 20}), (Rect{5, 5, 10, 10}));
}

} // namespace
} // namespace tarvik
