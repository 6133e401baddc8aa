// The live player counts of a "LiveConnectivity" packet: any packet gives the counts in the order
// the labels are written, each label at most once, and the combined form no Omaha or stud rows.
#include "fuzz/FuzzInput.h"
#include "lobby/LiveConnectivityCounts.h"
#include "platform/json/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    using Label = LiveConnectivityCounts::Label;
    const engine::Json packet = engine::Json::parse(fuzz::asText(data, size));
    const std::vector<LiveConnectivityCounts::Count> counts = LiveConnectivityCounts::read(packet);
    const bool combined = LiveConnectivityCounts::isCombinedForm(packet["payload"]["datum"]);
    int previous = -1;
    for (const auto& [label, count] : counts) {
        const int index = static_cast<int>(label);
        if (index <= previous) {
            fuzz::fail("counts come once each in the order of the labels", packet.dump());
        }
        if (combined && label >= Label::Omaha && label <= Label::SevenStudHL) {
            fuzz::fail("the combined form has no rows per game type", packet.dump());
        }
        previous = index;
        LiveConnectivityCounts::nameOf(label);
    }
    return 0;
}
