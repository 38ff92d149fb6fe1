/*
 * Checks the map's graph of nodes: how links and tags are kept, how the search picks a way, and
 * how avatars, backgrounds and links behave on screen. The fixture starts a kernel without a
 * stage, and its helpers restore nodes from bundles as a saved map would and turn a found way into
 * a string of tags. The order in which nodes are added is part of several tests, since links
 * depend on it.
 */
#include "MapFixture.h"
#include "common/campaign/Rank.h"
#include "engine/display/DisplayObjectRenderer.h"
#include "engine/dynamics/EntityBundle.h"
#include "engine/managers/EntityManager.h"
#include "engine/managers/ViewManager.h"
#include "engine/views/DisplayObjectView.h"
#include "maps/dynamics/Avatar.h"
#include "maps/dynamics/MapAreaNode.h"
#include "maps/dynamics/MapKingdomBackground.h"
#include "maps/dynamics/TrailNode.h"
#include "platform/display/Graphics.h"

namespace ks::test {
namespace {

using namespace maps;
using engine::Bundle;

struct MapGraph : MapFixture {
    MapGraph() { kernel->init(); }
    // The kernel is destroyed here, while the base fixture still stands, and not left to the
    // release of the pointer.
    ~MapGraph() override { kernel->destroy(); }

    /// Restores a node and adds it. Its links to later nodes are resolved as they come.
    template <class Kind = MapAreaNode>
    Kind& add(const char* tag, Texts neighbors = {}, Point place = {}) {
        Bundle saved{{"tag", tag}, {"x", place.x}, {"y", place.y}};
        saved.putStringArray("neighbors", std::move(neighbors));
        const auto made = kernel->entityManager->create<Kind>({}, true, false);
        made->restore(saved);
        // Added only after the restore, so its tag and neighbors are already set when the kernel
        // links it.
        kernel->entityManager->add(made);
        return *made;
    }

    // Joins the tags of all stops, both ends included, so a way from c over a to b reads "cab". No
    // way gives an empty text.
    std::string way(Node& from, Node& to) const {
        std::string tags;
        for (const auto& stop : kernel->aStar(from, to, Avatar::getHeuristics, Avatar::getDistance))
            tags += stop->tag;
        return tags;
    }

