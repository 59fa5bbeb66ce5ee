/*
 * Paints scenes without a display and checks the pixels, the size of the repainted areas and the
 * bytes held in the cache. Pictures are judged against colours worked out by hand, against Qt's
 * own painter, or against Image::capture, which draws a node without a Renderer. Scenes hang on
 * the stage that stage() returns, while a Renderer reports the areas that changed since its own
 * previous paint, so a test that measures a change first paints to settle the scene. The last two
 * tests let Meddler change a random scene and compare two ways of painting it after every round of
 * changes.
 */
#include "platform/render/Renderer.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/StrokeLayer.h"
#include "platform/host/HeadlessHost.h"
#include "platform/render/Compositor.h"
#include "platform/render/QtConvert.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr Color white = Color::rgb(0xFFFFFF), black = Color::rgb(0), red = Color::rgb(0xFF0000),
                blue = Color::rgb(0x0000FF);
constexpr int side = 300;

// The largest difference in one channel. Alpha is left out, so pictures are compared by colour
// alone.
int gap(Color a, Color b)
{
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

// Compares over the size of `a`, so `b` must be at least as large. Equal raw pixels skip the
// slower look at their channels, and the first pixel too far apart ends the search.
testing::AssertionResult alike(const Image& a, const Image& b, int tolerance)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixels().pixel(x, y) != b.pixels().pixel(x, y) && gap(a.pixel(x, y), b.pixel(x, y)) > tolerance)
                return testing::AssertionFailure()
                       << gap(a.pixel(x, y), b.pixel(x, y)) << " apart at " << x << "," << y;
    return testing::AssertionSuccess();
}

std::shared_ptr<Shape> shapeOf(std::vector<Figure> figures)
{
    return Shape::make(std::make_shared<ShapeData>(std::move(figures)));
}

std::shared_ptr<Shape> box(const Rect& area, Color color)
{
    return Shape::filled(Path::rectangle(area), color);
}

class Rendering : public testing::Test {
protected:
    template <class T>
    std::shared_ptr<T> shown(std::shared_ptr<T> node)
    {
        stage().add(node);
        return node;
    }

    // Paints what is pending before it looks, so a paintedPixels() that follows counts just the
    // changes made after this call. The 2 levels of slack absorb rounding in blends.
    testing::AssertionResult shows(int x, int y, Color color)
    {
        renderer.paint(stage());
        const Color found = renderer.frame().pixel(x, y);
        return testing::AssertionResult(gap(found, color) <= 2) << "found " << std::hex << found.toRgb();
    }

    // Painting is part of the measurement: a second call with no change in between gives 0.
    long long paintedPixels()
    {
        long long total = 0;
        for (const PixelRect& area : renderer.paint(stage()))
            total += area.area();
        return total;
    }

    /// Paints enough frames for the cache to take the node in.
    static void slide(Node& node, Renderer& painter)
    {
        // The node ends up 10 pixels further right, which callers must reckon with when they
        // choose the pixels to look at.
        for (int frame = 0; frame < 10; ++frame) {
            node.moveBy({1, 0});
            painter.paint(stage());
        }
    }

    // Declared before the renderer, so it is built first and destroyed last.
    HeadlessHost host{{.screen = {side, side}}};
    Renderer renderer{side, side};
};

