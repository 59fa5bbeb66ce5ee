/*
 * Lets the child pick a look in four categories, and writes each pick into the shared Flag while
 * the flag on screen follows. loadGame() resets that Flag, slides in the buttons, lays out and
 * hides the options, and sets up the picker, which calls optionsOf() for what a category offers
 * and picked() for a choice. Category numbers start at 1, so the arrays are read at category - 1.
 * The patterns depend on the colour: m_colour names the one whose patterns are on offer.
 */
#include "GamesAS/stories/moon/Flag_Decoration.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/stories/Tick.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

constexpr int categories = 4;
constexpr int colourCategory = 2;
constexpr int patternCategory = 4;
// Read together with the line below: categories 1 and 2 offer numbers 1 to 5, category 3 offers 2
// to 6 and category 4 offers 2 to 5, so the plain pattern, 1, is not among the options.
constexpr int firstOption[] = {1, 1, 2, 2};
constexpr int lastOption[] = {5, 5, 6, 5};
constexpr int colours = 5;
constexpr Duration slideTime = 500ms;

constexpr const char* openSound = "CommonSounds/Sfx/Sfx wrong.mp3";
constexpr const char* pickSound = "CommonSounds/Sfx/SfxWindChime4.mp3";

double W()
{
    return Global::width();
}

double H()
{
    return Global::height();
}

// Colour 3 and number 2 give "obj2_3_obj4_2".
std::string patternName(int colour, int number)
{
    return "obj2_" + std::to_string(colour) + "_obj4_" + std::to_string(number);
}

} // namespace

void showFlag(const Clip& flag, const Flag& choice)
{
    flag.child("obj1")->gotoAndStop(choice.parts[0]);
    flag.child("obj2")->gotoAndStop(choice.parts[1]);
    flag.child("obj3")->gotoAndStop(choice.parts[2]);
    // After its colour: a new frame of obj2 may hold a new o2.
    flag.child("obj2.o2")->gotoAndStop(choice.parts[3]);
}

void Flag_Decoration::loadGame(const ClipPtr& story)
{
    m_story = story;
    *m_flag = {};
    Utilities::fillScreen(story->child("bg"));

    const ClipPtr shapes = story->child("shapeCont"), options = story->child("ObjCont");
    for (const ClipPtr& column : {shapes, options}) {
        Utilities::scalingHeight(column, 1.01);
        column->setY(H() / 2);
    }
    const ClipPtr flag = story->child("flag");
    Utilities::scalingHeight(flag, 0.7);
    // Room is left on the right for both columns: with widths of 100, 150 and 400 on a screen 1000
    // wide, x is 1000 - (100 + 150 + 200) = 550.
    flag->setPosition({W() - (shapes->width() + options->width() + flag->width() / 2), H() / 2});
    showFlag(*flag, *m_flag);

    shapes->setX(W() + shapes->width() / 2);
    slideIn(shapes, W() - shapes->width() / 2);
    std::vector<ClipPtr> buttons;
    for (int n = 1; n <= categories; ++n) {
        const ClipPtr button = story->child("obj" + std::to_string(n));
        Utilities::scalingHeight(button, 0.14);
        button->setPosition({W() + button->width() / 2, H() / 7 + (n - 1) * H() / 4.5});
        slideIn(button, W() - shapes->width() / 2);
        buttons.push_back(button);
    }
    layOutOptions();

    const ClipPtr tick = story->child("rightSign");
    Utilities::scalingHeight(tick, 0.15);
    tick->setPosition({tick->width(), H()});
    dimTick(tick);

    m_hand = story->child("hand_tap");
    Utilities::scalingHeight(m_hand, 0.15);
    m_hand->setIgnoresPointer(true);
    m_hand->setPosition({W() - buttons[1]->width() / 1.5, buttons[1]->y()});
    showAndPlay(m_hand);

    m_picker.emplace(m_step,
                     OptionPicker::Setup{.buttons = buttons,
                                         .reveal = std::make_shared<OptionPicker::Column>(
                                             options, Point{W() + options->width() / 4, H() / 2},
                                             Point{W() - (shapes->width() + options->width() / 2), H() / 2}),
                                         .options = [this](int category) { return optionsOf(category); },
                                         .pop = {.time = 300ms, .ease = Ease::BackOut},
                                         .onOpen =
                                             [this](int) {
                                                 play(openSound);
                                                 hideAndRewind(m_hand);
                                             },
                                         .onPick = [this](int category, int number) { picked(category, number); }});
}

void Flag_Decoration::slideIn(const ClipPtr& clip, double to)
{
    m_step.tween(clip, slideTime).x(to).ease(Ease::QuadOut);
}

std::vector<ClipPtr> Flag_Decoration::optionsOf(int category) const
{
    std::vector<ClipPtr> found;
    for (int number = firstOption[category - 1]; number <= lastOption[category - 1]; ++number) {
        const std::string name = category == patternCategory
                                     ? patternName(m_colour, number)
                                     : "obj" + std::to_string(category) + "_" + std::to_string(number);
        if (const ClipPtr option = m_story->find(name))
            found.push_back(option);
    }
    return found;
}

void Flag_Decoration::layOutOptions()
{
    const double x = W() - m_story->child("shapeCont")->width() - m_story->child("ObjCont")->width() / 2;
    const auto place = [x](const std::vector<ClipPtr>& column, double top, double step) {
        for (int slot = 0; const ClipPtr& option : column) {
            Utilities::scalingHeight(option, 0.12);
            // With a height of 900, the five options of category 1 stand at 150, 300, 450, 600 and
            // 750, and the four patterns of a colour at 100, 325, 550 and 775.
            option->setPosition({x, top + slot++ * step});
            option->hide();
        }
    };
    for (int category = 1; category < patternCategory; ++category)
        place(optionsOf(category), H() / 6, H() / 6);
    // optionsOf() gives the patterns of m_colour alone, so those of every colour are gathered here
    // by name. Otherwise the other colours' patterns would be neither placed nor hidden.
    for (int colour = 1; colour <= colours; ++colour) {
        std::vector<ClipPtr> patterns;
        for (int number = firstOption[3]; number <= lastOption[3]; ++number)
            patterns.push_back(m_story->child(patternName(colour, number)));
        place(patterns, H() / 9, H() / 4);
    }
}

void Flag_Decoration::picked(int category, int number)
{
    play(pickSound);
    Flag& flag = *m_flag;
    flag.parts[std::size_t(category - 1)] = number;
    if (category == colourCategory) {
        // The earlier pattern was chosen among the old colour's, so it goes back to plain: picking
        // colour 3 while the pattern is 4 leaves colour 3 with pattern 1. Picking the same colour
        // again does this too.
        flag.parts[patternCategory - 1] = 1;
        m_colour = number;
    }
    showFlag(*m_story->child("flag"), flag);

    // exchange() returns the old value, so what follows runs only for the first choice in each
    // category.
    if (std::exchange(m_chosen[std::size_t(category - 1)], true))
        return;
    lightTick(m_step, m_story->child("rightSign"), [this] { finish(); });
    // The hand, hidden when a category opens, comes back at the first button not yet opened, and
    // stays away once there is none.
    if (!m_picker->unopened().empty()) {
        m_hand->setPosition(m_picker->unopened().front()->position());
        m_hand->gotoAndStop(1);
        m_hand->show();
    }
}

} // namespace pipkinvale::stories
