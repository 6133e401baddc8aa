// The shared local-notification facility.
#include "platform/device/LocalNotifications.h"

#include "platform/device/ServiceSlot.h"
#include "platform/device/UnavailableLocalNotifications.h"

namespace engine {

namespace {

using Slot = ServiceSlot<LocalNotifications, UnavailableLocalNotifications>;

} // namespace

LocalNotifications& LocalNotifications::current() { return Slot::get(); }

void LocalNotifications::setCurrent(std::unique_ptr<LocalNotifications> notifications) { Slot::set(std::move(notifications)); }

void LocalNotifications::resetCurrent() { Slot::reset(); }

} // namespace engine
