// A package installer for tests: identities are set by the test and installs are recorded.
#pragma once

#include "platform/device/PackageInstaller.h"

#include <map>
#include <vector>

namespace engine {

class RecordingPackageInstaller final : public PackageInstaller {
public:
    RecordingPackageInstaller();

    bool isAvailable() const override { return m_available; }
    bool canRequestPackageInstalls() const override { return m_canRequestInstalls; }
    bool openInstallPermissionScreen() override;

    void setAvailable(bool available) { m_available = available; }
    void setCanRequestInstalls(bool can) { m_canRequestInstalls = can; }
    void setStartSucceeds(bool succeeds) { m_startSucceeds = succeeds; }
    // The running application's identity; nullopt plays one that cannot be read.
    void setOwnIdentity(std::optional<PackageIdentity> identity) { m_ownIdentity = std::move(identity); }
    // Every package reads as the own identity unless the test names another for its path.
    void setPackageIdentity(const std::filesystem::path& file, std::optional<PackageIdentity> identity);

    // Packages that passed the checks and were handed to the system installer.
    const std::vector<std::filesystem::path>& startedInstalls() const { return m_started; }
    // How the latest install that passed the checks was handed over.
    const InstallHandOver& lastHandOver() const { return m_lastHandOver; }
    int permissionScreenOpenings() const { return m_permissionScreenOpenings; }

protected:
    std::optional<PackageIdentity> ownIdentity() const override { return m_ownIdentity; }
    std::optional<PackageIdentity> readPackageIdentity(const std::filesystem::path& packageFile) const override;
    bool startInstall(const std::filesystem::path& packageFile, const InstallHandOver& handOver) override;

private:
    bool m_available = true;
    bool m_canRequestInstalls = true;
    bool m_startSucceeds = true;
    std::optional<PackageIdentity> m_ownIdentity;
    std::map<std::filesystem::path, std::optional<PackageIdentity>> m_packageIdentities;
    std::vector<std::filesystem::path> m_started;
    InstallHandOver m_lastHandOver;
    int m_permissionScreenOpenings = 0;
};

} // namespace engine
