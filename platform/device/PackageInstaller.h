// Handing a downloaded application package to the system installer.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Who a package claims to be: its package name and the SHA-256 of its signing certificate.
struct PackageIdentity {
    std::string packageName;
    std::string signingCertificateSha256;
    bool operator==(const PackageIdentity&) const = default;
};

// How a package reaches the system installer: as a content address of the application's file
// provider, offered to the installer packages in order until one answers. The installer is
// granted read access to that address only.
struct InstallHandOver {
    // The file provider's authority, for example "com.example.pokerclient.fileprovider".
    std::string contentAuthority;
    std::vector<std::string> installerPackages;
};

enum class InstallResult {
    Started,          // the system installer took the package
    Unavailable,      // this device has no package installer
    FileMissing,      // no file at the path
    UnreadablePackage, // the file is no package whose identity can be read
    ForeignPackage,   // the package is not this application's (other name or signer)
    Failed,           // the system installer could not be started
};

const char* installResultName(InstallResult result);

class PackageInstaller {
public:
    virtual ~PackageInstaller() = default;

    virtual bool isAvailable() const = 0;

    // Hands the file to the system installer only when its package name and signing certificate
    // are the running application's, so a replaced download cannot install something else.
    InstallResult install(const std::filesystem::path& packageFile, const InstallHandOver& handOver = {});

    // Whether the system lets this application install packages from outside the store, and
    // the system screen where the user can allow it; both false where there is no installer.
    virtual bool canRequestPackageInstalls() const = 0;
    virtual bool openInstallPermissionScreen() = 0;

protected:
    virtual std::optional<PackageIdentity> ownIdentity() const = 0;
    virtual std::optional<PackageIdentity> readPackageIdentity(const std::filesystem::path& packageFile) const = 0;
    virtual bool startInstall(const std::filesystem::path& packageFile, const InstallHandOver& handOver) = 0;
};

} // namespace engine
