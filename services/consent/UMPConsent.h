#pragma once

#include "services/providers/Providers.h"

namespace pipkinvale {

/// Gets the advertising consent form ready, shows it, and has the adverts requested anew under the answer.
class UMPConsent : public Current<UMPConsent> {
public:
    explicit UMPConsent(ConsentService* service) : m_service(service) {}

    /// Starts a request, in place of one that is under way. It ends with a loaded form or a failure.
    static void getConsentData();
    static bool isFormLoaded() { return current().m_state == State::FormLoaded; }
    /// Offline, a failed request, or no form for this user.
    static bool isLoadingFail() { return current().m_state == State::Failed; }

    /// Shows the form if it is loaded. When not compulsory, only to someone who has yet to answer it.
    static void showForm(bool isCompulsory);

    /// Whether the form was answered, in this run or an earlier one.
    static bool isConsentStored();

private:
    enum class State { Waiting, FormLoaded, Failed };

    void updateInformation();
    void loadForm();
    void fail();
    void formDismissed();

    ConsentService* m_service;
    State m_state = State::Waiting;
    Scope m_request;
    Scope m_form;
};

} // namespace pipkinvale
