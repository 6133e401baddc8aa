// A stake row of the limits page: the highest buy-in or cash stake of one play type.
#pragma once

#include "settings/RestrictionRowController.h"

// The stake limit of one play type.
class StakeRestrictionItemController : public RestrictionRowController {
public:
    void SetLocalizableString() override;

protected:
    std::string_view restrictionType() const override;
};
