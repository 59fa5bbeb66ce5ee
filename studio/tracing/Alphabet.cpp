#include "studio/tracing/Alphabet.h"

#include "platform/data/Strings.h"

#include <array>
#include <map>

namespace studio::tracing {
namespace {

/// Each stroke is SVG path data. A bar parts two strokes, and so does an ampersand where the first one runs on.
Glyph written(const std::string& strokes)
{
    Glyph glyph;
    for (const std::string& run : platform::split(strokes, "|")) {
        for (const std::string& data : platform::split(run, "&"))
            glyph.push_back({svg(data), true});
        glyph.back().runsOn = false;
    }
    return glyph;
}

// clang-format off
std::map<char, std::string> capitals()
{
    const std::string stem = "M0 0 V660 | ", ring = "M300 0 a300 330 0 0 0 0 660 a300 330 0 0 0 0 -660";
    return {
        {'A', "M280 0 L0 660 | M280 0 L560 660 | M93 440 H467"},
        {'B', stem + "M0 0 H200 a160 160 0 0 1 0 320 H0 | M0 320 H230 a170 170 0 0 1 0 340 H0"},
        {'C', "M520 106 A300 330 0 1 0 520 554"},
        {'D', stem + "M0 0 H170 a320 330 0 0 1 0 660 H0"},
        {'E', stem + "M0 0 H400 | M0 330 H340 | M0 660 H400"},
        {'F', stem + "M0 0 H400 | M0 330 H340"},
        {'G', "M520 106 A300 330 0 1 0 599 360 & M599 360 H350"},
        {'H', stem + "M470 0 V660 | M0 330 H470"},
        {'I', "M170 0 V660 | M0 0 H340 | M0 660 H340"},
        {'J', "M340 0 V490 a170 170 0 0 1 -340 0 | M180 0 H500"},
        {'K', stem + "M420 0 L30 330 | M30 330 L440 660"},
        {'L', "M0 0 V660 & M0 660 H400"},
        {'M', stem + "M0 0 L330 660 | M330 660 L660 0 | M660 0 V660"},
        {'N', stem + "M0 0 L490 660 | M490 660 V0"},
        {'O', ring},
        {'P', stem + "M0 0 H210 a180 180 0 0 1 0 360 H0"},
        {'Q', ring + " | M370 440 L620 680"},
        {'R', stem + "M0 0 H210 a175 175 0 0 1 0 350 H70 | M70 350 L410 660"},
        {'S', "M415 95 C375 28 305 0 220 0 C110 0 20 60 20 165 C20 275 120 300 220 328 C330 358 430 390 430 495"
              " C430 600 335 660 215 660 C125 660 45 630 0 560"},
        {'T', "M250 0 V660 | M0 0 H500"},
        {'U', "M0 0 V420 a240 240 0 0 0 480 0 V0"},
        {'V', "M0 0 L270 660 & M270 660 L540 0"},
        {'W', "M0 0 L190 660 & M190 660 L380 0 | M380 0 L570 660 & M570 660 L760 0"},
        {'X', "M0 0 L490 660 | M490 0 L0 660"},
        {'Y', "M0 0 L250 330 | M500 0 L250 330 | M250 330 V660"},
        {'Z', "M0 0 H470 | M470 0 L0 660 | M0 660 H470"},
    };
}

std::map<char, std::string> smallLetters()
{
    // Round like a c and on up; and from a stem over the top and round.
    const std::string round = "M346 361 A190 190 0 1 0 380 470 ", bowl = " V470 A190 190 0 1 1 34 579";
    const std::string arch = " V450 a170 170 0 0 1 340 0 V660", narrowArch = " V425 a145 145 0 0 1 290 0 V660";
    return {
        {'a', round + "V280 | M380 280 V660"},
        {'b', "M0 0 V660 | M0 660" + bowl},
        {'c', "M330 342 A190 190 0 1 0 330 598"},
        {'d', round + "V0 | M380 0 V660"},
        {'e', "M0 465 H380 & M380 465 A190 190 0 1 0 312 616"},
        {'f', "M340 50 C315 15 280 0 245 0 C175 0 130 50 130 130 V660 | M0 280 H280"},
        {'g', round + "V280 | M380 280 V740 C380 850 305 920 195 920 C125 920 65 895 30 845"},
        {'h', "M0 0 V660 | M0 660" + arch},
        {'i', "M0 280 V660 | M0 110 v2"},
        {'j', "M210 280 V760 C210 850 165 900 95 900 C55 900 22 885 0 860 | M210 135 v2"},
        {'k', "M0 0 V660 | M290 280 L30 470 | M30 470 L310 660"},
        {'l', "M0 0 V660"},
        {'m', "M0 280 V660 | M0 660" + narrowArch + " | M290 660" + narrowArch},
        {'n', "M0 280 V660 | M0 660" + arch},
        {'o', "M190 280 a190 190 0 0 0 0 380 a190 190 0 0 0 0 -380"},
        {'p', "M0 280 V920 | M0 920" + bowl},
        {'q', round + "V280 | M380 280 V820 C380 885 415 920 462 920 C498 920 525 903 545 872"},
        {'r', "M0 280 V660 | M0 660 V460 C0 350 70 280 165 280 C215 280 255 298 285 335"},
        {'s', "M290 330 C260 295 215 280 158 280 C80 280 20 315 20 375 C20 440 90 455 158 470 C228 486 305 500 305 565"
              " C305 625 238 660 152 660 C85 660 30 640 0 602"},
        {'t', "M140 50 V660 | M0 280 H280"},
        {'u', "M0 280 V490 a170 170 0 0 0 340 0 V280 | M340 280 V660"},
        {'v', "M0 280 L185 660 & M185 660 L370 280"},
        {'w', "M0 280 L150 660 & M150 660 L300 280 | M300 280 L450 660 & M450 660 L600 280"},
        {'x', "M0 280 L350 660 | M350 280 L0 660"},
        {'y', "M0 280 L190 660 | M380 280 L60 920"},
        {'z', "M0 280 H340 | M340 280 L0 660 | M0 660 H340"},
    };
}

Glyph digit(int digit)
{
    constexpr std::array digits{
        "M210 0 C80 0 0 130 0 330 C0 530 80 660 210 660 C340 660 420 530 420 330 C420 130 340 0 210 0",
        "M0 0 V660",
        "M10 150 C30 55 110 0 205 0 C310 0 390 70 390 175 C390 260 340 320 270 390 L0 660 & M0 660 H410",
        "M20 90 C60 30 125 0 200 0 C305 0 375 65 375 160 C375 255 295 320 160 320"
        " | M160 320 C310 320 400 385 400 490 C400 595 315 660 200 660 C115 660 45 625 0 560",
        "M0 0 V400 & M0 400 H450 | M320 0 V660",
        "M40 0 V295 & M40 295 C85 258 140 242 198 242 C315 242 400 325 400 450 C400 575 315 660 190 660"
        " C110 660 45 630 0 575 | M40 0 H370",
        "M310 0 C130 30 0 220 0 450 C0 580 85 660 205 660 C320 660 405 575 405 465 C405 350 320 275 210 275"
        " C115 275 40 335 8 420",
        "M0 0 H420 & M420 0 L120 660",
        "M358 105 C335 40 280 0 200 0 C105 0 35 60 35 150 C35 240 115 280 200 320 C300 367 400 400 400 500"
        " C400 600 310 660 200 660 C90 660 0 600 0 500 C0 400 100 367 200 320 C285 280 385 225 360 112",
        "M365 92 C332 36 270 0 195 0 C85 0 0 80 0 185 C0 290 85 370 195 370 C305 370 390 290 390 185 V0"
        " | M390 0 V660",
    };
    return written(digits.at(std::size_t(digit)));
}
// clang-format on

/// Round the corners and back to the first, so many sides to a stroke.
Glyph sides(const std::vector<Point>& corners, std::size_t sidesPerStroke = 1)
{
    Glyph glyph;
    for (std::size_t first = 0; first < corners.size(); first += sidesPerStroke) {
        std::vector<Point> points;
        for (std::size_t i = first; i <= first + sidesPerStroke; ++i)
            points.push_back(corners[i % corners.size()]);
        glyph.push_back({polyline(points)});
    }
    return glyph;
}

/// Anticlockwise from `degrees`, at the two radii in turn.
std::vector<Point> cornersAround(int count, double degrees, double radius, double otherRadius)
{
    std::vector<Point> corners;
    for (int i = 0; i < count; ++i)
        corners.push_back(polar({}, i % 2 ? otherRadius : radius, degrees - 360.0 * i / count));
    return corners;
}

} // namespace

Glyph letterGlyph(char letter)
{
    return written((letter < 'a' ? capitals() : smallLetters()).at(letter));
}

Glyph numberGlyph(int number)
{
    if (number < 10)
        return digit(number);

    constexpr double gap = 210, widest = 770;
    Glyph glyph = digit(number / 10);
    const Matrix beside = Matrix::translation({lineOf(glyph).bounds().right() + gap, 0});
    for (const PenStroke& stroke : transformed(digit(number % 10), beside))
        glyph.push_back(stroke);
    return transformed(glyph, Matrix::scaling(std::min(1.0, widest / lineOf(glyph).bounds().width), 1));
}

Glyph shapeGlyph(Form form)
{
    // clang-format off
    switch (form) {
    case Form::Square:    return sides({{0, 0}, {0, 620}, {620, 620}, {620, 0}});
    case Form::Circle:    return written("M0 0 a335 335 0 0 0 0 670 a335 335 0 0 0 0 -670");
    case Form::Rectangle: return sides({{0, 0}, {0, 430}, {740, 430}, {740, 0}});
    case Form::Oval:      return written("M0 0 a375 245 0 0 0 0 490 a375 245 0 0 0 0 -490");
    case Form::Triangle:  return sides({{0, 0}, {-360, 624}, {360, 624}});
    case Form::Heart:     return written("M0 150 C-35 55 -105 0 -190 0 C-295 0 -365 85 -365 190 C-365 380 -160 520 0 650"
                                         " | M0 150 C35 55 105 0 190 0 C295 0 365 85 365 190 C365 380 160 520 0 650");
    case Form::Diamond:   return sides(cornersAround(4, -90, 360, 260));
    case Form::Star:      return sides(cornersAround(10, -90, 395, 185), 2);
    case Form::Pentagon:  return sides(cornersAround(5, -90, 375, 375));
    case Form::Hexagon:   return sides(cornersAround(6, -120, 370, 370));
    }
    // clang-format on
    return {};
}

Path lineOf(const Glyph& glyph)
{
    Path line;
    for (const PenStroke& stroke : glyph)
        line.append(stroke.line);
    return line;
}

Glyph transformed(Glyph glyph, const Matrix& matrix)
{
    for (PenStroke& stroke : glyph)
        stroke.line = stroke.line.transformed(matrix);
    return glyph;
}

bool isDot(const PenStroke& stroke)
{
    return lengthOf(stroke.line) < 10;
}

} // namespace studio::tracing
