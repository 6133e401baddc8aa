// The recording package installer.
#include "platform/device/RecordingPackageInstaller.h"

#include "platform/device/DeviceInfo.h"

namespace engine {

RecordingPackageInstaller::RecordingPackageInstaller()
    : m_ownIdentity(PackageIdentity{std::string(DeviceInfo::kDefaultApplicationIdentifier), "test-signer"})
{
}

bool RecordingPackageInstaller::openInstallPermissionScreen()
{
    if (!m_available)
        return false;
    ++m_permissionScreenOpenings;
    return true;
}

void RecordingPackageInstaller::setPackageIdentity(const std::filesystem::path& file, std::optional<PackageIdentity> identity)
{
    m_packageIdentities[file] = std::move(identity);
}

std::optional<PackageIdentity> RecordingPackageInstaller::readPackageIdentity(const std::filesystem::path& packageFile) const
{
    if (auto found = m_packageIdentities.find(packageFile); found != m_packageIdentities.end())
        return found->second;
    return m_ownIdentity;
}

bool RecordingPackageInstaller::startInstall(const std::filesystem::path& packageFile, const InstallHandOver& handOver)
{
    m_lastHandOver = handOver;
    if (!m_startSucceeds)
        return false;
    m_started.push_back(packageFile);
    return true;
}

} // namespace engine
