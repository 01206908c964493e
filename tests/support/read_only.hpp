// A file this process may read but not write, for the life of the object:
// its write bits are cleared, and a process running as root (which writes
// whatever the bits say) gives up its power to override them meanwhile.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

namespace tolvar::test {

class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(std::filesystem::path file) : file_(std::move(file)) {
    namespace fs = std::filesystem;
    before_ = fs::status(file_).permissions();
    fs::permissions(file_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (::syscall(SYS_capget, &header_, saved_) == 0 && (saved_[0].effective & kOverride) != 0) {
      __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
      lowered[0].effective &= ~kOverride;
      lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
  }
  ~ReadOnlyFile() {
    if (lowered_) (void)::syscall(SYS_capset, &header_, saved_);
    std::filesystem::permissions(file_, before_);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

 private:
  static constexpr unsigned kOverride = 1u << CAP_DAC_OVERRIDE;
  std::filesystem::path file_;
  std::filesystem::perms before_{};
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool lowered_ = false;
};

}  // namespace tolvar::test
