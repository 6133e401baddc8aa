// The account packets and re-reads of a table session: the part the front-end login uses.
#pragma once

#include "platform/scene/Component.h"

// FIXME: the top-up and preference packets and the profile and preference re-reads are not built
// yet.
class AccountApi : public engine::Component {
public:
    // The component created last.
    static AccountApi* accountApi;

    // Re-reads the profile's avatar and the stored preference document into the global state.
    void requestGetPreference();

protected:
    void awake() override;
    void onDestroy() override;
};
