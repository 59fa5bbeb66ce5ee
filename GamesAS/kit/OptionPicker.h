#pragma once

#include "shell/shared/Prelude.h"

#include <map>
#include <memory>

namespace pipkinvale {

/// A column of category buttons. A tap on one brings that category's options on screen, where they pop up.
/// Categories count from 1. How the options come in is a `Reveal` that the picker is given; what a pick changes, and
/// how everything sounds, is up to the game.
class OptionPicker {
public:
    /// Brings in what holds the options of a category.
    class Reveal {
    public:
        virtual ~Reveal() = default;
        /// `arrived` runs once the options may show. What goes with this one opening belongs to `opening`, which
        /// closes as soon as another category opens; what outlasts it belongs to `picker`.
        virtual void open(Scope& picker, Scope& opening, int category, Action arrived) = 0;
        /// Out of sight, until a category opens.
        virtual void hide() = 0;
    };

    /// One column for all the options, which slides out from the same place at every opening.
    class Column : public Reveal {
    public:
        /// The places are in the column's parent's units.
        Column(NodePtr column, Point closedAt, Point openAt, Duration time = 500ms, Ease ease = Ease::QuadOut);
        void open(Scope& picker, Scope& opening, int category, Action arrived) override;
        void hide() override;

    private:
        const NodePtr m_column;
        const Point m_closedAt;
        const Point m_openAt;
        const Duration m_time;
        const Ease m_ease;
    };

    /// A container with a panel of its own for each category. It slides in at the first opening only; after that a
    /// new panel takes the place of the last one at once. A panel that is longer than its place scrolls.
    class Panels : public Reveal {
    public:
        struct Setup {
            ClipPtr container;
            /// Each stands where the art puts it in the container.
            std::map<int, ClipPtr> panels;
            /// Where the container comes to rest, in its parent's units.
            double openX = 0;
            Duration time = 500ms;
            Ease ease = Ease::QuadOut;
            /// Where in the container a panel of the category scrolls vertically, which it is handed at its own
            /// place. None where it stands still.
            std::function<std::optional<Rect>(int category, const Node& panel)> scrollArea;
        };

        explicit Panels(Setup setup);
        void open(Scope& picker, Scope& opening, int category, Action arrived) override;
        void hide() override;

    private:
        void show(Scope& opening, int category);

        Setup m_setup;
        std::map<int, Point> m_places;
        bool m_in = false;
    };

    /// How the options come up.
    struct Pop {
        Duration time = 200ms;
        Ease ease = Ease::QuintOut;
        double from = 0;
        /// By default the scale that each had.
        std::optional<double> to;
    };

    struct Setup {
        /// Frame 1 is closed and frame 2 open.
        std::vector<ClipPtr> buttons;
        std::shared_ptr<Reveal> reveal;
        /// Asked whenever they are about to show. Each name ends in "_" and the option's number. Without it the game
        /// shows the options itself, once they have arrived.
        std::function<std::vector<ClipPtr>(int category)> options;
        Pop pop;

        /// No button takes taps until `wake`.
        bool asleep = false;
        /// While a category's options come in, no button takes taps.
        bool waitsForOptions = false;
        /// The tapped button shows frame 2 only once its options have arrived.
        bool marksOnArrival = false;
        /// Whether a button takes taps while `open` is open, 0 before the first. By default every other one does,
        /// and after `wake` or `close` every one.
        std::function<bool(int button, int open)> takesTaps;

        /// A button was tapped, and its options start to come in.
        std::function<void(int category)> onOpen;
        /// They have arrived, and pop up.
        std::function<void(int category)> onShow;
        /// A tap on an option.
        std::function<void(int category, int number)> onPick;
    };

    /// The picker must last as long as `owner` is open.
    OptionPicker(Scope& owner, Setup setup);

    /// 0 before the first tap, and after `close` or `putAway`.
    int openCategory() const { return m_open; }
    /// The buttons that were never tapped, in their order.
    const std::vector<ClipPtr>& unopened() const { return m_unopened; }
    /// Null when the category has none of that number.
    ClipPtr option(int category, int number) const;
    /// Darkens that option, and no other of its category.
    void markOption(int category, int number) const;

    /// Every button shows, and takes taps, the open one too.
    void wake();
    /// No category is open any more, and its options are out of sight; every button takes taps.
    void close();
    /// The buttons go, with the options, until the picker is built again.
    void putAway();

private:
    void open(int category);
    void arrive(int category);
    void showOptions(int category);
    void armButtons(bool everyOne);

    const Setup m_setup;
    std::vector<ClipPtr> m_unopened;
    int m_open = 0;
    Scope m_picker;
    Scope m_buttonTaps{m_picker};
    /// Closing it puts the options away.
    Scope m_category{m_picker};
};

} // namespace pipkinvale
