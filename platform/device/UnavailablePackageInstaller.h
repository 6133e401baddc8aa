// The desktop's package installer: there is none, so every install reports unavailable.
#pragma once

#include "platform/device/PackageInstaller.h"

namespace engine {

class UnavailablePackageInstaller final : public PackageInstaller {
public:
    bool isAvailable() const override { return false; }
    bool canRequestPackageInstalls() const override { return false; }
    bool openInstallPermissionScreen() override { return false; }

protected:
    std::optional<PackageIdentity> ownIdentity() const override { return std::nullopt; }
    std::optional<PackageIdentity> readPackageIdentity(const std::filesystem::path&) const override { return std::nullopt; }
    bool startInstall(const std::filesystem::path&, const InstallHandOver&) override { return false; }
};

} // namespace engine
