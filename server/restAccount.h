// The account calls of the web back-end: logout and the terms confirmation (more join as built).
#pragma once

#include "platform/http/QelmWebResponse.h"
#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>

// Keeps no state of its own; each call sends one request and settles its promise.
class restAccount : public engine::Component {
public:
    // The component created last.
    static restAccount* raccount;

    using CallBackLogOut = std::function<void(const engine::QelmWebResponse*)>;
    using CallBackPostwTermsAndConditions = std::function<void(const engine::QelmWebResponse*)>;

    // POST apiHost + "/frontend/logout"; the spinner goes off when the answer comes.
    engine::Promise<engine::Json> LogOut();
    void _LogOut(CallBackLogOut callback);
    // POST apiHost + "/frontend/terms-and-conditions/{TOKEN}/confirm".
    engine::Promise<engine::Json> postTermsAndConditions(const std::string& token);
    void _postwTermsAndConditions(const std::string& token, CallBackPostwTermsAndConditions callback);

    // GET apiHost + "/frontend/profile" with the internal token.
    engine::Promise<engine::Json> getProfile();

protected:
    void awake() override;
    void onDestroy() override;
};
