// The loading spinner with the dim that blocks input while it shows.
#pragma once

#include "platform/scene/Component.h"

class CommonUiLoading : public engine::Component {
public:
    // The spinner created last (the lobby's, outside the table scene).
    static CommonUiLoading* loading;

    // Shows the spinner and the dim that blocks input.
    void spinOn();
    // Hides the spinner (and the dim, unless another popup of the view still needs it).
    void spinOff();
    bool isSpinning() const { return m_isSpinning; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    bool m_isSpinning = false;
};
