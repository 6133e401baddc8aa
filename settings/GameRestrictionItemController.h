// A spending row of the limits page: the limit of one period, what is left of it and when the
// period starts again.
#pragma once

#include "settings/RestrictionRowController.h"

// A spending limit of one period.
class GameRestrictionItemController : public RestrictionRowController {
public:
    void SetLocalizableString() override;
    void UpdateSkinColor() override;

protected:
    std::string_view restrictionType() const override;
    void showExtras(const engine::Json& viewModel) override;
    void clearExtras() override;
    void onEnable() override;
    void onDisable() override;
};
