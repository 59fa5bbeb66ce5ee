/*
 * Builds modal dialogs from plain shapes and text, and runs each one as a task. Showing a dialog
 * creates the task, enters it in the list of open ones and hands it to the caller's scope. The
 * task keeps a scope of its own for its layer, animation, buttons and back key. Taps and the back
 * key share one answer path, which takes the dialog down before it calls the caller.
 */
#include "platform/device/Dialogs.h"

#include "platform/device/Device.h"
#include "platform/device/Overlay.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <algorithm>

namespace platform {

using namespace overlay;

namespace {

constexpr double margin = 56;
constexpr double gap = 28;
constexpr double titleHeight = 100;
constexpr double messageHeight = 170;
constexpr Size buttonSize{360, 124};
constexpr double narrowestContent = 860;

NodePtr writing(const std::string& text, const Rect& box, double size, Color color)
{
    return TextField::make({box, text, {.size = size, .color = color, .wraps = true}});
}

ClipPtr buttonArt(const std::string& label, Color color)
{
    const Rect box = Rect::around({}, buttonSize.width, buttonSize.height);
    const ClipPtr button = Clip::make(label);
    button->add(slab(box, box.height / 2, color));
    button->add(writing(label, Rect::around({}, box.width - 2 * gap, box.height - gap), 48, white));
    return button;
}

/// Drawn around its origin. Its only children that are clips are the buttons, named by their labels.
ClipPtr cardArt(const Dialog& dialog)
{
    const double pitch = buttonSize.width + gap;
    // There is one gap fewer than there are buttons, so the last one comes off again. Two buttons
    // make 2 * 388 - 28 = 748, which the minimum of 860 replaces; three make 1136 and widen the
    // card.
    const double rowWidth = double(dialog.buttons.size()) * pitch - gap;
    const double width = std::max(rowWidth, narrowestContent);
    const double textHeight = (dialog.title.empty() ? 0 : titleHeight) + (dialog.message.empty() ? 0 : messageHeight);
    const Rect content = Rect::around({}, width, textHeight + gap + buttonSize.height);

    const ClipPtr card = Clip::make("card");
    card->add(slab(content.grown(margin + 16), 76, orange));
    card->add(Shape::filled(Path::roundedRectangle(content.grown(margin), 60), cream));
    card->add(writing(dialog.title, {content.x, content.y, width, titleHeight}, 72, ink));
    // Measured up from the end of the text area, so the message starts at the top when there is no
    // title and 100 lower when there is one.
    card->add(writing(dialog.message, {content.x, content.y + textHeight - messageHeight, width, messageHeight}, 50,
                      ink.mixed(cream, 0.15)));

    // The centre of the leftmost button. For two buttons it is (360 - 748) / 2 = -194, and the
    // second lands at 194, so the row is centred on the origin.
    Point place{(buttonSize.width - rowWidth) / 2, content.bottom() - buttonSize.height / 2};
    for (const auto& label : dialog.buttons) {
        // Compares addresses, not texts, so a later button with the same label does not stand out
        // too. The loop must therefore take its labels by reference.
        const ClipPtr button = buttonArt(label, &label == &dialog.buttons.front() ? green.mixed(ink, 0.15) : purple);
        button->setPosition(place);
        card->add(button);
        place.x += pitch;
    }
    return card;
}

} // namespace

class Dialogs::Open : public Task {
public:
    Open(Dialog dialog, std::function<void(int)> answered)
        : m_dialog(std::move(dialog)), m_answered(std::move(answered))
    {
        const ClipPtr layer = openLayer(m_scope, "dialog");
        layer->add(Shape::filled(Path::rectangle(stage().screen()), ink.withAlpha(0.55)));

        const ClipPtr card = cardArt(m_dialog);
        const double scale = std::min(screenScale(), 0.94 * stage().size().width / card->width());
        card->setPosition(stage().screen().centre());
        card->setScale(scale);
        layer->add(card);
        m_scope.tween(card, 260ms).scaleFrom(0.85 * scale).ease(Ease::BackOut);

        // The clips come in the order in which the card added them, so an index here is also the
        // index into the dialog's buttons that gets reported.
        m_buttons = card->clips();
        for (std::size_t index = 0; index < m_buttons.size(); ++index)
            makeButton(m_scope, m_buttons[index], [this, index] { answer(int(index)); });
        device().captureBackKey(m_scope, [this] { answer(Dialog::dismissed); });
    }

    const Dialog& dialog() const { return m_dialog; }

    ClipPtr button(std::string_view label) const
    {
        const auto found = std::ranges::find(m_buttons, label, &Node::name);
        return found == m_buttons.end() ? nullptr : *found;
    }

private:
    void answer(int button)
    {
        // Taken out of the member first: after the cancelling, nothing but locals is used, and the
        // callback finds this dialog already closed.
        const auto answered = std::move(m_answered);
        cancel();
        if (answered)
            answered(button);
    }

    void cancelled() override
    {
        m_scope.close();
        m_buttons.clear();
    }

    Dialog m_dialog;
    std::function<void(int)> m_answered;
    std::vector<ClipPtr> m_buttons;
    // Declared last so that it is destroyed first, while the members that its handlers reach
    // through `this` still exist.
    Scope m_scope;
};

Handle Dialogs::show(Scope& scope, Dialog dialog, std::function<void(int)> answered)
{
    const auto open = std::make_shared<Open>(std::move(dialog), std::move(answered));
    m_open.add(open);
    return scope.adopt(open);
}

const Dialog* Dialogs::showing() const
{
    // The pointer handed out leads into the task, so it must not be kept once the dialog has gone.
    const auto open = m_open.active();
    return open.empty() ? nullptr : &open.back()->dialog();
}

ClipPtr Dialogs::button(std::string_view label) const
{
    const auto open = m_open.active();
    return open.empty() ? nullptr : open.back()->button(label);
}

} // namespace platform
