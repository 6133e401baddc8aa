// The lobby's cash filter panel: the parts the lobby root uses.
#pragma once

#include "platform/scene/Component.h"

// FIXME: the panel's sections, choices and stored filter documents are not built yet.
class CashFilterController : public engine::Component {
public:
    // Starts closing the panel.
    void closeCashFilter();
    void SetLocalizableString();
    // Show or hide one section's content; the section headers call them.
    void setExpandCashFormat(bool isExpand);
    void setExpandStakes(bool isExpand);
    void setExpandHideTables(bool isExpand);
    void setExpandCashPlayersPerTable(bool isExpand);
    void setExpandCashAnte(bool isExpand);
};
