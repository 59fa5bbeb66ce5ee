#pragma once

#include "platform/device/Dialogs.h"
#include "services/providers/Providers.h"

namespace pipkinvale {

/// Takes the words of the consent form from a JSON document, asks in a dialog, and remembers the answer.
class WebConsent : public ConsentService {
public:
    explicit WebConsent(std::string address) : m_address(std::move(address)) {}

    /// "granted", "refused" or "unknown".
    static std::string answer();

    void updateInformation(Scope& owner, Outcome updated) override;
    ConsentStatus status() const override;
    bool isFormAvailable() const override { return m_information.has("form"); }
    void loadForm(Scope& owner, Outcome loaded) override;
    void showForm(Scope& owner, Action dismissed) override;

private:
    std::string m_address;
    Value m_information;
    Dialog m_form;
};

} // namespace pipkinvale