TEST_F(Rendering, ABitmapAtAnyScaleAndAngleLooksAsQtDrawsIt)
{
    const Gradient glow{Gradient::Kind::Radial, {20, 15}, {70, 15}, {{0, red}, {1, blue}}};
    const Image picture = Image::capture(*shapeOf({{Path::rectangle({0, 0, 60, 40}), glow}}), 60, 40);
    // The first matrix pushes the picture over the right and top edges of the frame, and the last
    // one mirrors it and turns it by a right angle. That turn leaves a * b near zero, so it is
    // held to the tight tolerance of 3, while the turn by 30 gets the loose one.
    for (const Matrix& matrix : {Matrix::translation({250, -10}), Matrix::placing({20, 30}, 4, 0.75, 0),
                                 Matrix::placing({150, 20}, 3, 2, 30), Matrix::placing({200, 200}, -1, 1.5, 90)}) {
        QImage expected(side, side, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setTransform(toQt(matrix));
        painter.drawImage(0, 0, picture.pixels());
        // The painter has to let go of the image before the image is read.
        painter.end();

        const auto holder = Clip::make();
        holder->add(Bitmap::make(picture));
        // Slanting edges are smoothed a little differently.
        EXPECT_TRUE(alike(Image::capture(*holder, side, side, matrix), Image(expected),
                          std::abs(matrix.a * matrix.b) > 0.01 ? 70 : 3));
    }
}

TEST_F(Rendering, FillsPathsAsQtDoes)
{
    const Path ring = Path::circle({100, 100}, 150).append(Path::circle({110, 90}, 40));
    const std::vector<Gradient::Stop> stops{{0.1F, red}, {0.5F, blue.withAlpha(0.5)}, {1, black}};
    // The same ring comes with both fill rules, since the inner circle is a hole under one and may
    // be filled under the other. The triangle reaches far outside the frame, so its edges have to
    // be cut to it.
    const Figure figures[] = {
        {ring, red},
        {Path(ring).setFillRule(Path::FillRule::EvenOdd), blue.withAlpha(0.5)},
        {Path().moveTo({-500, 20}).lineTo({900, 60}).lineTo({100, 4000}), Gradient{{}, {0, 0}, {200, 90}, stops}},
        {ring, Gradient{Gradient::Kind::Radial, {100, 100}, {100, 220}, stops}},
        {Path::rectangle({20.5, 20, 200, 200}), Gradient{{}, {0, 20}, {0, 220}, stops}},
        {Path().moveTo({20, 20}).cubicTo({300, 0}, {0, 300}, {250, 250}), std::nullopt, Stroke{blue, 18}},
    };
    for (const Matrix& matrix : {Matrix{}, Matrix::placing({250, 20}, -0.8, 1.2, -20)}) {
        // Taken by reference, since the failure message works out the index of the figure from its
        // address.
        for (const Figure& figure : figures) {
            QImage expected(side, side, QImage::Format_RGB32);
            expected.fill(Qt::white);
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setTransform(toQt(matrix));
            // A QPainter starts with a thin black pen, so a figure without a stroke has to switch
            // it off or Qt would outline it.
            painter.setPen(figure.stroke ? toQt(*figure.stroke) : Qt::NoPen);
            painter.setBrush(figure.fill ? toQt(*figure.fill) : Qt::NoBrush);
            painter.drawPath(toQt(figure.path));
            painter.end();
            // Curves are cut into different straight pieces, which moves an edge by a fraction of a pixel.
            EXPECT_TRUE(alike(Image::capture(*shapeOf({figure}), side, side, matrix).scaled(side / 5, side / 5),
                              Image(expected).scaled(side / 5, side / 5), 16))
                << &figure - figures;
        }
    }
}

TEST_F(Rendering, PaintsOnlyWhatChanged)
{
    const auto square = shown(box({0, 0, 20, 20}, red));
    const auto offScreen = shown(box({-90, 0, 20, 20}, red));
    const auto unseen = shown(box({50, 50, 20, 20}, red));
    unseen->setAlpha(0);
    // The first paint covers the whole frame, and the sum is exact, so no area is counted twice.
    EXPECT_EQ(paintedPixels(), side * side);
    EXPECT_EQ(paintedPixels(), 0);

    // Moves that cannot be seen must cost nothing: the first box goes from -90 to -85 and still
    // ends left of the frame, and the other has alpha 0.
    offScreen->moveBy({5, 5});
    unseen->moveBy({5, 5});
    EXPECT_EQ(paintedPixels(), 0);

    // Where it was and where it is, each 22 pixels wide, in the cells of 8 pixels in which areas are painted.
    square->moveBy({200, 200});
    // The new place, with a pixel to spare on either side, runs from 199 to 221. Widened to cells
    // of 8 that is 192 to 224, hence 32 a side.
    EXPECT_LE(paintedPixels(), 2 * 32 * 32);
    EXPECT_TRUE(shows(10, 10, white));
    EXPECT_TRUE(shows(210, 210, red));
}

// The shelf never moves, so its art may be reused from frame to frame. Two changes must still get
// through: a tint set two levels down, and the movement of a mask that lives in a different clip
// from the box it masks.
TEST_F(Rendering, ArtAtRestShowsWhatChangesWithinItAndWhereTheHolderOfItsMaskMoves)
{
    const auto shelf = shown(Clip::make());
    const auto jar = Clip::make();
    shelf->add(jar);
    jar->add(box({20, 20, 40, 40}, red));
    const auto masked = box({100, 100, 80, 80}, blue);
    shelf->add(masked);
    const auto holder = shown(Clip::make());
    const auto mask = box({100, 100, 20, 20}, black);
    holder->add(mask);
    masked->setMask(mask);
    // Ten frames in which the holder alone moves, so that the shelf has been at rest for a while
    // before the tint changes.
    slide(*holder, renderer);
    jar->childAt(0)->setTint(blue);
    slide(*holder, renderer);
    EXPECT_TRUE(shows(30, 30, blue));
    // The mask has slid 20 pixels to the right.
    EXPECT_TRUE(shows(135, 110, blue));
    // This pixel lay under the mask at its first place, 100 to 120, but not at its last, 120 to
    // 140.
    EXPECT_TRUE(shows(115, 110, white));
}

TEST_F(Rendering, ManyChangesAtOnceArePaintedToo)
{
    std::vector<std::shared_ptr<Shape>> dots;
    for (int i = 0; i < 450; ++i)
        dots.push_back(shown(box({double(i % 30 * 10), double(i / 30 * 20), 4, 4}, red)));
    renderer.paint(stage());
    for (const auto& dot : dots)
        dot->moveBy({3, 5});
    // However many separate areas 450 moved dots give, painting them must not cost more than
    // painting the frame once.
    EXPECT_LE(paintedPixels(), side * side);
    EXPECT_TRUE(alike(renderer.frame(), Image::capture(stage(), side, side), 0));
}

// Children, or figures of one shape, are put together first and faded after that, so red never
// shines through the blue above it. Fading each by itself would give about (128, 64, 191) where
// they overlap, instead of the expected (128, 128, 255).
TEST_F(Rendering, FadesAGroupAsAWhole)
{
    const auto group = shown(Clip::make());
    group->add(box({0, 0, 50, 50}, red));
    group->add(box({20, 0, 50, 50}, blue));
    const auto shape = shown(shapeOf({{Path::rectangle({0, 100, 50, 50}), red}, {Path::circle({30, 120}, 20), blue}}));
    group->setAlpha(0.5);
    shape->setAlpha(0.5);
    EXPECT_TRUE(shows(30, 20, white.mixed(blue, 0.5)));
    EXPECT_TRUE(shows(30, 120, white.mixed(blue, 0.5)));
}

TEST_F(Rendering, TintsNestAndKeepAlpha)
{
    const auto group = shown(Clip::make());
    const auto square = box({0, 0, 50, 50}, black);
    // Captured before the square gets its tint, so the bitmap holds plain black and is tinted
    // once, like the square.
    const auto bitmap = Bitmap::make(Image::capture(*square, 50, 50));
    bitmap->setX(100);
    for (const NodePtr& node : {NodePtr(square), NodePtr(bitmap)}) {
        group->add(node);
        node->setTint(red, 0.5);
    }
    group->add(box({200, 0, 50, 50}, black.withAlpha(0.5)));
    group->setTint(blue, 0.25);
    // The node's own tint goes first and the group's goes on top: black becomes (128, 0, 0), then
    // about (96, 0, 64). The other order would give a different colour.
    EXPECT_TRUE(shows(20, 20, black.mixed(red, 0.5).mixed(blue, 0.25)));
    EXPECT_TRUE(shows(120, 20, black.mixed(red, 0.5).mixed(blue, 0.25)));
    group->setTint(blue);
    // A full tint replaces the colour but not the alpha, so the half-clear black box turns into
    // half-clear blue.
    EXPECT_TRUE(shows(220, 20, white.mixed(blue, 0.5)));
}

// A mask counts by its outline alone. Its colour, its alpha and whether it is visible make no
// difference, so a faint red box that is hidden and has alpha 0 still lets the page through in
// full.
TEST_F(Rendering, MasksWhateverTheMasksLookAndDrawsItAgainOnceReleased)
{
    const auto page = shown(box({0, 0, side, side}, black));
    const auto mask = shown(Clip::make());
    page->setMask(mask);
    EXPECT_TRUE(shows(20, 20, white)) << "an empty mask shows nothing";

    mask->add(box({10, 10, 20.5, 20}, red.withAlpha(0.2)));
    mask->hide();
    mask->setAlpha(0);
    EXPECT_TRUE(shows(20, 20, black));
    // The box ends at 30.5, so it covers half of this pixel and half of the page shows.
    EXPECT_TRUE(shows(30, 20, white.mixed(black, 0.5)));
    EXPECT_TRUE(shows(40, 20, white));

    const auto strokes = StrokeLayer::make();
    mask->add(strokes);
    strokes->begin({100, 100}, blue, 20);
    EXPECT_TRUE(shows(105, 100, black));
    strokes->lineTo({130, 100});
    // The new piece spans about 90 to 140 by 90 to 110. Even in cells of 8 that stays below the
    // limit, whereas repainting the whole page would not.
    EXPECT_LT(paintedPixels(), 60 * 30);
    EXPECT_TRUE(shows(130, 100, black));

    page->setMask(nullptr);
    mask->show();
    mask->setAlpha(1);
    EXPECT_TRUE(shows(40, 20, black));
    // Once released, the mask is drawn as ordinary art again, above the page because it was added
    // later.
    EXPECT_TRUE(shows(130, 100, blue));
}

TEST_F(Rendering, WindowsConfineTheChildren)
{
    const auto viewport = shown(Clip::make());
    viewport->add(box({-500, -500, 1000, 1000}, black));
    viewport->setWindow(Path::rectangle({100, 100, 100, 100}));
    EXPECT_TRUE(shows(100, 100, black));
    // The window runs from 100 up to but not including 200, so pixel 200 is the first one outside.
    EXPECT_TRUE(shows(200, 150, white));

    viewport->setWindow(Path::roundedRectangle({100, 100, 100.5, 100}, 30));
    // The corner is an arc of radius 30 around (130, 130), and this pixel is about 39 away from
    // that centre.
    EXPECT_TRUE(shows(102, 102, white));
    EXPECT_TRUE(shows(200, 150, white.mixed(black, 0.5)));
}

TEST_F(Rendering, ALineIsOneCoatOfPaintAndOnlyItsNewPieceIsPainted)
{
    const auto strokes = shown(StrokeLayer::make());
    strokes->begin({20, 20}, black.withAlpha(0.5), 20);
    for (int x = 22; x < 280; x += 2)
        strokes->lineTo({double(x), 20});
    // Neighbouring pieces overlap here because the line is 20 wide and each piece just 2 long. If
    // every piece were blended by itself, the pixel would be far darker than half black.
    EXPECT_TRUE(shows(150, 20, white.mixed(black, 0.5)));

    strokes->begin({150, 40}, red, 10);
    // The piece covers 145 to 155 by 15 to 45, which in cells of 8 is 144 to 160 by 8 to 48, or 16
    // by 40.
    strokes->lineTo({150, 20});
    // The new piece, in cells of 8 pixels.
    EXPECT_LE(paintedPixels(), 16 * 40);
    EXPECT_TRUE(shows(150, 20, red));
    strokes->clear();
    EXPECT_TRUE(shows(150, 20, white));
}

TEST_F(Rendering, TheCacheKeepsToItsBudgetAndLetsDeadArtGo)
{
    constexpr std::size_t budget = 100'000;
    Renderer small(side, side, {}, budget);
    const auto group = shown(Clip::make());
    for (int i = 0; i < 30; ++i)
        group->add(Shape::filled(Path::circle({i * 8.0, 150}, 80), i % 2 ? red : blue));
    slide(*group, small);
    // The lower bound shows that the cache is really used. Without it, a renderer that kept
    // nothing would pass.
    EXPECT_GT(small.cachedBytes(), budget / 2);
    EXPECT_LE(small.cachedBytes(), budget);
    EXPECT_TRUE(alike(small.frame(), Image::capture(stage(), side, side), 3));

    // The group held the shapes, so removing them lets them die. Their bytes are given back by the
    // next paint, not at the moment of removal.
    group->removeChildren();
    small.paint(stage());
    EXPECT_EQ(small.cachedBytes(), 0U);
}

TEST_F(Rendering, KeepsThePosesThatComeBackOftenButNotTheLooksOfAScalingTween)
{
    // Two poses take turns for two frames each, as a cast on a timeline does at the display's rate.
    const auto pose = shown(box({40, 40, 140, 140}, red)), otherPose = shown(box({40, 40, 140, 140}, blue));
    // A renderer of its own, so that the bytes counted belong to these two poses.
    Renderer poses(side, side);
    for (int frame = 0; frame < 40; ++frame) {
        pose->setVisible(frame % 4 < 2);
        otherPose->setVisible(frame % 4 >= 2);
        poses.paint(stage());
    }
    EXPECT_GT(poses.cachedBytes(), 0U);
    EXPECT_TRUE(alike(poses.frame(), Image::capture(stage(), side, side), 0));

    // A pose that comes back seldom is not worth its memory, nor is each step of a tween.
    stage().removeChildren();
    const auto seldom = shown(box({40, 40, 140, 140}, red)), growing = shown(box({150, 150, 200, 200}, blue));
    Renderer others(side, side);
    // The red box shows up in 6 of the 800 frames, and the blue one has a new scale in every
    // frame, so no look of either is repeated soon.
    for (int frame = 0; frame < 800; ++frame) {
        seldom->setVisible(frame % 150 == 0);
        growing->setScale(1 + frame / 1000.0);
        others.paint(stage());
    }
    EXPECT_EQ(others.cachedBytes(), 0U);
}

TEST_F(Rendering, SurvivesAbsurdGeometry)
{
    const auto strokes = StrokeLayer::make();
    strokes->begin({-1e7, 5}, red, 1e7);
    strokes->lineTo({1e7, 6});
    const auto art = shown(Clip::make());
    art->add(shapeOf({{Path::circle({}, 1e7), Gradient{}, Stroke{blue, 3}}, {Path::circle({5, 5}, 1e-7), red}}));
    art->add(strokes);
    art->add(Bitmap::make(Image::capture(*strokes, 8, 8)));
    // Zero flattens the art, 1e308 times a radius of 1e7 overflows to infinity, and NaN fails
    // every comparison. None of them may crash the painter or leave marks behind once the art is
    // hidden.
    for (double scale : {0.0, 1e-300, 1e-9, 1.0, 1e9, 1e150, 1e308, std::nan("")}) {
        art->setMatrix(Matrix::placing({scale, 7}, scale, scale, 30));
        slide(*art, renderer);
    }
    art->hide();
    EXPECT_TRUE(shows(5, 5, white));
}

/// Builds a scene by chance and keeps changing it in every way that code can.
class Meddler {
public:
    // The seed fixes the scene and every later change, so a failure can be repeated from the seed
    // and frame in its message. The 24 nodes include 3 stroke layers, which meddle() relies on
    // when it picks one.
    explicit Meddler(std::uint64_t seed) : m_random(seed)
    {
        stage().add(box({-10, -10, 400, 400}, Color::rgb(0x88CCFF)));
        for (int i = 0; i < 24; ++i)
            addNode();
    }

    void meddle()
    {
        // All picks are made before the change is chosen, whether or not that change uses them.
        const NodePtr node = m_random.pick(m_nodes), other = m_random.pick(m_nodes);
        const ClipPtr clip = m_random.pick(m_clips);
        const StrokeLayerPtr strokes = m_random.pick(m_strokes);
        const Action changes[] = {
            [&] {
                node->moveBy({m_random.real(-9, 9), m_random.real(-9, 9)});
            },
            [&] { node->setRotation(m_random.chance(0.5) ? 0 : m_random.real(0, 360)); },
            [&] { node->setScaleX(m_random.real(-1.5, 1.5)); },
            [&] { node->setAlpha(m_random.real(-0.2, 2)); },
            [&] { node->setTint(color(), m_random.real(-1, 1.5)); },
            [&] { node->setVisible(m_random.chance(0.8)); },
            [&] {
                // A mask is set when `other` does not hold the node, has no mask itself and is no
                // clip, and when the node is not a mask already. This keeps masks from forming
                // chains or loops. In all other cases the node loses its mask.
                node->setMask(m_random.chance(0.25) && !node->isInside(*other) && !other->mask() && !node->isMask() &&
                                      !other->asClip()
                                  ? other
                                  : nullptr);
            },
            [&] { clip->isInside(*node) || node->mask() ? node->raise() : clip->addAt(node, m_random.range(0, 9)); },
            [&] { m_random.chance(0.3) ? node->removeFromParent() : addNode(); },
            [&] { clip->setWindow(m_random.chance(0.5) ? std::optional(region(250)) : std::nullopt); },
            [&] {
                // A line has to be begun before it can be extended, so an empty layer always
                // begins one.
                strokes->lines().empty() || m_random.chance(0.2) ? strokes->begin(spot(), color(), 12)
                                                                 : strokes->lineTo(spot());
            },
            [&] { m_random.chance(0.1) ? strokes->clear() : node->raise(); },
        };
        m_random.pick(changes)();
    }

private:
    // Braces evaluate from left to right, so x is drawn before y and a seed leads to the same
    // spot.
    Point spot() { return {m_random.real(0, 200), m_random.real(0, 200)}; }
    Color color() { return Color::rgb(m_random.range(0, 0xFFFFFF)).withAlpha(m_random.chance(0.7) ? 1 : 0.5); }

    Path region(double size)
    {
        const Rect area = Rect::around(spot(), size, size);
        return m_random.chance(0.5) ? Path::rectangle(area) : Path::ellipse(area);
    }

    void addNode()
    {
        // The parent is picked before a new clip joins the list, so a clip can never become its
        // own parent.
        const ClipPtr parent = m_random.chance(0.4) ? stage().handle() : m_random.pick(m_clips);
        const Gradient shaded{Gradient::Kind::Radial, spot(), spot(), {{0, color()}, {1, color()}}};
        NodePtr node = shapeOf({{region(120), color(), Stroke{color(), 4}}, {region(60), shaded}});
        // The count of nodes so far decides the kind: 0 and 4 give clips, 1 gives a stroke layer,
        // and the other counts up to 7 keep the shape. The pattern then repeats every eight nodes.
        if (m_nodes.size() % 4 == 0)
            node = m_clips.emplace_back(Clip::make());
        else if (m_nodes.size() % 8 == 1)
            node = m_strokes.emplace_back(StrokeLayer::make());
        parent->add(m_nodes.emplace_back(node));
    }

    Random m_random;
    std::vector<NodePtr> m_nodes;
    // Starts with a clip that is not on the stage, so there is always one to pick from, and some
    // nodes land where they are not seen.
    std::vector<ClipPtr> m_clips{Clip::make()};
    std::vector<StrokeLayerPtr> m_strokes;
};

TEST_F(Rendering, PaintingTheChangesEqualsPaintingAfresh)
{
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        // The stage outlives each round, so the scene of the previous seed has to go first.
        stage().removeChildren();
        Meddler meddler(seed);
        for (int frame = 0; frame < 250; ++frame) {
            for (int change = 0; change <= frame % 3; ++change)
                meddler.meddle();
            // A sprite is blended once where its figures are blended one by one, which rounds differently.
            ASSERT_TRUE(alike(host.screenshot(), Image::capture(stage(), side, side), 5))
                << "seed " << seed << ", frame " << frame;
        }
    }
}

