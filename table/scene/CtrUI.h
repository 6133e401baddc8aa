// The table controller: slot lookups and leaving tables.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

class CtrUI : public engine::Component {
public:
    static CtrUI* ctrUI;

protected:
    void awake() override;
    void onDestroy() override;
};
