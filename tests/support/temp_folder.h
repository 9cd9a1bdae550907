#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A new folder that is deleted, with all in it, when this object goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path_; }
    std::string Path(std::string_view relative) const;
    /// Writes a file, making its folders, and gives its full path.
    std::string Write(std::string_view relative, std::string_view content) const;
    std::string Read(std::string_view relative) const;
    bool Has(std::string_view relative) const;

private:
    std::string path_;
};

}  // namespace Testing