TEST_F(Rendering, PaintingOnSeveralThreadsEqualsPaintingOnOne)
{
    // At four times the stage's size, every whole frame is shared out, and so are the largest changes.
    constexpr int large = 4 * side;
    const Matrix view = Matrix::scaling(4, 4);
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        stage().removeChildren();
        Meddler meddler(seed);
        Renderer alone(large, large, view, Renderer::defaultCacheBudget, 1);
        Renderer together(large, large, view, Renderer::defaultCacheBudget, 4);
        int sharedFrames = 0;
        constexpr int frames = 80;
        for (int frame = 0; frame < frames; ++frame) {
            for (int change = 0; change <= frame % 3; ++change)
                meddler.meddle();
            // These 26 of the 80 frames are painted whole, which already exceeds the 20 that the
            // check at the end asks for. Both renderers are told, so that they go on doing the
            // same work.
            if (frame % 3 == 2) {
                alone.repaintAll();
                together.repaintAll();
            }
            long long painted = 0;
            for (const PixelRect& area : together.paint(stage()))
                painted += area.area();
            // Both renderers paint every frame, so each has the same changes to catch up with.
            alone.paint(stage());
            sharedFrames += painted >= Compositor::leastSharedPixels ? 1 : 0;
            ASSERT_TRUE(alike(alone.frame(), together.frame(), 0)) << "seed " << seed << ", frame " << frame;
        }
        // Guards the test itself: if the areas were too small to be shared out, both renderers
        // would work on one thread and the comparison would prove nothing.
        EXPECT_GT(sharedFrames, frames / 4);
    }
}

} // namespace
} // namespace platform
