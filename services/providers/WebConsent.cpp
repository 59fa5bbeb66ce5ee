/*
 * Takes the consent form through its stages: fetch the document, read the form's words, ask, and
 * store the answer. updateInformation must succeed before there is a form to load, and loadForm
 * must run before showForm has words to show. A stored answer outweighs whatever the document
 * says.
 */
#include "services/providers/WebConsent.h"

#include "platform/storage/Store.h"
#include "services/providers/Documents.h"

namespace pipkinvale {
namespace {

constexpr const char* answerStore = "ConsentAnswer";
constexpr const char* answerKey = "granted";

/// A form must fit the screen, or its buttons could not be reached.
bool fits(const Dialog& form)
{
    const auto isWithin = [](const std::string& text, std::size_t bytes) {
        return !text.empty() && text.size() <= bytes;
    };
    // The limits are in bytes, so text with multi-byte characters reaches them sooner.
    return isWithin(form.title, 80) && isWithin(form.message, 500) && isWithin(form.buttons[0], 40) &&
           isWithin(form.buttons[1], 40);
}

} // namespace

std::string WebConsent::answer()
{
    const Value& granted = store(answerStore).get(answerKey);
    if (!granted.isBool())
        return "unknown";
    return granted.boolean() ? "granted" : "refused";
}

void WebConsent::updateInformation(Scope& owner, Outcome updated)
{
    fetchDocument(owner, m_address, m_information, std::move(updated));
}

ConsentStatus WebConsent::status() const
{
    if (store(answerStore).has(answerKey))
        return ConsentStatus::Obtained;
    if (m_information.isAbsent())
        return ConsentStatus::Unknown;
    // A document without a form means that nobody needs asking.
    return isFormAvailable() ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

void WebConsent::loadForm(Scope& owner, Outcome loaded)
{
    const Value& form = m_information["form"];
    m_form = {form["title"].text(), form["message"].text(), {form["accept"].text(), form["refuse"].text()}};
    owner.soon([loaded = std::move(loaded), isUsable = fits(m_form)] { loaded(isUsable); });
}

void WebConsent::showForm(Scope& owner, Action dismissed)
{
    dialogs().show(owner, m_form, [dismissed = std::move(dismissed)](int button) {
        // Closing the dialog without a choice stores nothing, so the question stays open. Button 0
        // accepts, and the other refuses.
        if (button != Dialog::dismissed)
            store(answerStore).set(answerKey, button == 0);
        dismissed();
    });
}

} // namespace pipkinvale
