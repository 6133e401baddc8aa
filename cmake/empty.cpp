// Placeholder unit for a folder that has no sources yet.
namespace { [[maybe_unused]] int placeholder = 0; }
