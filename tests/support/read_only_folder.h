#pragma once

#include <string>

namespace Kolvane {

// Makes a folder one that may be read but not written in, for as long as this lives: by its mode, or, for root, whom
// modes do not bind, by the immutable flag. Where neither serves, `made()` is false, and the test should skip.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string path);
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  bool made() const { return made_; }

 private:
  bool SetImmutable(bool immutable) const;

  std::string path_;
  bool byFlag_ = false;
  bool made_ = false;
};

}  // namespace Kolvane
