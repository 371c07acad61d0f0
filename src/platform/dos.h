// The DOS file services the programs use, over host folders. Drives A-F map
// to folders (A defaults to the working directory, which is also the DOS
// current directory). Names are 8.3 names, matched case-insensitively; a
// name can never leave its drive's folder. Reads of the programs' own files
// fall back to the installed data directory.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/data_space.h"

// A DOS call's outcome: carry clear with a value, or carry set with an
// error code in the value.
struct DosResult {
  bool ok;
  uint16_t value;
};

namespace dos_error {
constexpr uint16_t fileNotFound = 2;
constexpr uint16_t pathNotFound = 3;
constexpr uint16_t tooManyFiles = 4;
constexpr uint16_t accessDenied = 5;
constexpr uint16_t invalidHandle = 6;
constexpr uint16_t invalidDrive = 15;
}  // namespace dos_error

class Dos {
 public:
  static constexpr int kDrives = 6;  // A to F

  explicit Dos(DataSpace& data);
  ~Dos();
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;

  void mapDrive(char letter, std::filesystem::path folder);
  void setDataDirectory(std::filesystem::path folder) { dataDirectory_ = std::move(folder); }

  // Opens the file named by the ASCIIZ text at `name` for reading.
  DosResult open(Pos name);
  // Reads up to count bytes into the data space at dst.
  DosResult read(uint16_t handle, Pos dst, uint16_t count);
  DosResult close(uint16_t handle);

  // The host file a DOS name stands for, or nothing when the name is not a
  // valid name on a mapped drive. Exposed for the file commands and tests.
  std::optional<std::filesystem::path> hostPath(const std::string& dosName) const;
  std::string nameAt(Pos name) const;

 private:
  static constexpr int kHandles = 8;
  DataSpace& data_;
  std::array<std::optional<std::filesystem::path>, kDrives> drives_;
  std::filesystem::path dataDirectory_;
  std::array<int, kHandles> fds_;
};