    std::shared_ptr<MapKernel> kernel = make<MapKernel>(nullptr, 15);
};

TEST_F(MapGraph, ListingALaterNodeLinksBothWaysAndListingAnEarlierOneDoesNot) {
    Node& a = add("a", {"b", "nowhere", "b"});
    Node& b = add("b");
    Node& c = add("c", {"a"});

    // The second "b" is dropped, while "nowhere" stays as a tag although no node answers to it;
    // neighbors() lists only nodes that exist.
    EXPECT_EQ(a.neighborTags, (Texts{"b", "nowhere"}));
    EXPECT_EQ(a.neighbors(), std::vector<Node*>{&b});
    EXPECT_EQ(b.neighborTags, Texts{"a"});
    EXPECT_EQ(way(c, b), "cab");
    // c lists a, but a was there first and gets no link back, so c can be left but not reached.
    EXPECT_EQ(way(b, c), "");
}

TEST_F(MapGraph, RetaggingKeepsTheLinksAndRemovalDropsThem) {
    Node& a = add("a");
    Node& b = add("b", {"a"});
    Node& c = add("c", {"a", "b"});

    kernel->tagNode(a, "z");
    EXPECT_EQ(kernel->getAllNodeTags(), (Texts{"b", "c", "z"}));
    EXPECT_EQ(c.neighborTags, (Texts{"b", "z"}));
    // a was added with no neighbors of its own. After the new tag it is linked back to both nodes
    // that list it.
    EXPECT_EQ(a.neighborTags, (Texts{"b", "c"}));
    // Nodes are kept in the order of their tags, so the change from "a" to "z" moves this one to
    // the end.
    EXPECT_EQ(kernel->nodes().back().get(), &a);

    // Holds the node past its removal; without this the tag could not be read on the next lines.
    const auto removed = shared(&a);
    kernel->entityManager->remove(removed, false);
    EXPECT_EQ(removed->tag, "");
    EXPECT_EQ(b.neighborTags, Texts{});
    EXPECT_EQ(c.neighbors(), std::vector<Node*>{&b});
}

TEST_F(MapGraph, TheLaterOfTwoNodesOwnsTheirTag) {
    Node& earlier = add("a");
    Node& later = add("a");
    // Untagging the node that lost the tag must not take it from the node that now holds it.
    kernel->untagNode(earlier);
    EXPECT_EQ(kernel->getNode("a"), &later);
}

TEST_F(MapGraph, ANodeSavesDegreesAndPrefersItsTagToItsLabel) {
    const auto made = kernel->entityManager->create<LevelNode>("dizero1");
    made->restore({{"label", "old"}, {"tag", "new"}, {"rotation", 90}, {"levelName", "snow_3"}});
    EXPECT_NEAR(made->rotation, toRadians(90), 1e-4);
    EXPECT_EQ(made->level->prettyName, "Castle snow_3");

    Bundle saved;
    made->save(saved);
    // The label is read when there is no tag but is never written back, so it is missing from
    // these keys.
    EXPECT_EQ(saved.getAllKeys(), (Texts{"levelName", "neighbors", "rotation", "tag", "x", "y"}));
    EXPECT_EQ(saved.getString("tag"), "new");
    EXPECT_NEAR(saved.getDouble("rotation"), 90, 1e-3);
}

TEST_F(MapGraph, TheSearchTakesTheCheapestWayAndTheFirstOfEqualOnes) {
    Node& a = add("a", {"d", "b", "c"}, {0, 0});
    add("b", {"d"}, {50, 10});
    add("c", {"d"}, {50, -10});
    Node& d = add("d", {}, {100, 0});

    // By plain length the direct link of 100 would beat the way over b, about 51 twice, so the
    // expected answer shows that the search does not go by plain length. b and c lie as mirror
    // images and cost the same; b comes first.
    EXPECT_EQ(way(a, d), "abd");
    EXPECT_EQ(way(a, a), "");
    EXPECT_TRUE(kernel->aStar(a, d, {}, Avatar::getDistance).empty());
}

TEST_F(MapGraph, AnAvatarWalksATrailAtAnEvenPace) {
    Node& a = add("a", {"t"}, {0, 0});
    TrailNode& trail = add<TrailNode>("t", {"b"});
    Node& b = add("b", {}, {500, 0});
    Bundle points;
    // Only "500,0" and "500,-500" are pairs of numbers, so two points remain.
    points.putStringArray("points", {"500,0", "7", "1,2,3", "500,-500"});
    trail.prototype(points);
    trail.setRotation(toRadians(90));
    trail.node1 = &b;
    trail.node2 = &a;
    ASSERT_EQ(trail.points.size(), 2u);

    const auto avatar = kernel->entityManager->create<Avatar>();
    avatar->setNode(b);
    EXPECT_TRUE(avatar->onNode());
    avatar->setNode(a);
    // Sent back while still walking, the avatar ignores the order and arrives at a, as the end of
    // the test shows.
    avatar->setNode(b);
    // Turned by 90 degrees, the points lie at 0,500 and 500,500. The first leg from b at 500,0 to
    // 0,500 is about 707 long, and its middle is 250,250. Getting there in 707 ms means about 500
    // units a second.
    drive::wait(707);
    EXPECT_NEAR(avatar->x, 250, 20);
    EXPECT_NEAR(avatar->y, 250, 20);

    ASSERT_TRUE(drive::waitUntil([&] { return !avatar->isMoving(); }));
    EXPECT_EQ(avatar->curNode(), &a);
    EXPECT_TRUE(avatar->onNode());
    EXPECT_EQ(Global::savedMapNode(), "a");
}

TEST_F(MapGraph, ABackgroundPansOnlyToColumnsThatItHas) {
    const auto background = kernel->entityManager->create<MapBackground>("swamp");
    background->columns = 2;
    int arrivals = 0;
    for (int pan = 0; pan < 2; ++pan) {
        background->panRight(1, unowned([&] { ++arrivals; }));
        // Long enough for a pan to end before the next one is asked for.
        drive::wait(1100);
    }
    background->setCurColumn(2);
    // Two columns leave room for one step to the right, so only the first pan calls back and x
    // stays one step along.
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(background->x, -1545);
}

TEST_F(MapGraph, TheKingdomShowsThePlayersRank) {
    Global::rank().setLevel(7);
    const auto kingdom = kernel->entityManager->create<MapKingdomBackground>("kingdom");
    const auto picture = kingdom->rendererAs<engine::DisplayObjectRenderer>()->displayObject();
    // The cast to a reference throws if the picture is no clip, so a wrong kind of art fails here
    // too.
    EXPECT_EQ(dynamic_cast<MovieClip&>(*picture).currentFrame(), 7);
}

TEST_F(MapGraph, OnlyTheEditorDrawsLinks) {
    const auto view = make<engine::DisplayObjectView>(0, 0, 800, 600);
    kernel->viewManager->add(view);
    add("a", {"b"}, {0, 0});
    add("b", {}, {100, 0});
    for (const bool editing : {false, true}) {
        // The link from a to b exists in both rounds, so only this flag can account for the
        // difference in what is drawn.
        kernel->isEditing = editing;
        kernel->update();
        EXPECT_EQ(view->drawLayer->graphics().empty(), !editing);
    }
}

} // namespace
} // namespace ks::test
