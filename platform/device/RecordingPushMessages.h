// A push-message service for tests: the test completes set-up and delivers messages itself.
#pragma once

#include "platform/device/PushMessages.h"

namespace engine {

class RecordingPushMessages final : public PushMessages {
public:
    bool isAvailable() const override { return m_available; }
    // Keeps the callback until the test calls completeInitialization.
    void initialize(ReadyCallback ready) override;
    PermissionState permission() const override { return m_permission; }
    void requestPermission() override { ++m_permissionRequests; }

    void setAvailable(bool available) { m_available = available; }
    void setPermission(PermissionState permission) { m_permission = permission; }
    int initializeCalls() const { return m_initializeCalls; }
    int permissionRequests() const { return m_permissionRequests; }

    // Runs the pending set-up callbacks with the outcome.
    void completeInitialization(bool available);
    void receiveMessage(const PushMessage& message) { deliverMessage(message); }
    void receiveToken(const std::string& token) { deliverToken(token); }

private:
    bool m_available = true;
    PermissionState m_permission = PermissionState::Granted;
    int m_initializeCalls = 0;
    int m_permissionRequests = 0;
    std::vector<ReadyCallback> m_pendingReady;
};

} // namespace engine
