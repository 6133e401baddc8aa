// The identity check that every package installation passes through.
#include "platform/device/PackageInstaller.h"

#include "platform/log/Log.h"

#include <system_error>

namespace engine {

const char* installResultName(InstallResult result)
{
    switch (result) {
    case InstallResult::Started: return "started";
    case InstallResult::Unavailable: return "no package installer";
    case InstallResult::FileMissing: return "file missing";
    case InstallResult::UnreadablePackage: return "unreadable package";
    case InstallResult::ForeignPackage: return "package of another application";
    case InstallResult::Failed: return "installer failed to start";
    }
    return "?";
}

InstallResult PackageInstaller::install(const std::filesystem::path& packageFile, const InstallHandOver& handOver)
{
    auto finish = [&](InstallResult result) {
        if (result != InstallResult::Started)
            log::error("package install of " + packageFile.string() + " refused: " + installResultName(result));
        return result;
    };
    if (!isAvailable())
        return finish(InstallResult::Unavailable);
    std::error_code error;
    if (packageFile.empty() || !std::filesystem::is_regular_file(packageFile, error))
        return finish(InstallResult::FileMissing);
    const std::optional<PackageIdentity> package = readPackageIdentity(packageFile);
    if (!package)
        return finish(InstallResult::UnreadablePackage);
    const std::optional<PackageIdentity> own = ownIdentity();
    if (!own || *package != *own)
        return finish(InstallResult::ForeignPackage);
    return finish(startInstall(packageFile, handOver) ? InstallResult::Started : InstallResult::Failed);
}

} // namespace engine
