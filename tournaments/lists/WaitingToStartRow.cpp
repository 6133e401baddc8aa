// One row of the jackpot waiting list.
#include "tournaments/lists/WaitingToStartRow.h"

#include "core/PacketFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiLoading.h"
#include "session/ws_tournament.h"

// Shows a waiting entry's title and turns a press on the row into a withdrawal request. The press
// reads the game number from the copy kept by setDataSet, so the data must be set first.
void WaitingToStartRow::start()
{
    if (btnFrame != nullptr) {
        // The weak reference lets a press arriving after the row is gone do nothing.
        btnFrame->onClick.connect([weak = weakRef(this)] {
            if (WaitingToStartRow* row = weak.get()) {
                row->OnClickRow();
            }
        });
    }
}

void WaitingToStartRow::setDataSet(const engine::Json& entry)
{
    item = entry;
    if (title != nullptr) {
        title->setText(PacketFields::textOf(entry.member("title").member("text")));
    }
}

void WaitingToStartRow::OnClickRow()
{
    if (CommonUiLoading::loading != nullptr) {
        CommonUiLoading::loading->spinOn();
    }
    if (ws_tournament::wtournament != nullptr) {
        ws_tournament::wtournament->unJoinForMultiEntries(PacketFields::intOr(item.member("gameNumber"), 0), 1);
    }
}
