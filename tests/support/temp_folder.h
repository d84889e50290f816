// A fresh folder under the system's temporary folder, removed with everything in it.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace corvel::test {

// Owns one scratch folder for the lifetime of the object; copying is deleted so only one
// destructor ever removes it.
class TempFolder {
  public:
    TempFolder() {
        std::random_device device;
        // The folder name carries one draw from std::random_device, so folders made in one run
        // differ by that number alone.
        path_ =
            std::filesystem::temp_directory_path() / ("corvel-test-" + std::to_string(device()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overload of remove_all keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace corvel::test
